/*
 * Builds the settings of a run from a JSON document and a list of overrides. Read writes the
 * overrides into the parsed JSON in their given order, converts the result to GameSettings and
 * validates it. Overridden values thus pass the same conversion and checks as those of the
 * document, and the last override of a name wins.
 */
#include "shell/GameSettings.h"

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/storage/Cipher.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

// A text setting takes the value as it stands; any other reads it as JSON, or failing that as a name.
Json ValueOf(const std::string& text, const Json& current) {
    // The current value's type decides: digits given for a text setting stay text, while
    // MaxLevel=20 becomes the number 20.
    if (current.IsString())
        return text;
    try {
        return Json::Parse(text);
    } catch (const std::exception&) {
        // A bare word such as English is not valid JSON, so it is passed on as a string.
        return text;
    }
}

void Override(Json& settings, const std::string& assignment) {
    // Only the first equals sign splits, so a Base64 value keeps the "==" at its end.
    const std::size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw Error("--set takes Name=value");
    const std::string name = assignment.substr(0, equals);
    settings.Set(name, ValueOf(assignment.substr(equals + 1), settings[name]));
}

// A decoding failure counts as a broken rule, so the user gets the message from Validate instead
// of the decoder's.
bool IsBase64Block(const std::string& text) {
    try {
        return Cipher::FromBase64(text).size() == 16;
    } catch (const std::exception&) {
        return false;
    }
}

void Validate(const GameSettings& settings) {
    const std::pair<bool, const char*> rules[] = {
        {settings.MaxLevel >= 0, "MaxLevel must not be negative"},
        {settings.EnterTimesForDebugMode >= 0, "EnterTimesForDebugMode must not be negative"},
        {settings.StoreKey.size() == 16, "StoreKey must have 16 characters"},
        {settings.StoreIV.size() == 16, "StoreIV must have 16 characters"},
        {settings.InventoryKey.size() == 32, "InventoryKey must have 32 characters"},
        {IsBase64Block(settings.InventoryIV), "InventoryIV must be 16 bytes in Base64"},
    };
    // Stops at the first broken rule in table order, so one message is given even when several
    // rules fail.
    for (const auto& [holds, rule] : rules)
        if (!holds)
            throw Error("settings: {}", rule);
}

} // namespace

void GameSettings::Describe(Fields& f) {
    f("UseSDK", UseSDK);
    f("BundleMode", BundleMode);
    f("FullLevel", FullLevel);
    f("MaxLevel", MaxLevel);
    f("DebugMode", DebugMode);
    f("EnterTimesForDebugMode", EnterTimesForDebugMode);
    f("LanTypeForDebugMode", LanTypeForDebugMode);
    f("DebugLevelMode", DebugLevelMode);
    f("StoreKey", StoreKey);
    f("StoreIV", StoreIV);
    f("InventoryKey", InventoryKey);
    f("InventoryIV", InventoryIV);
    f("SampleAccountName", SampleAccountName);
    f("SampleAccountPassword", SampleAccountPassword);
}

GameSettings GameSettings::Read(const std::string& json, const std::vector<std::string>& overrides) {
    Document document = Document::Parse("settings", json);
    for (const std::string& assignment : overrides)
        Override(document.json, assignment);
    // Converted only after the last override, as later changes to the JSON would not reach the
    // settings.
    const auto settings = document.Root().As<GameSettings>();
    Validate(settings);
    return settings;
}

} // namespace Tessel::Framework::MatchGame
