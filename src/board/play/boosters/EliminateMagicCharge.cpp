/*
 * Turns matches that create a special piece into points, and a full meter into a random tool on
 * the board. OnPropSynthetic adds the points and sends a trail to the shoot point; listeners hear
 * of the new value only when that trail arrives. The arrival also tests whether the meter is full
 * and asks the item generator for the tool, whose callback empties the meter. Initialize has to
 * come first, because the effects are fetched through the manager.
 */
#include "board/play/boosters/EliminateMagicCharge.h"

#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminateGrid.h"
#include "board/model/effects/EliminateParticle.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/items/EliminateItemGenerator.h"
#include "board/model/level/EliminateConst.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/rules/EliminateReactInfo.h"

namespace EliminateModule {

using namespace engine;

namespace {

constexpr Vec2 DEFAULT_SHOOT_POSITION{4.5f, -10.5f};
constexpr float TRAIL_TIME_COST = 5;
constexpr float TRAIL_FADE_TIME = 1;
// The HUD has found its place by then.
constexpr float LAYOUT_TIME = 0.05f;

} // namespace

EliminateMagicCharge& EliminateMagicCharge::Initialize(ManagerHandle driver, Handle<EliminateItemGenerator> generator,
                                                       EliminateMagicChargeData chargeData) {
    manager = driver;
    itemGenerator = generator;
    data = std::move(chargeData);
    idleEffect = ShowEffect(EliminateConst::PARTICLE_ENERGY_IDLE, ShootPosition());
    return *this;
}

// The default serves until SetShootPoint has given an object, as when Initialize shows the idle
// effect before that.
Vec2 EliminateMagicCharge::ShootPosition() const {
    return shootPoint ? shootPoint->Position() : DEFAULT_SHOOT_POSITION;
}

void EliminateMagicCharge::SetShootPoint(ObjectHandle value) {
    shootPoint = value;
    StartRoutine(FollowShootPoint());
}

Routine EliminateMagicCharge::FollowShootPoint() {
    co_await Wait(LAYOUT_TIME);
    // The effect is tested after the wait, since Hide may have released it meanwhile.
    if (idleEffect)
        idleEffect->SetPosition(ShootPosition());
}

void EliminateMagicCharge::SetPoint(ObjectHandle point) {
    // Only the first point gets a glow; later calls do nothing until Hide has cleared it.
    if (pointEffect || !point)
        return;
    pointEffect = ShowEffect(EliminateConst::PARTICLE_ENERGY_GLOW, point->Position());
    if (pointEffect)
        pointEffect->SetParent(point);
}

void EliminateMagicCharge::AddMagicChargeValueChangedEvent(const Tracked* listener, std::function<void(float)> action) {
    onMagicChargeValueChanged.Subscribe(listener, std::move(action));
}

ObjectHandle EliminateMagicCharge::ShowEffect(std::string_view path, Vec2 position) {
    const auto effect = manager->GetEffect(path, true);
    if (!effect)
        return nullptr;
    effect->SetPosition(position);
    SceneObjectExtension::SetLayerWithChildren(*effect, BoardLayer::EUI);
    if (const auto particle = effect->Get<EliminateParticle>())
        particle->SetManager(manager);
    return effect;
}

bool EliminateMagicCharge::IsWorking() const {
    // The later code leans on these tests: Notify divides by the need, and the random pick wants
    // at least one tool. IsGameWin may start the win, so it is asked only when the level has a
    // meter.
    return data.magicChargeNeed > 0 && !data.magicChargeTools.empty() && !manager->IsGameWin() &&
           !manager->IsGameLose();
}

int EliminateMagicCharge::GetIncrementMagicPoint(const EliminateReactInfo& match) {
    // The square favours large matches: 4 pieces give 16 points, 5 give 25.
    return static_cast<int>(match.matchItems.size() * match.matchItems.size());
}

void EliminateMagicCharge::OnPropSynthetic(const EliminateReactInfo& match, const EliminateItem& special) {
    if (!IsWorking())
        return;
    // Points count from the launch, not the arrival. With trails for 16 and 25 points under way,
    // the first to land already reports 41.
    currentMagicPoint += GetIncrementMagicPoint(match);
    const auto trail = ShowEffect(EliminateConst::PARTICLE_ENERGY_TRAIL, special.Position());
    manager->BesierMove(trail, special.Position(), {0, 0}, ShootPosition(), TRAIL_TIME_COST, NO_DELAY, false, 0, 0,
                        [this, trail](bool hasArrived) {
                            if (hasArrived)
                                StartRoutine(OnTrailArrived(trail));
                        });
}

Routine EliminateMagicCharge::OnTrailArrived(ObjectHandle trail) {
    const bool hasGranted = CheckGenerateMagicToolIfNeed();
    Notify();
    manager->PlaySound(hasGranted ? EliminateSoundType::EnergyPop : EliminateSoundType::EnergyAdd, ShootPosition());
    ShowEffect(hasGranted ? EliminateConst::PARTICLE_ENERGY_FULL : EliminateConst::PARTICLE_ENERGY_ADD,
               ShootPosition());
    // The trail stays out of the pool until it has faded.
    co_await Wait(TRAIL_FADE_TIME);
    manager->ReleaseEffect(trail);
}

bool EliminateMagicCharge::CheckGenerateMagicToolIfNeed() {
    // One tool at a time: while one is on its way, a full meter grants no other.
    if (currentMagicPoint < data.magicChargeNeed || genering)
        return false;
    // Set before the call, so that a callback running inside GenerateItem can clear it again. The
    // flag is also the result, which is then false.
    genering = true;
    const auto& tools = data.magicChargeTools;
    itemGenerator->GenerateItem(
        tools[Random::Range(0, static_cast<int>(tools.size()))], ShootPosition(),
        EliminateConst::PARTICLE_ENERGY_FULL_RECYCLE, [this](GridHandle grid) { OnGenerateItemDone(grid); }, NO_DELAY);
    return genering;
}

void EliminateMagicCharge::OnGenerateItemDone(GridHandle grid) {
    genering = false;
    // Without room on the board the meter stays full, and tries again when the next trail arrives.
    if (!grid)
        return;
    // Nothing is carried over: 41 points against a need of 40 leave 0, and points added while the
    // tool was under way go too.
    currentMagicPoint = 0;
    Notify();
    ShowEffect(EliminateConst::PARTICLE_ENERGY_TRIGGER, grid->Position());
}

void EliminateMagicCharge::Notify() const {
    // The share is not capped, so listeners can get more than 1: 41 points of 40 give 1.025.
    onMagicChargeValueChanged.Raise(static_cast<float>(currentMagicPoint) / static_cast<float>(data.magicChargeNeed));
}

void EliminateMagicCharge::Hide() {
    // Emptying the handles lets SetPoint show a new glow and keeps FollowShootPoint from moving a
    // released effect.
    manager->ReleaseEffect(std::exchange(idleEffect, nullptr));
    manager->ReleaseEffect(std::exchange(pointEffect, nullptr));
}

} // namespace EliminateModule
