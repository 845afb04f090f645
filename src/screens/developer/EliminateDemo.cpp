/*
 * Drives the board by hand: choose a level, look at its targets, play it and see the result.
 * `OnFirstFrame` starts the resource manager, whose callback runs `InitialBoard`; that registers
 * for the board's events and opens the level choice. From then on buttons and board events switch
 * between four panels through `ShowOnly`. `Show` starts the chosen level, `OnLoadCompleted` clears
 * the panels once it is ready, `OnWinned` and `OnLosed` bring up a result, and `CloseLevel` leads
 * back to the choice.
 */
#include "screens/developer/EliminateDemo.h"

#include "board/rules/EliminateReactInfo.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateDemo);

namespace {

constexpr int BOOSTER_COUNT = 99;
constexpr int BOUGHT_STEPS = 5;

// In the order of `PropType`.
constexpr std::array BUY_LINES{"该买锤子道具了", "该买交换手道具了", "该买十字消道具了"};
constexpr std::array USED_LINES{"用了一个锤子", "用了一次交换手", "用了一个十字消"};

Eliminate& Board() {
    return Eliminate::instance();
}

// The caller has to name `Kind`, since the same counter type holds item kinds in one place and
// reactions in another.
template <class Kind>
std::string CounterLines(const EliminateStatisticsData::Counter& counter) {
    std::string lines;
    for (const auto& [kind, count] : counter)
        lines += Format("{}:{}\n", EnumName(static_cast<Kind>(kind)), count);
    return lines;
}

// The board fills the five numbers through its parameters, so the labels must be listed in the
// order of that call.
void ShowSpecialCounts(const std::array<Handle<Text>, 5>& labels) {
    std::array<int, 5> counts{};
    Board().GetSyntheticInfo(counts[0], counts[1], counts[2], counts[3], counts[4]);
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->SetText(std::to_string(counts[i]));
}

} // namespace

void EliminateDemo::TargetRow::Describe(Fields& f) {
    f.Required("icons", icons);
    f.Required("counts", counts);
}

// Slots without a sprite are hidden, and sprites beyond the slots are dropped: four slots and two
// targets show slots 0 and 1. `counts` needs a label for each slot in use, and `numbers` an entry
// for each sprite shown.
void EliminateDemo::TargetRow::Show(const std::vector<Sprite>& sprites, const std::vector<int>& numbers) const {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        icons[i]->Owner().SetActive(i < sprites.size());
        if (i < sprites.size()) {
            icons[i]->SetSprite(sprites[i]);
            counts[i]->SetText(std::to_string(numbers[i]));
        }
    }
}

void EliminateDemo::Describe(Fields& f) {
    f("bundleMode", bundleMode);
    f("timeInterval", timeInterval);
    f("FPS", FPS);
    f("levelChoice", levelChoice);
    f("levelInput", levelInput);
    f("subLevelInput", subLevelInput);
    f("levelButton", levelButton);
    f("nextButton", nextButton);
    f("previousButton", previousButton);
    f("loadingInfo", loadingInfo);
    f("preWindow", preWindow);
    f("preTargets", preTargets);
    f("preOKButton", preOKButton);
    f("preCancelButton", preCancelButton);
    f("winInfo", winInfo);
    f("winnedBonusCount", winnedBonusCount);
    f("winCounters", winCounters);
    f("winOKButton", winOKButton);
    f("loseWindow", loseWindow);
    f("loseType", loseType);
    f("loseTargets", loseTargets);
    f("loseCounters", loseCounters);
    f("loseBuyStepButton", loseBuyStepButton);
    f("loseCancelButton", loseCancelButton);
}

void EliminateDemo::OnFirstFrame() {
    // Nothing can be chosen until the resource manager is ready; `InitialBoard` then opens the
    // first panel.
    ShowOnly(nullptr);
    resources.Initialize([this](IResourcesManager&) { InitialBoard(); }, [](float) {});
    levelButton->clicked.Subscribe(this, &EliminateDemo::ShowPreWindow);
    nextButton->clicked.Subscribe(this, &EliminateDemo::Next);
    previousButton->clicked.Subscribe(this, &EliminateDemo::Previous);
    preOKButton->clicked.Subscribe(this, &EliminateDemo::Show);
    loseBuyStepButton->clicked.Subscribe(this, &EliminateDemo::BuySteps);
    for (const auto& button : {preCancelButton, winOKButton, loseCancelButton})
        button->clicked.Subscribe(this, &EliminateDemo::CloseLevel);
}

void EliminateDemo::InitialBoard() {
    // The mode is set before the board gets the manager and starts to load through it.
    resources.SetBundleMode(bundleMode);
    Board().InitialEliminate(resources, [](float progress, bool isDone) {
        Log::Info("<color=orange>资源加载百分比(0-1)：{}</color>", progress);
        if (isDone)
            Log::Info("<color=green>资源加载成功！</color>");
    });
    // The handlers that capture `this` need the demo to be alive whenever the board calls them.
    Board().AddBackButtonClickEvent([this](const EliminateStatisticsData&) { CloseLevel(); });
    Board().AddRefreshTooManyEvent([this] { CloseLevel(); });
    Board().AddGameWinnedEvent([this](int bonusCount, const auto& statistics) { OnWinned(bonusCount, statistics); });
    Board().AddGameLosedEvent([this](const EliminateLoseInfo& loseInfo) { OnLosed(loseInfo); });
    // `at` throws for a value beyond the table, so a new `PropType` needs a line in both arrays.
    Board().AddBuyPropEvent([](PropType booster) { Log::Info("{}", BUY_LINES.at(ToInt(booster))); });
    Board().AddUsedPropEvent([](PropType booster) { Log::Info("{}", USED_LINES.at(ToInt(booster))); });
    // This doesn't wait for `isDone`, so a level may be picked while resources are still loading;
    // `OnLoadCompleted` has a message for `RESOURCE_NOT_READY`.
    ShowOnly(levelChoice);
}

void EliminateDemo::OnFrame(float dt) {
    if (Global<Input>().WasPressed(Key::Back))
        Board().BackButtonClickWithTargetInfo();
    ++frameCount;
    // The rate is an average over the interval: 30 frames in 0.5 seconds show as FPS:60. Both
    // counters start again together.
    if ((timeCount += dt) <= timeInterval)
        return;
    FPS->SetText(Format("FPS:{:.0f}", static_cast<float>(frameCount) / timeInterval));
    frameCount = 0;
    timeCount = 0;
}

// Null matches none of the panels and so hides all four.
void EliminateDemo::ShowOnly(ObjectHandle panel) {
    for (const auto& each : {levelChoice, preWindow, winInfo, loseWindow})
        each->SetActive(each == panel);
}

// Both fields must hold a number. If either doesn't, the result is empty and the callers start
// nothing.
std::optional<std::pair<int, int>> EliminateDemo::ChosenLevel() const {
    const auto level = ParseInt(levelInput->GetText());
    const auto times = ParseInt(subLevelInput->GetText());
    return level && times ? std::optional(std::pair(*level, *times)) : std::nullopt;
}

void EliminateDemo::Browse(int step) {
    if (const auto level = ParseInt(levelInput->GetText())) {
        // The new number goes through the text field, where `ShowPreWindow` reads it back: 7 with
        // a step of -1 leaves 6 there. The wider type keeps the sum from overflowing at the
        // largest int.
        levelInput->SetText(std::to_string(std::int64_t{*level} + step));
        ShowPreWindow();
    }
}

void EliminateDemo::ShowPreWindow() {
    std::vector<Sprite> icons;
    std::vector<int> counts;
    // If the input is wrong or the board has no preview for the level, the present panel stays.
    if (const auto chosen = ChosenLevel();
        chosen && Board().GetPreShowInfo(chosen->first, chosen->second, icons, counts)) {
        preTargets.Show(icons, counts);
        ShowOnly(preWindow);
    }
}

// Borrows the preview panel along with its buttons, so OK there runs `Show` and cancel runs
// `CloseLevel`.
void EliminateDemo::ShowCurrentTargetInfo() {
    std::vector<EliminateItemType> kinds;
    std::vector<Sprite> icons;
    std::vector<int> counts;
    if (Board().GetCurrentTargetInfo(kinds, icons, counts)) {
        preTargets.Show(icons, counts);
        ShowOnly(preWindow);
    }
}

void EliminateDemo::OnGameStateChanged(GameState state) {
    // Every state other than `PLAYING` and `WIN` brings up the lose window.
    if (state != GameState::PLAYING)
        ShowOnly(state == GameState::WIN ? winInfo : loseWindow);
}

void EliminateDemo::Show() {
    // The choice comes back first, so that after a wrong input or a failed load another level can
    // be entered at once.
    ShowOnly(levelChoice);
    const auto chosen = ChosenLevel();
    if (!chosen)
        return loadingInfo->SetText("关卡输入不正确");
    Board().ShowGame(
        chosen->first, chosen->second,
        [this](const EliminateGameLoadInfo& info) {
            loadingInfo->SetText(Format("当前游戏加载进度-->{:.0f}%", info.Process() * 100));
        },
        [this](const EliminateGameLoadInfo& info) { OnLoadCompleted(info.LoadingState()); });
    // Runs straight after the request, without waiting for the callback that reports the end of
    // loading.
    for (const PropType booster : {PropType::Hammer, PropType::Hand, PropType::Cross})
        Board().ChangePropCount(booster, BOOSTER_COUNT);
}

void EliminateDemo::OnLoadCompleted(LoadingState state) {
    switch (state) {
    case LoadingState::OK:
        Board().SetMusicAndSound(true, true);
        loadingInfo->SetText("");
        // Only a successful load hides the level choice; the errors below leave it up with a
        // message.
        return ShowOnly(nullptr);
    case LoadingState::LEVEL_DATA_ERROR: return loadingInfo->SetText("此关无数据？或数据加载出错");
    case LoadingState::RESOURCE_NOT_READY: return loadingInfo->SetText("关卡资源还在加载，稍后再试");
    case LoadingState::AREADY_SHOWING: return loadingInfo->SetText("当前已有一关在运行了");
    case LoadingState::LOADING: return;
    }
}

void EliminateDemo::OnWinned(int bonusCount, const EliminateStatisticsData& statistics) {
    winnedBonusCount->SetText(std::to_string(bonusCount));
    ShowSpecialCounts(winCounters);
    OnGameStateChanged(GameState::WIN);
    Log::Info("=========================>\n[销毁元素统计：]\n{}[反应统计：]\n{}",
              CounterLines<EliminateItemType>(statistics.itemDestroyCounter),
              CounterLines<EliminateReactType>(statistics.reactCounter));
}

void EliminateDemo::OnLosed(const EliminateLoseInfo& loseInfo) {
    loseTargets.Show(loseInfo.TargetIcons, loseInfo.TargetCounts);
    loseType->SetText(std::string(EnumName(loseInfo.LoseType)));
    ShowSpecialCounts(loseCounters);
    OnGameStateChanged(GameState::LOSE);
}

void EliminateDemo::BuySteps() {
    // The same game goes on with five more steps, so the lose window closes and no other panel
    // takes its place.
    Board().ContinueAfterFailled(BOUGHT_STEPS);
    ShowOnly(nullptr);
}

// The common way out for the board's back button, too many refreshes and the closing buttons of
// the panels.
void EliminateDemo::CloseLevel() {
    Board().Close();
    ShowOnly(levelChoice);
}

} // namespace EliminateModule
