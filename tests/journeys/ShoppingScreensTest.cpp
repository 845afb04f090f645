#include "app/host/DesktopHost.h"
#include "board/model/boosters/EliminatePrePropData.h"
#include "board/model/level/EliminateEnums.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "engine/ui/ScrollView.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

// Walks through everything that sells or gives, in one language, and leaves a picture of each screen.
class ShoppingScreensTest : public ShoppingTest, public testing::WithParamInterface<const char*> {
protected:
    static void Look(std::string_view screen) {
        StepSeconds(1);
        ExpectTextsFit();
        Screenshot(Format("{}-{}", screen, GetParam()));
    }
};

TEST_P(ShoppingScreensTest, EveryTextFits) {
    systemLanguage = GetParam();
    otherHost = std::make_shared<DesktopHost>();
    LaunchAtHome(6);

    OpenShop();
    Look("shop");
    TapInShop("more");
    StepSeconds(1);
    Shop().Owner().GetInChildren<ScrollView>()->ScrollTo(1000);
    Look("shop-all");
    TapInShop("video");
    Look("host-video");
    Tap("No");
    TapInShop("10009");
    Look("host-purchase");
    Tap("No");
    CloseShop();

    Game().PlayerLifeService().SetLife(2);
    Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu);
    Look("lives");
    Game().IssueRewardAndOpenWindowByGiftId(10009, {}, 1, false);
    Look("reward");
    CollectRewards();
    Look("lives-infinite");
    GoHome();

    // The rainbow's name is short in every language, the striped fruit's long.
    for (const auto booster : {EliminateModule::PrePropType::Exchange, EliminateModule::PrePropType::Line}) {
        Game().OpenToolBuyWindow(booster, "home");
        Look(Format("booster-{}", EnumName(booster)));
        GoHome();
    }
    Game().SDKService().ShowExit();
    Look("host-exit");
}

INSTANTIATE_TEST_SUITE_P(In, ShoppingScreensTest, testing::ValuesIn(GAME_LANGUAGES),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace Tessel::Framework::MatchGame::test
