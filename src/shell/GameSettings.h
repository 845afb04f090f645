// The settings of a run: content/settings.json, then whatever `--set Name=value` changed. One instance lives in
// engine::Global<GameSettings>().
#pragma once

#include "engine/host/SystemLanguage.h"

#include <string>
#include <vector>

namespace engine {
class Fields;
}

namespace Tessel::Framework::MatchGame {

struct GameSettings {
    bool UseSDK = true;
    bool BundleMode = true; // read assets from the packed archive instead of the content folders
    bool FullLevel = false; // unlock every level at start-up
    int MaxLevel = 0;       // 0: the last level of the level table
    bool DebugMode = false; // start levels with the play count below; the level-start panel shows its debug fields
    int EnterTimesForDebugMode = 0;
    engine::SystemLanguage LanTypeForDebugMode = engine::SystemLanguage::English;
    bool DebugLevelMode = false; // the debug console and the analytics log

    // Changing one of these four makes an existing save unreadable.
    std::string StoreKey;     // 16 characters
    std::string StoreIV;      // 16 characters
    std::string InventoryKey; // 32 characters
    std::string InventoryIV;  // 16 bytes in Base64

    // The sample account exists only when both are given.
    std::string SampleAccountName;
    std::string SampleAccountPassword;

    void Describe(engine::Fields& fields);

    // Reads a settings document and applies "Name=value" overrides to it. Throws, with a
    // message for the user, on an unknown name or a bad value.
    static GameSettings Read(const std::string& json, const std::vector<std::string>& overrides);
};

} // namespace Tessel::Framework::MatchGame
