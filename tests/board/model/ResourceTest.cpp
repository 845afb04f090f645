/*
 * Checks the loading side of the board: the preload list, level texts that cannot be used, and
 * effects that are reused. The preload tests run a second loader and compare the order of its
 * reports, while the level tests go through the facade and wait for its answer. Failures are set
 * up by naming resources as missing or by overriding an asset's text.
 */
#include "board/model/effects/EliminateParticle.h"
#include "board/model/level/EliminateLevelCoverData.h"
#include "board/model/resources/EliminateResource.h"
#include "engine/assets/Assets.h"
#include "support/board/StagedBoardTest.h"

namespace EliminateModule::test {
namespace {

using namespace engine;
using enum EliminateItemType;
using testing::ElementsAre;

class ResourceTest : public StagedBoardTest {
protected:
    // A second loader beside the board's own. Gives what its listeners heard.
    std::vector<std::string> Preload() {
        std::vector<std::string> heard;
        loader = Object::Create("loader")->Add<EliminateResource>();
        loader->InitialManager(
            resources, [&](float progress, bool isDone) { heard.push_back(Format("{} {}", progress, isDone)); },
            [&] { heard.push_back(Format("completed {}", loader->IsResourcesLoadDone())); });
        EXPECT_TRUE(StepUntil([&] { return loader->IsResourcesLoadDone(); }));
        return heard;
    }

    LoadingState LoadText(std::string text, int playCount = 0) {
        // The level number goes up before Retry reads the setup, so each text is loaded under a
        // number of its own and cannot be mixed up with the one before.
        Assets::Override(Format("{}{}.txt", EliminateConst::LEVEL_PREPATH, ++setup.Level), std::move(text));
        setup.Times = playCount;
        auto state = LoadingState::LOADING;
        Facade().Retry(setup, {}, [&](const EliminateGameLoadInfo& info) { state = info.LoadingState(); });
        EXPECT_TRUE(StepUntil([&] { return state != LoadingState::LOADING; }));
        return state;
    }

    Handle<EliminateResource> loader;
};

TEST_F(ResourceTest, ThePreloadTakesEachListedPathOnceAndRemembersFailures) {
    const std::string folder = EliminateConst::ITEM_OIL;
    const std::string second = folder + "/oil2.json";
    // Doubled braces are Format's way to write a literal brace. The list names the same path
    // twice, yet it appears once in the result.
    Assets::Override(
        EliminateConst::PreLoadAssetPath,
        Format(R"({{"ResourcesPaths": ["{1}", "{1}"], "ResourcesFloders": ["{0}/oil", "{0}/oil1"]}})", folder, second));
    resources.missing = {"oil1"};
    EXPECT_THAT(Preload(), ElementsAre("0 false", "1 false", "completed true", "1 true"));
    EXPECT_THAT(loader->GetPreLoadResourceInfos(), ElementsAre(second, folder + "/oil1.json"));

    resources.missing.clear();
    // The file is no longer missing, but the failure from the preload still stands.
    EXPECT_FALSE(loader->GetResource(folder + "/oil1.json"));
    EXPECT_THROW(loader->GetResource<TextAsset>(second), std::bad_variant_access);
    int loaded = 0;
    for (const auto& path : {second, std::string(EliminateConst::GRID_EXIT)})
        loader->GetResourceAsync(path, [&](Template found) { loaded += static_cast<bool>(found); });
    // The preloaded path answers within the call itself, while the other one arrives only in the
    // frames stepped below.
    EXPECT_EQ(loaded, 1);
    StepFrames(3);
    EXPECT_EQ(loaded, 2);
}

TEST_F(ResourceTest, WithoutAListThePreloadStillCompletes) {
    resources.missing = {"preloadresources"};
    EXPECT_THAT(Preload(), ElementsAre("1 false", "completed true", "1 true"));
    EXPECT_TRUE(Logged("找不到该资源"));
}

TEST_F(ResourceTest, ABrokenLevelIsReportedAndTheNextOneLoads) {
    const auto good = Still({"1 2"});
    const auto text = [](const EliminateLevelData& level) { return EliminateLevelCoverData::ToCoverString({{level}}); };
    const std::pair<std::string, std::string> cases[] = {
        {"123456789", "the text is too short"},
        {"no level at all", "ends before field"},
        {text(good).substr(0, 40) + "**", "is not a whole number"},
        {EliminateLevelCoverData::ToCoverString({{good}, {0}, {4}}), "play count 0 selects no sub-level"},
        {text(Still({"1 Hat"})), "(row 0, column 1) uses the kind Hat, which has no item template"},
        {text(Still({"ClapBoard"})), "ClapBoard, which has no item template"},
    };
    // The cases share one facade, so each also shows that the failed load before it did not block
    // the next.
    for (const auto& [broken, complaint] : cases) {
        if (!Logged(complaint))
            ExpectError(complaint);
        EXPECT_EQ(LoadText(broken), LoadingState::LEVEL_DATA_ERROR) << broken;
        EXPECT_FALSE(Driver().IsGameShowing());
    }
    // At play count 0 the second board is chosen, the one whose entry in the last list is 0.
    EXPECT_EQ(LoadText(EliminateLevelCoverData::ToCoverString({{good, Still({"3 4"})}, {0, 1}, {1, 0}})),
              LoadingState::OK);
    EXPECT_EQ(Picture(), Drawing{"3 4"});
}

TEST_F(ResourceTest, AnEffectEndsOnceWhenItsBeamsHaveGoneTheirLengthAndStartsWholeAgain) {
    Stage({"."});
    const auto effect = React().ShowBaseParticle(EliminateConst::PARTICLE_HORIZON2, {0, 0}, nullptr, 0, 1.28f);
    // Counts each part's own flag, because the effect as a whole is inactive when the count is
    // repeated after its end.
    const auto shownParts = [&] {
        return std::ranges::count_if(effect->Children(), [](ObjectHandle part) { return part->IsActiveSelf(); });
    };
    const auto whole = shownParts();
    int ends = 0;
    effect->Get<EliminateParticle>()->AddPlayParticleDoneEvent([&](EliminateParticle&) { ++ends; });
    StepSeconds(0.25f);
    EXPECT_FALSE(effect->IsActive());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(shownParts(), whole);

    // The same object comes back, and the listener added before the first run is still attached,
    // so ends reaches 2. Without the short length of 1.28 the effect outlasts the quarter second
    // that ended it before.
    EXPECT_EQ(React().ShowBaseParticle(EliminateConst::PARTICLE_HORIZON2, {0, 0}), effect);
    StepSeconds(0.25f);
    EXPECT_TRUE(effect->IsActive());
    StepSeconds(3);
    EXPECT_EQ(ends, 2);
}

} // namespace
} // namespace EliminateModule::test
