/*
 * Visits the shop, the lives window, rewards, boosters and the host's own dialogs in each
 * language, and checks that texts fit and use the right words. The first test runs once per
 * language, with a launch of its own, and leaves pictures. The second launches once and changes
 * the language while the game runs, reopening each screen so that it is built with the new words.
 */
#include "activities/offer/OnSaleService.h"
#include "app/host/DesktopHost.h"
#include "board/model/boosters/EliminatePrePropData.h"
#include "board/model/level/EliminateEnums.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/sdk/SDKService.h"
#include "economy/shop/BankItem.h"
#include "engine/host/SystemLanguage.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "shell/language/LanguageService.h"
#include "support/game/ShoppingTest.h"

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;

// Walks through everything that sells or gives, in one language, and leaves a picture of each screen.
class ShoppingScreensTest : public ShoppingTest, public testing::WithParamInterface<const char*> {
protected:
    static void Look(std::string_view screen) {
        // The second lets the screen finish opening before its texts are measured. The picture is
        // named after the screen and the language, such as "shop-en".
        StepSeconds(1);
        ExpectTextsFit();
        Screenshot(Format("{}-{}", screen, GetParam()));
    }
};

TEST_P(ShoppingScreensTest, EveryTextFits) {
    systemLanguage = GetParam();
    // The desktop host replaces the scripted one, so that its own dialogs for videos, purchases
    // and leaving are shown and measured too. It has to be set before the launch.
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
    // Refusing closes the dialog without a reward, so the shop beneath is ready for the next step.
    Tap("No");
    TapInShop("10009");
    Look("host-purchase");
    Tap("No");
    CloseShop();

    Game().PlayerLifeService().SetLife(2);
    Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu);
    Look("lives");
    // The gift opens over the lives window, which isn't closed in between. Once it is collected,
    // the same window shows the unlimited lives.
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

// Every screen that sells or gives unlimited lives words their time as the player's language does, and each video
// button that gives for free says so in the same word.
using ShoppingTexts = ShoppingTest;

TEST_F(ShoppingTexts, TimesAndTheFreeVideoReadInEachLanguagesOwnWords) {
    using enum SystemLanguage;
    // Each row holds the exact words expected in one language: an hour in the shop, two hours in
    // the offer, ninety minutes in a reward, and the word on the free video buttons.
    const struct {
        SystemLanguage language;
        const char *hour, *hours, *minutes, *free;
    } languages[] = {
        {English, "1 h", "2 h", "90 min", "Free"},
        {French, "1 h", "2 h", "90 min", "Gratuit"},
        {German, "1 Std.", "2 Std.", "90 Min.", "Gratis"},
        {Japanese, "1時間", "2時間", "90分", "無料"},
        {Korean, "1시간", "2시간", "90분", "무료"},
        {Portuguese, "1 h", "2 h", "90 min", "Grátis"},
        {Russian, "1 ч", "2 ч", "90 мин", "Бесплатно"},
        {Spanish, "1 h", "2 h", "90 min", "Gratis"},
        {ChineseSimplified, "1小时", "2小时", "90分钟", "免费"},
    };
    const auto textIn = [](const Object& root, std::string_view name) {
        return root.FindDescendant(name)->GetInChildren<Text>()->GetText();
    };
    LaunchAtHome(21);
    for (const auto& [language, hour, hours, minutes, free] : languages) {
        // Names the language in any failure below, since all of them share one test.
        SCOPED_TRACE(EnumName(language));
        Game().LanguageService().SetLanguage(language);

        OpenShop();
        // The hours are read from the first view, so this makes sure that it is the entry that
        // sells them.
        ASSERT_EQ(ShopEntries().front(), "10007");
        EXPECT_EQ(textIn(Shop().WholeViews().front()->Owner(), "Hours"), hour);
        TapInShop("more");
        StepSeconds(1);
        const Texts entries = ShopEntries();
        // The position in the list of entries also serves as the index of the view, so both lists
        // must be in the same order. Without a video entry the index would lie past the end.
        const auto video = std::ranges::find(entries, "video") - entries.begin();
        EXPECT_EQ(textIn(Shop().WholeViews().at(video)->Owner(), "Watch"), free);
        CloseShop();
        GoHome();

        ASSERT_TRUE(Game().OnSaleService().TryOpenOnSaleWindow("home", {}));
        WaitForWindow("OnSaleWindow");
        EXPECT_EQ(TextOf("Item2/Count"), hours);
        GoHome();

        // 120 minutes are worded as two hours, but 90 aren't a whole number of hours and stay in
        // minutes.
        for (const auto& [length, text] : {std::pair{120, hours}, {90, minutes}}) {
            const KnapsackItemRow pack = KnapsackItemRow::Of(KnapItemType::InfiniteLife, length);
            // The window is given a pointer to `pack`, which lives until the end of this pass,
            // after the reward has been collected.
            Game().OpenRewardGetCommonWindow(std::vector{&pack}, false);
            EXPECT_EQ(CollectRewards(), Texts{Format("heart_infinite {}", text)});
        }

        Game().PlayerLifeService().SetLife(2);
        Game().OpenLifeWindow(LifeWindowOpenChannel::MainMenu);
        WaitForWindow("LifeWindow");
        EXPECT_EQ(TextOf("Video/Button/Text"), free);
        GoHome();
    }
}

INSTANTIATE_TEST_SUITE_P(In, ShoppingScreensTest, testing::ValuesIn(GAME_LANGUAGES),
                         [](const auto& language) { return language.param; });

} // namespace
} // namespace Tessel::Framework::MatchGame::test
