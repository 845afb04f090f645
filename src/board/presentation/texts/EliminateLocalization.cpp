/*
 * Serves texts from tables, one for each language, that are parsed from JSON files and kept.
 * `InitialLocalization` has to supply the resource before the first load. `GetValue` loads the
 * current language if its table is absent, while `GetValueByLanguage` looks only at what is
 * already loaded.
 */
#include "board/presentation/texts/EliminateLocalization.h"

#include "board/model/level/EliminateConst.h"
#include "board/model/resources/EliminateResource.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateLocalization);

EliminateLocalization& EliminateLocalization::InitialLocalization(Handle<EliminateResource> boardResource) {
    resource = boardResource;
    return *this;
}

void EliminateLocalization::SetLanguage(SystemLanguage value) {
    // Set first, because the load reads it.
    language = value;
    LoadCurrentLocalizationInfos();
}

void EliminateLocalization::LoadLocalizationInfosByLanguage(SystemLanguage wanted) {
    const auto path = Format("{}/{}.json", EliminateConst::LOCALIZATION_PATH, EnumName(wanted));
    const auto file = resource->GetResource<TextAsset>(path);
    // An earlier table stays in place; without one, the next `GetValue` tries the file again.
    if (file.text.empty())
        return Log::Error("找不到本地化语言{}的配置json文件", EnumName(wanted));
    const Json document = Json::Parse(file.text);
    // Filled apart and moved in whole, replacing any older table. Of two entries with one key, the
    // later wins.
    Table table;
    for (const Json& entry : document["datas"].Items())
        table[entry["key"].AsString()] = entry["value"].AsString();
    localizationInfoMap[wanted] = std::move(table);
}

std::string EliminateLocalization::GetValue(std::string_view key) {
    if (!localizationInfoMap.contains(language))
        LoadCurrentLocalizationInfos();
    return GetValueByLanguage(language, key);
}

std::string EliminateLocalization::GetValueByLanguage(SystemLanguage wanted, std::string_view key) const {
    const auto table = localizationInfoMap.find(wanted);
    if (table == localizationInfoMap.end())
        return {};
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? std::string() : entry->second;
}

} // namespace EliminateModule
