#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Template.h"

#include <deque>
#include <map>

namespace EliminateModule {

// The copies of one template: those in use, and those waiting to be used again, oldest first.
class OnePool {
public:
    static constexpr std::size_t MAX_SIZE = 200;

    OnePool(engine::Template objTemplate, ObjectHandle poolRoot) : objTemplate(objTemplate), poolRoot(poolRoot) {}

    // Past `MAX_SIZE` the pool makes copies that it does not keep track of.
    ObjectHandle GetInstance();
    void ReleaseInstance(ObjectHandle object);
    void Clear();

private:
    engine::Template objTemplate;
    ObjectHandle poolRoot;
    std::deque<ObjectHandle> availableGOs;
    std::vector<ObjectHandle> busyGOs;
};

// Hands out used board objects again instead of making new ones. An object finds its way back by its name, which is
// its template's. The pool neither resets nor activates anything: a new copy is inactive, and a used one is as it was
// given back.
class EliminatePool {
public:
    void InitialManager(ObjectHandle root);

    ObjectHandle GetInstance(engine::Template objTemplate);
    // Ignores an object that is not out on loan.
    void ReleaseInstance(ObjectHandle object);

    // These destroy the pooled objects, in use or not.
    void Clear(std::string_view templateName);
    void Clear();

private:
    ObjectHandle poolRoot;
    std::map<std::string, OnePool, std::less<>> pools;
};

} // namespace EliminateModule
