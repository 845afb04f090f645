/*
 * Lets overlay code handle grass, virus and under-virus alike through one interface. `Exist` is
 * the only answer that depends on the grid; the resource, name and sorting order are fixed for
 * each class.
 */
#pragma once

#include <string_view>

namespace EliminateModule {

class EliminateGrid;

// What sets one kind of connected overlay apart from the others.
class IEliminateGrassShowLogic {
public:
    // Virtual, so that deleting a logic through a pointer to the interface runs the destructor of
    // the derived class.
    virtual ~IEliminateGrassShowLogic() = default;

    virtual bool Exist(EliminateGrid& grid) const = 0;
    virtual const char* ResourceName() const = 0;
    virtual std::string_view Name() const = 0;
    // Grass and under-virus share -1, while virus has 0 and so sorts after both.
    virtual int SortingOrder() const = 0;
};

class EliminateGrassShowLogic : public IEliminateGrassShowLogic {
public:
    bool Exist(EliminateGrid& grid) const override;
    const char* ResourceName() const override;
    std::string_view Name() const override { return "grassshow"; }
    int SortingOrder() const override { return -1; }
};

class EliminateVirusShowLogic : public IEliminateGrassShowLogic {
public:
    bool Exist(EliminateGrid& grid) const override;
    const char* ResourceName() const override;
    std::string_view Name() const override { return "virusshow"; }
    int SortingOrder() const override { return 0; }
};

class EliminateUnderVirusShowLogic : public IEliminateGrassShowLogic {
public:
    bool Exist(EliminateGrid& grid) const override;
    const char* ResourceName() const override;
    std::string_view Name() const override { return "undervirusshow"; }
    int SortingOrder() const override { return -1; }
};

} // namespace EliminateModule
