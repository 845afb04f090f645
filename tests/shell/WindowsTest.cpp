// Opening windows by class, the rules about them, and the loading of assets behind both.
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/MainMenuWindow.h"
#include "shell/language/LanguageViewModel.h"
#include "shell/language/LanguageWindow.h"
#include "shell/loading/GameWindowLoader.h"
#include "shell/resources/BundleResourcesManager.h"
#include "shell/resources/ResourcesDataProvider.h"
#include "shell/ui/ButtonDisabler.h"
#include "shell/windows/ResourcesViewLocator1.h"
#include "shell/windows/WindowPopupCounter.h"
#include "shell/windows/WindowRejectService.h"
#include "support/game/GameTest.h"

#include <gmock/gmock.h>

namespace Tessel::Framework::MatchGame::test {
namespace {

using namespace engine;
using namespace EliminateModule;
using ::testing::ElementsAre;
using Windows = GameTest;
using Resources = engine::test::EngineTest;

// There is no template by this class's name, so every attempt to open it has to fail. The first
// test needs it only as a type for the reject rule to name.
class LostWindow : public MatchGameWindowBase {};

TEST_F(Windows, AWindowIsReusedUntilItIsDismissedAndOnlyAVisibleOneRejectsOthers) {
    LaunchAtHome(6);
    WindowService& windows = Game().WindowService();
    WindowRejectService rejects(windows.WindowContainer());
    // The rule reads from right to left: while a LanguageWindow shows, a LostWindow is rejected.
    // MainMenuWindow has no rule here, so it stays allowed although the same window is open.
    rejects.RegisterRejectWindow<LostWindow, LanguageWindow>();
    const auto first = windows.OpenWindow<LanguageWindow>(std::make_shared<LanguageViewModel>());
    EXPECT_TRUE(rejects.ExistRejectWindowOpening<LostWindow>());
    EXPECT_FALSE(rejects.ExistRejectWindowOpening<MainMenuWindow>());
    // Hiding is not dismissing. The rule stops applying because the window is out of sight, yet
    // the instance lives on and the next OpenWindow returns it.
    first->Hide(false);
    EXPECT_FALSE(rejects.ExistRejectWindowOpening<LostWindow>());

    const auto second = std::make_shared<LanguageViewModel>();
    EXPECT_EQ(windows.OpenWindow<LanguageWindow>(second), first);
    // A null view model leaves the present one in place, so a reused window still shows the
    // second, not an empty context.
    EXPECT_EQ(windows.OpenWindow<LanguageWindow>(nullptr)->DataContext(), second);
    // Closing by the button ends the reuse: the next call makes a new window, and a second later
    // the handle to the old one is empty.
    Tap("Close");
    EXPECT_NE(windows.OpenWindow<LanguageWindow>(std::make_shared<LanguageViewModel>()), first);
    StepSeconds(1);
    EXPECT_FALSE(first);
}

// The two ways of opening fail differently. OpenWindow throws with the full path it tried, in
// which "Sub/" stands between the UI folder and the class name; the asynchronous calls log an
// error and answer with an empty window and false.
TEST_F(Windows, AMissingTemplateIsReported) {
    LaunchAtHome(6);
    EXPECT_THAT(
        [] { Game().WindowService().OpenWindow<LostWindow>(nullptr, {}, false, "Sub/"); },
        ::testing::ThrowsMessage<Error>("无法加载window[Assets/ZentrovaProj/AssetsData/UI/Sub/LostWindow.json]"));
    ExpectError("找不到资源");
    std::vector<std::string> answers;
    const auto note = [&](std::string who) {
        // The callback runs in a later step, when the parameter of note is gone, so it holds who
        // by copy. The answers belong to the test and outlive it, so a reference will do.
        return [&, who](auto window, bool succeeded) {
            answers.push_back(Format("{} {} {}", who, bool(window), succeeded));
        };
    };
    Game().WindowService().OpenWindowAsync<LostWindow>(nullptr, note("service"));
    StepSeconds(0.2f);

    // A bare Window is enough of a template for the load to succeed, and it keeps the real layout
    // out of this test.
    Assets::Override("templates/LanguageWindow.json", R"({"Window": {}})");
    const auto loader = Object::Create("Loader")->Add<GameWindowLoader>();
    // This loader is made by hand, so it has to be given its locator and container before the
    // first load.
    loader->SetWindowManager(Game().GetService<ViewLocator>(), Game().WindowService().WindowContainer());
    loader->LoadWindowAsync<LostWindow>(note("lost"));
    loader->LoadWindowAsync<LanguageWindow>(note("found"));
    StepSeconds(0.2f);
    EXPECT_THAT(answers, ElementsAre("service false false", "lost false false", "found true true"));
}

// The count is kept in the user's prefs under the full class name, so renaming a window class or
// its namespace would lose the day's count.
TEST_F(Windows, PopUpsAreCountedPerClassAndDay) {
    Launch();
    const WindowPopupCounter& counter = Game().WindowPopupCounter();
    Clock::Set({2026, 3, 2, 23, 59});
    counter.AddPopupCount<LanguageWindow>(1);
    // The argument is an amount to add, not a new total: 1 + 2 gives 3.
    counter.AddPopupCount<LanguageWindow>(2);
    EXPECT_EQ(counter.GetPopupCountToday<LanguageWindow>(), 3);
    EXPECT_EQ(counter.GetPopupCountToday<MainMenuWindow>(), 0);
    EXPECT_TRUE(Prefs().UserPrefs().ContainsKey("Tessel.Framework.MatchGame.LanguageWindowPopupTimesToday"));
    // One minute after the last count, but on another day, so the count begins again: 1 and not 4.
    Clock::Set({2026, 3, 3});
    counter.AddPopupCount<LanguageWindow>(1);
    EXPECT_EQ(counter.GetPopupCountToday<LanguageWindow>(), 1);
}

TEST_F(Windows, AGreyedButtonComesBackAsItWas) {
    Launch();
    const auto button = Template::Load("kit/button").Instantiate();
    const auto text = button->GetInChildren<Text>();
    // Half transparent and not a default colour, so the last check can't pass by a reset to white
    // or by a lost alpha.
    const Color original{1, 0, 0, 0.5f};
    text->SetColor(original);
    ButtonDisabler disabler(button->Get<Button>());
    disabler.Disable();
    // The second call must not take the grey for the original, or Enable would bring back grey.
    disabler.Disable();
    EXPECT_FALSE(button->Get<Button>()->IsInteractable());
    EXPECT_EQ(button->Get<Image>()->SharedMaterial().GetShader(), Shader::Grey);
    EXPECT_EQ(text->GetColor(), ButtonDisabler::GetGrayColor(original));
    disabler.Enable();
    // The image had no material of its own, so coming back means having none again, not some plain
    // one.
    EXPECT_FALSE(button->Get<Image>()->SharedMaterial());
    EXPECT_EQ(text->GetColor(), original);
}

TEST_F(Resources, TheManagerInitialisesOnceAndAMissingAssetFailsItsRequest) {
    BundleResourcesManager manager;
    std::vector<std::string> log;
    // Both calls come before any frame has passed. Had each of them started the work, the log
    // would hold every entry twice.
    for (int i = 0; i < 2; ++i)
        manager.Initialize([&](auto&) { log.push_back("ready"); },
                           [&](float progress) { log.push_back(Format("{}", progress)); });
    StepFrames(2);
    EXPECT_THAT(log, ElementsAre("0", "1", "ready"));
    EXPECT_EQ(manager.ResourcesState(), ResourcesState::Completed);

    log.clear();
    // One path that loads and one that doesn't. OnError takes the place of OnPostExecute, while
    // OnFinish follows either, so cleaning up can rely on it.
    for (const char* path : {"Assets/ZentrovaProj/AssetsData/Data/SpriteData.asset", "../settings.json"})
        manager.LoadAssetAysnc(path, AssetType::Text)
            ->OnPostExecute([&](const Asset&) { log.push_back("loaded"); })
            .OnError([&](auto) { log.push_back("failed"); })
            .OnFinish([&] { log.push_back("finished"); });
    StepFrames(2);
    EXPECT_THAT(log, ElementsAre("loaded", "finished", "failed", "finished"));
}

TEST_F(Resources, TheMoreSpecificCultureWinsAndABadDocumentIsSkipped) {
    const engine::test::TempFolder content;
    Files::WriteText(content / "mounts.json", "{}");
    Files::WriteText(content / "words/default/a.json", R"({"pear": "pear", "lemon": "lemon", "bus": "bus"})");
    Files::WriteText(content / "words/pt/a.json", R"({"pear": "pera", "bus": "autocarro"})");
    // Broken on purpose. It must cost only itself: "pera" still comes from a.json beside it, and
    // the log names the bad document.
    Files::WriteText(content / "words/pt/b.json", "{");
    Files::WriteText(content / "words/pt-BR/a.json", R"({"bus": "ônibus"})");
    Launch({.contentPath = content.Path(), .headless = true});
    const Localization words({"words", ResourcesDataProvider::ParseJsonDocument}, "pt-BR");
    // Each word comes from the closest culture that has it: "bus" from pt-BR although pt and
    // default have it too, "pear" from pt, and "lemon" from default.
    EXPECT_EQ(words.GetText("lemon") + " " + words.GetText("pear") + " " + words.GetText("bus"), "lemon pera ônibus");
    EXPECT_TRUE(Logged("words/pt/b.json"));
}

} // namespace
} // namespace Tessel::Framework::MatchGame::test
