// A level's source, and after a line "===" its extras.
#include "Fuzzer.h"
#include "engine/core/Files.h"
#include "tools/campaign/LevelBuild.h"

using namespace EliminateModule;

namespace {

// The base is built before the members, so the application already runs when ReadItemLayers is
// called.
struct Workshop : fuzz::Headless {
    ItemLayers layers = ReadItemLayers();
};

} // namespace

void fuzz::Fuzz(std::string_view input) {
    constexpr std::string_view Divider = "\n===\n";
    static const engine::test::TempFolder folder;
    const Workshop& workshop = Reused<Workshop>();
    // For "A\n===\nB" the divider is found at 1: the level is "A" and the extras start at 1 + 5 =
    // 6, "B". Without a divider, npos makes substr take the whole input as the level, and the
    // extras are an empty object.
    const auto divider = input.find(Divider);
    engine::Files::WriteText(folder / "1.txt", input.substr(0, divider));
    engine::Files::WriteText(folder / "1.txt.hide", input.substr(0, divider));
    engine::Files::WriteText(folder / "1.json", divider == input.npos ? "{}" : input.substr(divider + Divider.size()));
    BuildLevel(folder / "1.txt", workshop.layers);
}
