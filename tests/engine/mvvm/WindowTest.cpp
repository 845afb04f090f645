/*
 * Windows are tested here with a small view-model behind them: a count and goal shown as text, a
 * list, a button's command and a request to close. The locator builds each window from a JSON
 * template put together in code, and the fixture opens it in a container and taps the middle of
 * the screen. A window takes taps only after its five-frame entrance, so the tests step frames
 * before a tap that should count. Each window notes its callbacks in a string, which is compared
 * whole to catch any that are missing, repeated or out of order.
 */
#include "engine/mvvm/Messenger.h"
#include "engine/mvvm/ViewLocator.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

constexpr Vec2 Middle = ScreenSize * 0.5f;

struct Tally : ViewModelBase {
    Property<int> Count;
    Property<int> Goal{2};
    ObservableList<int> History;
    Command Add{[this] { Count = Count + 1; }};
    InteractionRequest Close;

    // The routine should stop with its view-model; if it is still running a second later, it logs
    // an error.
    void AddLater() { StartRoutine(Wait()); }
    Routine Wait() {
        co_await Seconds(1);
        Log::Error("a routine outlived its view-model");
    }
};

// Takes five frames.
class BriefAnimation : public UIAnimation {
public:
    void Play() override {
        NotifyStart();
        framesLeft = 5;
    }

private:
    void OnFrame(float) override {
        // Compared after the decrement, so a count resting at 0 drops below it instead of ending
        // an animation that isn't playing. Each Play thus reports one end.
        if (--framesLeft == 0)
            NotifyEnd();
    }
    int framesLeft = 0;
};
ENGINE_COMPONENT(BriefAnimation);

class TallyWindow : public Window {
public:
    std::string Shown() const { return Owner().Get<Text>()->GetText(); }
    std::string steps;
    std::vector<int> history;

private:
    void OnCreate(const Bundle& bundle) override { steps += bundle.Get<std::string>("Greeting", "create") + " "; }
    void OnShow() override { steps += "show "; }
    void OnHide() override { steps += "hide "; }
    void OnBind() override {
        Tally& tally = Model<Tally>();
        // Recomputed when either property changes: a new Tally shows "0/2".
        BindText(Owner().Get<Text>(),
                 Derived([](int a, int b) { return Format("{}/{}", a, b); }, tally.Count, tally.Goal));
        // One callback takes an added item, the other a cleared list. Items that are in the list
        // before it is bound are passed on too.
        BindList(tally.History, [this](int, int item) { history.push_back(item); }, [this] { history.clear(); });
        Bind(Owner().Get<Button>(), tally.Add);
        BindDismiss(tally.Close);
    }
};
ENGINE_COMPONENT(TallyWindow);

// Takes a name as the window's type.
class TallyLocator : public ViewLocator {
    Handle<Object> Instantiate(const std::string& name) override {
        // The text breaks off inside the windowType string, and the return below closes it with
        // the name: "Popup" ends it as "Popup"}}. The second animation, for the exit, needs the
        // #2, as a JSON object can't tell two equal keys apart.
        const std::string text = R"({"anchor": "fill", "Text": {}, "Button": {"pressScale": 1}, "BriefAnimation": {},
            "BriefAnimation#2": {"animationType": "ExitAnimation"}, "TallyWindow": {"windowType": ")";
        return Template::Parse(name, text + name + "\"}}").InstantiateInactive();
    }
    ProgressTask<Handle<Object>> InstantiateAsync(const std::string& name) override {
        return ProgressTask<Handle<Object>>::Start(&Load, this, name);
    }
    // The name is taken by value, so the coroutine holds its own copy across the wait; the locator
    // is held by pointer and must outlive the load.
    static Routine Load(ProgressTask<Handle<Object>> task, TallyLocator* self, std::string name) {
        task.SetProgress(0.5f);
        co_await NextFrame();
        task.Succeed(self->Instantiate(name));
    }
};

class WindowTest : public EngineTest, public Tracked {
protected:
    WindowTest() {
        Template::Parse("ui", R"({"Canvas": {}, "GlobalWindowManager": {}})").Instantiate();
        container = WindowContainer::Create("UIRoot");
    }

    // Returns while the entrance still plays, so a tap made at once does nothing.
    Handle<TallyWindow> Open(const std::string& type = "Full") {
        const auto window = locator.LoadWindow<TallyWindow>(type, container);
        window->SetDataContext(std::make_shared<Tally>());
        window->Show();
        return window;
    }

    TallyLocator locator;
    Handle<WindowContainer> container;
};

TEST_F(WindowTest, BindingsPushAtOnceFollowChangesAndMoveToANewViewModel) {
    const auto window = Open();
    const auto first = std::static_pointer_cast<Tally>(window->DataContext());
    EXPECT_EQ(window->Shown(), "0/2");
    // No frame is stepped before the check: a change reaches the text at once.
    first->Goal = 3;
    EXPECT_EQ(window->Shown(), "0/3");

    const auto second = std::make_shared<Tally>();
    second->History.Add(7);
    window->SetDataContext(second);
    // With the one in Open, Show is called three times but leaves two steps: repeating it on a
    // window already shown adds none.
    window->Show();
    window->Show();
    StepFrames(6);
    Tap(Middle);
    // The first view-model is no longer bound. Were it still, these would change the text, empty
    // the history and dismiss the window.
    first->Goal = 9;
    first->History.Clear();
    first->Close.Raise();
    second->History.Add(8);
    EXPECT_EQ(first->Count, 0);
    EXPECT_EQ(window->Shown(), "1/2");
    EXPECT_EQ(window->history, (std::vector{7, 8}));
    EXPECT_EQ(window->steps, "create show show ");
    EXPECT_TRUE(window->IsOpen());

    second->Add.Enabled = false;
    Tap(Middle);
    EXPECT_EQ(second->Count, 1);
}

TEST_F(WindowTest, ItTakesInputOnlyWhileOpenButShieldsWhatIsBehind) {
    const auto back = Open();
    const auto front = Open();
    // The front window is still entering: it doesn't count the tap, and neither does the one
    // behind, whose count is still 0 further down.
    Tap(Middle);
    EXPECT_EQ(front->Shown(), "0/2");
    StepFrames(5);
    Tap(Middle);
    front->Hide();
    EXPECT_TRUE(back->IsActivated());
    // The back window is active already, but the front one is still leaving and keeps the tap from
    // it.
    Tap(Middle);
    EXPECT_EQ(front->Shown(), "1/2");
    EXPECT_EQ(back->Shown(), "0/2");
    StepFrames(5);
    Tap(Middle);
    EXPECT_EQ(back->Shown(), "1/2");
    EXPECT_EQ(back->Owner().SiblingIndex(), 1);
}

TEST_F(WindowTest, ShowAndHideAlternateHoweverTheyAreInterrupted) {
    const auto window = Open();
    window->Hide();
    window->Hide();
    window->Show();
    StepFrames(10);
    EXPECT_TRUE(window->IsOpen());

    std::string steps;
    // Copies the steps before the window is destroyed. They are appended, so a second raise would
    // show them twice.
    window->dismissed.Subscribe(this, [&] { steps += window->steps; });
    window->Model<Tally>().AddLater();
    window->Hide();
    // From here the window is on its way out: the second Dismiss and the Show change nothing, and
    // the container no longer finds it, even before its exit has played.
    window->Dismiss();
    window->Dismiss();
    window->Show();
    EXPECT_FALSE(container->Find<TallyWindow>());
    // Longer than the exit animation and than the view-model's one-second routine, which would log
    // its error by now if it had survived.
    StepSeconds(2);
    EXPECT_EQ(steps, "create show hide show hide ");
    EXPECT_FALSE(window);
}

TEST_F(WindowTest, OnlyAPopupIsDismissedWhenCovered) {
    const auto full = Open();
    const auto popup = Open("Popup");
    const auto cover = Open();
    StepFrames(10);
    EXPECT_FALSE(popup);
    // The covered full window stays visible, though no longer active; the popup is gone without a
    // call to dismiss it.
    EXPECT_EQ(container->VisibleWindows(), (std::vector<Handle<Window>>{full, cover}));
    EXPECT_TRUE(cover->IsActivated());
    EXPECT_FALSE(full->IsActivated());
}

TEST_F(WindowTest, AStepwiseLoadEndsWithAHiddenWindowOrTheError) {
    const auto good = locator.LoadWindowAsync<TallyWindow>("Full", container);
    // "Round" is no window type, so the template fails to load a frame later. That error must end
    // up in the task as its failure, not escape into the frame.
    const auto bad = locator.LoadWindowAsync<TallyWindow>("Round", container);
    // Both loads run up to their first wait as they are started, so the progress can be read
    // before any frame.
    EXPECT_EQ(good.Progress(), 0.5f);
    ASSERT_TRUE(StepUntil([&] { return good.IsDone() && bad.IsDone(); }));
    EXPECT_EQ(container->Find<TallyWindow>(), good.Result());
    EXPECT_FALSE(good.Result()->IsVisible());
    EXPECT_FALSE(bad.Result());
    EXPECT_NE(bad.Failure().value_or("").find("windowType"), std::string::npos);

    good.Result()->Create(Bundle().Put<std::string>("Greeting", "hello"));
    // A window is created once: the second call adds no step, and loading alone had added none.
    good.Result()->Create();
    EXPECT_EQ(good.Result()->steps, "hello ");
}

TEST_F(WindowTest, MessagesReachOnlyLiveListenersOfTheirType) {
    Messenger messenger;
    std::string heard;
    messenger.Subscribe<int>(this, [&](int n) { heard += Format("a{} ", n); });
    // This listener lasts as long as its Subscription, while the one above belongs to the fixture
    // and is dropped by owner.
    Subscription kept = messenger.Subscribe<int>([&](int n) { heard += Format("b{} ", n); });
    messenger.Publish(1);
    // A double, so neither of the int listeners hears it; it isn't converted.
    messenger.Publish(2.0);
    kept.Dispose();
    messenger.Publish(3);
    messenger.Unsubscribe(this);
    messenger.Publish(4);
    EXPECT_EQ(heard, "a1 b1 a3 ");
}

} // namespace
} // namespace engine::test
