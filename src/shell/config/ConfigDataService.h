// Loads each configuration table once and keeps it, by path, for the rest of the run.
#pragma once

#include "shell/AssetsDataPathPrefix.h"
#include "shell/config/ConfigureDataBase.h"

#include <map>
#include <memory>
#include <string>

namespace Tessel::Framework::MatchGame {

class ResourcesService;

class ConfigDataService {
public:
    explicit ConfigDataService(ResourcesService& resourcesService) : resourcesService(resourcesService) {}

    // Null, with the reason in the log, when the table is missing or malformed.
    template <class T>
    const T* LoadData(const std::string& assetPath) {
        const auto cached = dataDic.find(assetPath);
        return dynamic_cast<const T*>(cached != dataDic.end() ? cached->second.get()
                                                              : Load(assetPath, std::make_unique<T>()));
    }

    template <class T>
    const T* LoadData() {
        return LoadData<T>(PathOf(T::Name));
    }

    // For a table that the game cannot run without: throws instead of giving null.
    template <class T>
    const T& Require() {
        if (const T* table = LoadData<T>())
            return *table;
        throw engine::Error("The table {} is missing or damaged.", T::Name);
    }

    // Every table and row handed out before is gone afterwards.
    void Dispose() { dataDic.clear(); }

    static std::string PathOf(std::string_view tableName) {
        return std::string(AssetsDataPathPrefix::Data).append(tableName).append(".asset");
    }

private:
    const TableAsset* Load(const std::string& assetPath, std::unique_ptr<TableAsset> table);

    std::map<std::string, std::unique_ptr<TableAsset>> dataDic;
    ResourcesService& resourcesService;
};

} // namespace Tessel::Framework::MatchGame
