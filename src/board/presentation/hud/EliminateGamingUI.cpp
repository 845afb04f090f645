/*
 * Keeps a level's moves, targets and stars, shows them, and answers whether the level is won.
 * InitialTargets must run first, because it stores the manager and the camera that other methods
 * use and fills the target list. Collected pieces come in through FreshTarget, which changes the
 * stored count, updates the slot and raises the events; the queries read the same list. Kinds are
 * folded by MergeNoNessaryType both when stored and when looked up, so the two sides compare
 * equal.
 */
#include "board/presentation/hud/EliminateGamingUI.h"

#include "board/model/items/EliminateMessager.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateCircleSlider.h"
#include "board/presentation/hud/EliminateGameSettings.h"
#include "board/presentation/hud/EliminateTargetSlot.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateGamingUI);

namespace {

// The first levels are a lesson, which cannot be left.
constexpr int FIRST_LEVEL_WITH_SETTINGS = 4;
constexpr int FEW_MOVES = 5;

} // namespace

// The first row whose range holds the kind decides, so Generator1 becomes Generator5 and
// DyeOnlyBag6 becomes DyeOnlyBag. A kind in FOLDED_KINDS without a row comes back unchanged, and a
// new row works only for kinds inside that range.
EliminateItemType EliminateGamingUI::MergeNoNessaryType(EliminateItemType itemType) {
    using enum EliminateItemType;
    static constexpr struct {
        ItemTypeRange kinds;
        EliminateItemType merged;
    } merges[] = {
        {{ObstacleFour, ObstacleOne}, ObstacleFive},
        {{Cookie1}, Cookie},
        {{UnderIce1}, UnderIce},
        {{Locker1}, Locker},
        {{Generator1, Generator4}, Generator5},
        {{DogBox1, DogBox5}, TargetDog},
        {{CoverIce2}, CoverIce1},
        {{DyeOnlyBag1, DyeOnlyBag6}, DyeOnlyBag},
    };
    if (!FOLDED_KINDS.Contains(itemType))
        return itemType;
    for (const auto& merge : merges)
        if (merge.kinds.Contains(itemType))
            return merge.merged;
    return itemType;
}

void EliminateGamingUI::Describe(Fields& f) {
    f.Required("interactionCountDownShow", interactionCountDownShow);
    f.Required("targetsRectTransform", targetsRectTransform);
    f.Required("slider", slider);
    f.Required("stars", stars);
    f.Required("oneTargetRoot", targetLayouts[0]);
    f.Required("twoTargetRoot", targetLayouts[1]);
    f.Required("threeTargetRoot", targetLayouts[2]);
    f.Required("bonusRoot", bonusRoot);
    f.Required("bonusNumberGO", bonusNumberGO);
    f.Required("tapToContinueShow", tapToContinueShow);
    f("magicChargeGo", magicChargeGo);
    f.Required("magicChargeSlider", magicChargeSlider);
    f.Required("levelGO", levelGO);
    f.Required("backButtonGO", backButtonGO);
    f.Required("interactionHeartBeatAnimators", interactionHeartBeatAnimators);
    f.Required("levelBoxRoot", levelBoxRoot);
    f.Required("gameExitParameter", gameExitParameter);
    f.Required("gameSettings", gameSettings);
    f.Required("hammer", BoosterOf(PropType::Hammer));
    f.Required("hand", BoosterOf(PropType::Hand));
    f.Required("cross", BoosterOf(PropType::Cross));
}

void EliminateGamingUI::InitialTargets(const std::vector<EliminateTargetData>* targetData, int moves,
                                       ManagerHandle driver, Handle<Camera> camera, int level) {
    // Stored before the early return, so that ToBoard and the settings also work in a level
    // without a target list.
    manager = driver;
    uiCamera = camera;
    animator = Owner().Get<Animator>();
    hasTargetList = targetData != nullptr;
    if (!hasTargetList)
        return;

    for (std::size_t i = 0; i < targetData->size(); ++i) {
        const EliminateTargetData& data = (*targetData)[i];
        // With two targets this picks layout 1 and its slots 0 and 1. More targets than
        // MAX_TARGETS, or a layout with too few slots, make at() throw; an empty list never gets
        // here, so size() - 1 cannot wrap.
        const auto slot = targetLayouts.at(targetData->size() - 1).at(i);
        targets.push_back({MergeNoNessaryType(data.targetType), data.Count, 0, slot});
        // The heart is part of the icon, which may arrive after this method has returned, so the
        // binding waits for the callback.
        slot->Show(data, *manager, [this, slot] { BindRelay(slot->Heart()); });
    }
    totalTargetCount = TargetCountDown();
    interactionCountDown = moves;
    ShowMoves();
    CheckStars(0);
    levelGO->SetText(std::to_string(level));
    animator->SetBool(gameExitParameter, false);
    InitialBoosterAnimations();
    SetTapToContinuePanelActive(false);
    backButtonGO->SetActive(level >= FIRST_LEVEL_WITH_SETTINGS);
    magicChargeSlider->SetValue(0);
    // The board's decorations listen from here on.
    onInteractionCountdownChanged.Clear();
    onTargetCountDownChanged.Clear();
    onFreshTarget.Clear();
}

void EliminateGamingUI::BindRelay(ObjectHandle object) {
    if (const auto relay = object ? object->Get<EliminateMessager>() : nullptr)
        relay->SetGameUI(this);
}

void EliminateGamingUI::InitializeGameSettings() {
    gameSettings->Initialize(manager);
    backButtonGO->Get<Button>()->clicked.Subscribe(this, &EliminateGamingUI::BackButtonClicked);
}

void EliminateGamingUI::BackButtonClicked() {
    manager->PlaySound(EliminateSoundType::ButtonClicked);
    gameSettings->OnSettingsClick();
}

void EliminateGamingUI::FixUI() {
    Owner().SetLocalScale(1);
    Owner().SetAnchoredPosition({0, 0});
    Owner().SetSizeDelta({0, 0});
}

void EliminateGamingUI::HideUI() {
    animator->SetBool(gameExitParameter, true);
}

// The anchor's position is brought into the local space of targetsRectTransform and only its y is
// used, so the panel keeps its x. An anchor outside that rectangle leaves the panel where it is.
void EliminateGamingUI::MoveToHeightOf(Object& panel, const Object& anchor) const {
    const Vec2 point = targetsRectTransform->WorldToLocal().Point(anchor.Position());
    if (targetsRectTransform->LocalRect().Contains(point))
        panel.SetAnchoredPosition({panel.AnchoredPosition().x, point.y});
}

void EliminateGamingUI::SetTargetSite(const Object& anchor) {
    for (const auto& layout : targetLayouts)
        for (const auto& slot : layout)
            MoveToHeightOf(slot->Owner(), anchor);
    SetBonusRootSite(anchor);
}

void EliminateGamingUI::SetBonusRootSite(const Object& anchor) {
    MoveToHeightOf(*bonusRoot, anchor);
}

// The way goes over screen coordinates: uiCamera turns the HUD point into a screen point, and the
// board's mainCamera turns that into a board point.
Vec2 EliminateGamingUI::ToBoard(Vec2 hudPosition) const {
    return manager->mainCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(hudPosition));
}

Vec2 EliminateGamingUI::GetInteractionShowPosition() const {
    return ToBoard(interactionCountDownShow->Owner().Position());
}

Vec2 EliminateGamingUI::GetBonusShowPosition() const {
    return ToBoard(bonusRoot->Position());
}

ObjectHandle EliminateGamingUI::MagicChargeTrans() const {
    return magicChargeGo ? magicChargeGo->Find("hook") : nullptr;
}

ObjectHandle EliminateGamingUI::MagicChargePoint() const {
    return magicChargeSlider->Point();
}

const EliminateGamingUI::Target* EliminateGamingUI::FindTarget(EliminateItemType itemType) const {
    const auto found = std::ranges::find(targets, MergeNoNessaryType(itemType), &Target::itemType);
    return found == targets.end() ? nullptr : &*found;
}

// Unlike TargetCount, this ignores the pre-count: with 3 left and 3 pre-counted it is still true,
// while TargetCount gives 0. A finished target answers false here, though GetTargetInfo still
// finds its icon.
bool EliminateGamingUI::IsTarget(EliminateItemType itemType) const {
    return std::ranges::any_of(targets, [kind = MergeNoNessaryType(itemType)](const Target& target) {
        return target.itemType == kind && target.countDown > 0;
    });
}

int EliminateGamingUI::TargetCount(EliminateItemType itemType) const {
    const Target* target = FindTarget(itemType);
    return target ? target->countDown - target->preCountDown : 0;
}

int EliminateGamingUI::TargetCountDown() const {
    int sum = 0;
    for (const Target& target : targets)
        sum += target.countDown;
    return sum;
}

std::optional<Vec2> EliminateGamingUI::GetTargetInfo(EliminateItemType itemType) const {
    const Target* target = FindTarget(itemType);
    return target ? std::optional(ToBoard(target->slot->IconPosition())) : std::nullopt;
}

void EliminateGamingUI::GetTargetCurrentInfo(std::vector<EliminateItemType>& itemTypes,
                                             std::vector<Sprite>& targetIcons, std::vector<int>& targetCounts) const {
    itemTypes.clear();
    targetIcons.clear();
    targetCounts.clear();
    for (const Target& target : targets) {
        itemTypes.push_back(target.itemType);
        targetIcons.push_back(target.slot->Icon());
        targetCounts.push_back(target.countDown);
    }
}

// The count is signed. A pre-count of 3 on a target with 10 left makes TargetCount 7. A real
// change of -3 then lowers countDown to 7, and a pre-count of -3 has to go with it to keep
// TargetCount at 7 and not 4.
void EliminateGamingUI::FreshTarget(EliminateItemType itemType, int count, bool isPreFresh) {
    const auto kind = MergeNoNessaryType(itemType);
    for (Target& target : targets) {
        if (target.itemType != kind)
            continue;
        // Only the first match holds the pre-count, the same one that FindTarget returns. No event
        // is raised and the slot keeps its number.
        if (isPreFresh) {
            target.preCountDown += count;
            return;
        }
        // A finished target is not counted further, but the totals are still announced.
        if (target.countDown > 0)
            CountTarget(target, count);
        onTargetCountDownChanged.Raise(TargetCountDown(), totalTargetCount);
    }
}

void EliminateGamingUI::CountTarget(Target& target, int count) {
    target.countDown += count;
    target.slot->ShowCount(target.countDown);
    manager->PlaySound(EliminateSoundType::HeartBeat, target.slot->IconPosition());
    HeartBeat(target);
    onFreshTarget.Raise(target.itemType, count);
}

// The heart is tested before the exchange, so a slot whose icon has not arrived does not take the
// flag that OnAnimationDone gives back. The flag is shared by all slots: while one heart beats, no
// other is started.
void EliminateGamingUI::HeartBeat(const Target& target) {
    if (const auto heart = target.slot->Heart(); heart && !std::exchange(isHeartBeating, true))
        heart->Get<Animator>()->SetBool("beat", true);
}

void EliminateGamingUI::OnAnimationDone(Handle<Animator> heart) {
    isHeartBeating = false;
    heart->SetBool("beat", false);
}

// Reads countDown alone, so pieces that are only pre-counted do not win the level yet.
bool EliminateGamingUI::IsWinned() {
    if (!hasTargetList || std::ranges::any_of(targets, [](const Target& target) { return target.countDown >= 1; }))
        return false;
    for (const Target& target : targets)
        target.slot->Owner().SetActive(false);
    bonusRoot->SetActive(false);
    backButtonGO->SetActive(false);
    interactionHeartBeatAnimators.at(0)->Owner().Parent()->SetActive(true);
    // The slots were just hidden, so a beat cut short there must not keep the flag.
    isHeartBeating = false;
    return true;
}

// Listeners are told before the value is stored: the new number is their argument, while
// InteractionCountDown still returns the old one. The text and its animation are renewed even when
// the value is unchanged.
void EliminateGamingUI::SetInteractionCountDown(int value) {
    if (value != interactionCountDown)
        onInteractionCountdownChanged.Raise(value);
    interactionCountDown = value;
    ShowMoves();
}

void EliminateGamingUI::ShowMoves() const {
    interactionCountDownShow->SetText(std::to_string(interactionCountDown));
    if (const auto counter = interactionCountDownShow->Owner().Get<Animator>()) {
        counter->SetBool("few", interactionCountDown <= FEW_MOVES && !manager->IsInWinState());
        counter->SetTrigger("changed");
    }
}

void EliminateGamingUI::SetBonusCount(int value) {
    bonusNumber = value;
    bonusNumberGO->SetText(std::to_string(value));
}

void EliminateGamingUI::SetTapToContinuePanelActive(bool active) {
    tapToContinueShow->SetActive(active);
}

// The score is divided by the first threshold above it and scaled to that star's third. With 1000,
// 2000 and 3000, a score of 1500 has reached one star and gives 1500 / 2000 * 2 / 3 = 0.5; from
// 3000 on the bar is full. The thresholds must rise, because the index of the first one above the
// score is taken as the number of stars.
void EliminateGamingUI::OnScoreChanged(float score, int oneStar, int twoStar, int threeStar) {
    // Each threshold stands at its third of the bar.
    const std::array thresholds{oneStar, twoStar, threeStar};
    const auto next =
        std::ranges::find_if(thresholds, [&](int threshold) { return score < static_cast<float>(threshold); });
    const int reached = static_cast<int>(next - thresholds.begin());
    slider->SetValueWithAnimation(
        next == thresholds.end() ? 1 : score / static_cast<float>(*next) * static_cast<float>(reached + 1) / 3);
    if (reached > 0)
        CheckStars(reached);
}

// A star that is already active stays silent, so repeated calls with the same number play nothing.
// ScoreStar1 and the two sounds after it must stay consecutive in the enum, as the star's index is
// added to the first.
void EliminateGamingUI::CheckStars(int lit) {
    for (int i = 0; i < std::ssize(stars); ++i) {
        if (i < lit && !stars[i]->IsActiveSelf())
            manager->PlaySound(static_cast<EliminateSoundType>(ToInt(EliminateSoundType::ScoreStar1) + i));
        stars[i]->SetActive(i < lit);
    }
}

void EliminateGamingUI::OnMagicChargeValueChanged(float value) {
    magicChargeSlider->SetValueWithAnimation(Clamp01(value));
}

void EliminateGamingUI::AddInteractionCountdownChangedEvent(const Tracked* listener, std::function<void(int)> action) {
    onInteractionCountdownChanged.Subscribe(listener, std::move(action));
}

void EliminateGamingUI::AddTargetCountDownChangedEvent(const Tracked* listener, std::function<void(int, int)> action) {
    onTargetCountDownChanged.Subscribe(listener, std::move(action));
}

void EliminateGamingUI::AddFreshTargetEvent(const Tracked* listener,
                                            std::function<void(EliminateItemType, int)> action) {
    onFreshTarget.Subscribe(listener, std::move(action));
}

} // namespace EliminateModule
