// The base of the configuration tables. A table's file is a JSON array of rows. A row type has
// `void Describe(engine::Fields&)` and, to be found by id, `int Key() const`; it may have `void Parse()` to derive
// fields from others. A table class names its file with `static constexpr std::string_view Name`.
#pragma once

#include "engine/core/Error.h"
#include "engine/core/Fields.h"

#include <unordered_map>
#include <vector>

namespace Tessel::Framework::MatchGame {

// Anything that ConfigDataService loads and caches.
class TableAsset {
public:
    virtual ~TableAsset() = default;
    // Throws an error that names the file and the place.
    virtual void Read(const engine::Source& source) = 0;
};

template <class Row>
class ConfigureDataBase : public TableAsset {
public:
    using Item = Row;

    const std::vector<Row>& Items() const { return ItemArray; }
    int ItemCount() const { return static_cast<int>(ItemArray.size()); }
    auto begin() const { return ItemArray.begin(); }
    auto end() const { return ItemArray.end(); }

    // Null for an id without a row.
    const Row* GetItem(int id) const {
        const auto found = indexById.find(id);
        return found == indexById.end() ? nullptr : &ItemArray[found->second];
    }

    // Replaces the rows. Throws when two have the same id.
    void ParseData(std::vector<Row> rows) {
        ItemArray = std::move(rows);
        if constexpr (requires(Row row) { row.Parse(); })
            for (Row& row : ItemArray)
                row.Parse();
        if constexpr (requires(Row row) { row.Key(); })
            InitDict();
    }

    void Read(const engine::Source& source) override {
        auto rows = (source.Has("ItemArray") ? source["ItemArray"] : source).template As<std::vector<Row>>();
        try {
            ParseData(std::move(rows));
        } catch (const std::exception& error) {
            source.Fail(error.what());
        }
    }

private:
    void InitDict() {
        indexById.clear();
        for (std::size_t index = 0; index < ItemArray.size(); ++index)
            if (!indexById.emplace(ItemArray[index].Key(), index).second)
                throw engine::Error("two rows have the id {}", ItemArray[index].Key());
    }

    std::vector<Row> ItemArray;
    std::unordered_map<int, std::size_t> indexById;
};

} // namespace Tessel::Framework::MatchGame
