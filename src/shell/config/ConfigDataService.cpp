/*
 * Fills the empty table it is given from a parsed file, and turns a standard exception on the way
 * into a log entry and null.
 */
#include "shell/config/ConfigDataService.h"

#include "engine/core/Log.h"
#include "shell/resources/ResourcesService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

const TableAsset* ConfigDataService::Load(const std::string& assetPath, std::unique_ptr<TableAsset> table) {
    try {
        const auto file = resourcesService.LoadAsset<EliminateModule::TextAsset>(assetPath);
        if (!file)
            throw Error("There is no such file.");
        table->Read(Document::Parse(assetPath, file.text).Root());
    } catch (const std::exception& error) {
        Log::Error("配置文件{}加载失败！ {}", assetPath, error.what());
        return nullptr;
    }
    // Only a completely read table is cached, so a failed path is tried again at the next request.
    return dataDic.emplace(assetPath, std::move(table)).first->second.get();
}

} // namespace Tessel::Framework::MatchGame
