// A level in the older JSON form.
#include "Fuzzer.h"
#include "tools/LevelFile.h"
#include "tools/legacy/LegacyJson.h"

using namespace EliminateModule;

void fuzz::Fuzz(std::string_view input) {
    Reused<Headless>();
    const auto document = engine::Document::Parse("1.json", input);
    CheckedLevelText(FromLegacyJson<EliminateLevelCoverData>(document.Root()));
}
