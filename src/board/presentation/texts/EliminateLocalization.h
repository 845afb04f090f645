#pragma once

#include "engine/host/SystemLanguage.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace EliminateModule {

class EliminateResource;

// The board's own texts, by key, in one language at a time. Each language's file is read when it is first needed.
class EliminateLocalization : public engine::Component {
public:
    EliminateLocalization& InitialLocalization(engine::Handle<EliminateResource> boardResource);

    void SetLanguage(engine::SystemLanguage value);
    void LoadCurrentLocalizationInfos() { LoadLocalizationInfosByLanguage(language); }
    void LoadLocalizationInfosByLanguage(engine::SystemLanguage wanted);

    // Empty for an unknown key.
    std::string GetValue(std::string_view key);
    std::string GetValueByLanguage(engine::SystemLanguage wanted, std::string_view key) const;

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    engine::SystemLanguage language = engine::SystemLanguage::English;
    std::map<engine::SystemLanguage, Table> localizationInfoMap;
    engine::Handle<EliminateResource> resource;
};

} // namespace EliminateModule
