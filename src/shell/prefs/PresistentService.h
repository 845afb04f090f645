// Hands out persistent values, one handle per save key. The handles live as long as the service.
#pragma once

#include "shell/prefs/PresistentKey.h"
#include "shell/prefs/PresistentObject.h"

#include <map>
#include <memory>

namespace Tessel::Framework::MatchGame {

class PresistentService {
public:
    explicit PresistentService(PlayerPrefService& playerPrefService) : playerPrefService(playerPrefService) {}

    PresistentInt& GetPresistentInt(const std::string& saveKey) {
        return presistentIntsMap.try_emplace(saveKey, playerPrefService, saveKey).first->second;
    }

    // A key keeps the kind of its first request; asking for another kind throws.
    template <class T>
    PresistentObject<T>& GetPresistentObject(const std::string& saveKey) {
        std::unique_ptr<IPresistentObject>& handle = presistentObjectsMap[saveKey];
        if (!handle)
            handle = std::make_unique<PresistentObject<T>>(playerPrefService, saveKey);
        return dynamic_cast<PresistentObject<T>&>(*handle);
    }

private:
    PlayerPrefService& playerPrefService;
    std::map<std::string, std::unique_ptr<IPresistentObject>> presistentObjectsMap;
    std::map<std::string, PresistentInt> presistentIntsMap;
};

} // namespace Tessel::Framework::MatchGame
