// The level map on its own, and the hints of the home screen.
#include "screens/map/Map.h"

#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "screens/home/IServiceHintProvider.h"
#include "screens/home/ServiceHintEntity.h"
#include "screens/home/ServiceHintService.h"
#include "screens/map/IChapter.h"
#include "screens/map/IDataSource.h"
#include "screens/map/ILevelButton.h"
#include "screens/map/parallax/MapInputManager.h"
#include "support/EngineTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace engine::test;

// The fixture is the map's data source as well: the map asks it for the info of a level's button
// and reports taps back, which are collected in `tapped`.
class LevelMap : public EngineTest, Map::IDataSource {
protected:
    static constexpr int LastLevel = 95;

    // `changes` are members merged into the shipped map.
    void Build(std::string_view changes = "") {
        // The doubled braces stand for single ones, so the changes land directly after the opening
        // brace. They must be empty or end with a comma, or the text is no longer valid.
        const auto source = Template::Parse("test map", Format(R"({{{} "extends": "map/Map1/Map"}})", changes));
        map = source.Instantiate()->Get<Map::Map>();
        map->SetMaxLevelNum(LastLevel);
        StepFrames();
        map->SetDataSource(this);
        map->OnLevelButtonClick().Subscribe(&*map, [this](int level) { tapped.push_back(level); });
    }
    float CameraY() const { return map->MapCamera().Owner().Position().y; }
    Vec2 OnScreen(int level) const { return map->MapCamera().WorldToScreenPoint(map->GetLevelPosition(level)); }
    Vec2 IconPosition() const { return map->Owner().FindDescendant("UserIcon")->Position(); }

    // The chapters cover the view without a gap, and their buttons count up from the bottom.
    void ExpectUnbroken() const {
        auto chapters = map->Owner().GetAllInChildren<Map::IChapter>();
        // The objects may come in any order once chapters are reused, so they are sorted from the
        // bottom up before neighbours are compared.
        std::ranges::sort(chapters, {}, [](const auto& chapter) { return chapter->BottomPosition().y; });
        EXPECT_LE(chapters.front()->BottomPosition().y, CameraY() - 9.59f);
        EXPECT_GE(chapters.back()->TopPosition().y, CameraY() + 9.59f);
        for (std::size_t i = 1; i < chapters.size(); ++i) {
            EXPECT_NEAR(chapters[i]->BottomPosition().y, chapters[i - 1]->TopPosition().y, 1e-3);
            // Button 9 is the last of the lower chapter and button 0 the first of the upper one.
            // If the lower one ends with level 20, the upper one has to begin with 21. A button
            // without a level reports -1, and such a pair passes.
            const int below = chapters[i - 1]->GetLevelButton(9).Level(),
                      above = chapters[i]->GetLevelButton(0).Level();
            EXPECT_TRUE(below == -1 || above == -1 || above == below + 1) << below << " lies under " << above;
        }
    }

    Handle<Map::Map> map;
    std::vector<int> tapped;

private:
    const Map::LevelButtonInfo* GetLevelData(int level) override {
        // Levels outside 1 to LastLevel get null. For the others the entry is written afresh and
        // its address handed out. The nodes of a std::map do not move, so earlier pointers stay
        // valid while more levels are added.
        return level < 1 || level > LastLevel ? nullptr : &(infos[level] = {level, 0, nullptr, 50});
    }

    std::map<int, Map::LevelButtonInfo> infos;
};

TEST_F(LevelMap, EveryLevelCanBeShownAndTapped) {
    Build();
    // Counted from zero, level 95 is 94, and 94 = 2 * 40 + 1 * 10 + 4: the third round of four
    // chapters, its second chapter, the fifth button.
    EXPECT_EQ(map->GetMapInfoByLevel(95), (Map::Map::MapInfo{2, 1, 4}));
    // Level 0 does not exist, and gets the place of the very first button instead of a negative
    // index.
    EXPECT_EQ(map->GetMapInfoByLevel(0), (Map::Map::MapInfo{0, 0, 0}));
    for (int level = 1; level <= LastLevel; ++level) {
        map->FlashToLevel(level);
        ExpectUnbroken();
        Tap(OnScreen(level));
        // Compared as a whole list, so a tap that is reported twice or by a neighbouring button
        // fails too.
        ASSERT_EQ(tapped, std::vector{level});
        tapped.clear();
    }
    Tap(OnScreen(LastLevel) + Vec2(-400, -300));
    EXPECT_TRUE(tapped.empty());
}

TEST_F(LevelMap, DraggingRecyclesTheChaptersAndStopsAtBothEnds) {
    // The second pass merges null over one chapter of the shipped map, so the recycling has to
    // work with a different set of chapters as well.
    for (const char* changes : {"", R"("children": {"Chapters/Hill": null},)"}) {
        Launch(HeadlessOptions());
        Build(changes);
        map->FlashToLevel(1);
        const float bottom = CameraY();
        for (const float direction : {-1.f, 1.f}) {
            for (int i = 0; i < 14; ++i) {
                // With direction -1 the finger goes from 1660 down to 260 and the camera climbs;
                // with 1 it goes the other way and the camera returns. The chapters are checked
                // after each drag, while they are being moved around, and not just at the ends.
                Drag({540, 960 - direction * 700}, {540, 960 + direction * 700}, 8);
                ExpectUnbroken();
            }
            // Upwards, the view ends on the foot of the tenth chapter, which holds level 95.
            EXPECT_NEAR(CameraY(), direction < 0 ? bottom + 9 * 16 : bottom, 1e-3);
        }
        // None of the 28 drags may count as a tap, although they start and end on the map.
        EXPECT_TRUE(tapped.empty());
    }
}

TEST_F(LevelMap, AFlingSlowsDownAndStops) {
    Build();
    map->FlashToLevel(20);
    Drag({540, 1400}, {540, 800}, 20);
    const auto speed = [this] {
        const float before = CameraY();
        StepFrames();
        // The way of one frame times 60 frames gives units per second.
        return (CameraY() - before) * 60;
    };
    const float first = speed();
    EXPECT_GT(first, 10);
    StepFrames(59);
    // The 59 frames and the one inside speed() make one second, after which 0.135 of the speed is
    // left.
    EXPECT_NEAR(speed() / first, 0.135f, 0.005f);
    StepSeconds(1);
    // Decay by a factor alone would not reach zero: a speed of 10 would still be about 0.18 after
    // two seconds. The map therefore has to drop the small remainder, and the comparison is exact.
    EXPECT_EQ(speed(), 0);
}

TEST_F(LevelMap, TheIconStaysOnItsLevelWhileAnotherRoundIsShown) {
    Build();
    map->FlashToLevel(50);
    map->AttchUserIconTo(50);
    const Vec2 place = IconPosition();
    // Level 50 belongs to the second round of forty levels and level 8 to the first. The icon must
    // find the place of level 50 even while the view is on another round.
    map->FlashToLevel(8);
    map->AttchUserIconTo(50);
    EXPECT_LT(Distance(IconPosition(), place), 1e-3);
}

TEST_F(LevelMap, TheIconHopsForASecondEvenStraightUp) {
    // Both levels are put at x = 0, so the way from one to the other has no sideways part from
    // which a curve could be derived.
    Build(
        R"("children": {"Chapters/Farm/Levels/Level2": {"position": [0, -4]}, "Chapters/Farm/Levels/Level1": {"position": [0, -7]}},)");
    map->FlashToLevel(2);
    map->AttchUserIconTo(1);
    const Vec2 start = IconPosition();
    bool landed = false;
    map->JumpToLevel(2, [&] { landed = true; });
    StepSeconds(0.5f);
    // Halfway through, the icon must be more than one unit to the left of the straight line.
    EXPECT_LT(IconPosition().x, start.x - 1);
    EXPECT_FALSE(landed);
    // In total 1.05 seconds have passed, just more than the second that the hop takes.
    StepSeconds(0.55f);
    EXPECT_TRUE(landed);
    // The icon rests 1.1 units above the position of its level.
    EXPECT_LT(Distance(IconPosition(), map->GetLevelPosition(2) + Vec2(0, 1.1f)), 1e-4);
}

// Where the player is must not hide where the player goes next, nor where the player has been.
TEST_F(LevelMap, TheMarkerHidesNoOtherLevelsButton) {
    Build();
    const Object& bob = *map->Owner().FindDescendant("Bob");
    // The round head of the marker's picture, and the face of a button, in world units.
    const auto head = [&bob] { return bob.LocalToWorld().Point({0, 0.19f}); };
    const float headRadius = 0.6f * bob.WorldScale().x;
    constexpr float buttonRadius = 0.74f;
    for (int level = 1; level <= LastLevel; ++level) {
        map->FlashToLevel(level);
        map->AttchUserIconTo(level);
        StepFrames();
        for (const int other : {level - 1, level + 1}) {
            if (other < 1 || other > LastLevel)
                continue;
            const Vec2 face = map->GetLevelPosition(other) + Vec2(0, 0.05f);
            // Two circles are apart when their centres are further from each other than the sum of
            // their radii. At a world scale of 1 that is 0.6 + 0.74 = 1.34 units.
            EXPECT_GT(Distance(head(), face), headRadius + buttonRadius)
                << "on level " << level << " the marker hides level " << other;
        }
        const Vec2 onScreen = map->MapCamera().WorldToScreenPoint(head());
        EXPECT_TRUE(onScreen.x > 0 && onScreen.x < 1080) << "on level " << level;
    }
}

TEST_F(LevelMap, ThePollingModuleScalesDragsAndLetsWindowsCatchTheMouse) {
    // A main camera besides the map's own: the drag below must still move the map by the distance
    // that the finger covers on the map.
    Template::Parse("main camera", R"({"Camera": {"main": true, "size": 5}})").Instantiate();
    Build(R"("EventSystemMapInputModule": null, "DefaultMapInputModule": {},)");
    map->FlashToLevel(20);
    const float before = CameraY();
    // The map moves with the finger, so the release is still over the button.
    Drag(OnScreen(20), OnScreen(20) - Vec2(0, 192));
    EXPECT_NEAR(CameraY() - before, 1.92f, 0.4f);
    EXPECT_EQ(tapped, std::vector{20});

    // Ends what is left of the drag's movement, so the tap is aimed at the button and the cover
    // alone keeps it from getting there.
    map->StopMovement();
    Template::Parse("cover", R"({"Canvas": {}, "children": {"Dimmer": {"anchor": "fill", "Image": {}}}})")
        .Instantiate();
    Tap(OnScreen(20));
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(LevelMap, TheParallaxLayersFollowTheFingerUntilTheThirdMeetsItsLimit) {
    const auto root = Template::Parse("parallax", R"({"InputHelper": {}, "children": {"L{1..4}": {}}, "MapInputManager":
        {"group1": "L1", "group2": "L2", "group3": "L3", "group4": "L4", "group3X_Min": -100, "group3X_Max": 30}})")
                          .Instantiate();
    // The first drag takes the third layer to 25 and the first to 7. The second would take the
    // third to 50, so it stops at its limit of 30. The first then stays at 7: it gets neither
    // another full step to 14 nor a share of one.
    for (const float third : {25.f, 30.f}) {
        Drag({100, 100}, {150, 100}, 1);
        EXPECT_FLOAT_EQ(root->Find("L1")->Position().x, 7);
        EXPECT_FLOAT_EQ(root->Find("L3")->Position().x, third);
    }
}

class HomeHints : public EngineTest {
protected:
    // A hint is due while its count is above zero. Ending it sets the count to zero, which is how
    // the tests see that a hint has run to its end.
    struct Provider : IServiceHintProvider {
        bool NeedToHint() override { return count > 0; }
        int HintCount() override { return count; }
        void OnHintBegin() override {}
        void OnHintEnd() override { count = 0; }
        int count = 0;
    };

    Handle<ServiceHintEntity> Add(int count) {
        const auto source = Template::Parse("hint", R"({"extends": "home/hint", "with": {"from": [0, -300]}})");
        const auto entity = source.Instantiate()->Get<ServiceHintEntity>();
        providers.emplace_back().count = count;
        entity->SetProvider(&providers.back());
        service.AddHintEntity(entity);
        return entity;
    }
    void Begin() {
        service.Begin([this] { ++completions; });
    }

    // Each entity is given a pointer to its provider. A deque keeps its elements in place when it
    // grows at the end, where a vector could move them.
    std::deque<Provider> providers;
    ServiceHintService service;
    int completions = 0;
};

TEST_F(HomeHints, DueHintsFlyTogetherAndCompleteOnce) {
    const auto first = Add(3);
    Add(0);
    Add(1);
    // Destroyed before the round begins: the service must pass over it and still complete.
    Add(1)->Owner().DestroyNow();
    Begin();
    StepSeconds(1.4f);
    EXPECT_TRUE(std::isfinite(first->Owner().Find("FlyItem")->Position().x));
    // At 1.4 seconds the item is still on its way, so the provider has not been told of an end.
    EXPECT_EQ(providers[0].count, 3);
    StepSeconds(0.5f);
    // Providers 0 and 2 were the ones due, and by 1.9 seconds both have ended. With one flight
    // after the other the second would still be waiting.
    EXPECT_EQ(providers[0].count + providers[2].count, 0);
    EXPECT_EQ(completions, 0);
    StepSeconds(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(HomeHints, AHintThatCannotStartOrIsCutShortCountsAsDone) {
    // One hint is due but inactive, the other is active but not due. Nothing can start, so the
    // completion has to come from within Begin, without a frame passing.
    Add(1)->Owner().SetActive(false);
    Add(0);
    Begin();
    EXPECT_EQ(completions, 1);

    const auto hidden = Add(1), destroyed = Add(1);
    Begin();
    StepSeconds(1.2f);
    hidden->Owner().SetActive(false);
    // Hiding one hint finishes that one alone. The round stays open because the other is still
    // flying, and closes after that one is destroyed.
    EXPECT_EQ(completions, 1);
    destroyed->Owner().DestroyNow();
    StepSeconds(3);
    EXPECT_EQ(completions, 2);
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
