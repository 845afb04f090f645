#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateLevelData.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace EliminateModule {

class EliminateItemGenerator;
struct EliminateReactInfo;

// The meter that fills with every special piece that a match creates, and when full flies a tool onto the board.
class EliminateMagicCharge : public engine::Component {
public:
    EliminateMagicCharge& Initialize(ManagerHandle driver, engine::Handle<EliminateItemGenerator> generator,
                                     EliminateMagicChargeData chargeData);
    // Where trails end and tools start.
    void SetShootPoint(ObjectHandle value);
    // What the glow rides on.
    void SetPoint(ObjectHandle point);
    // The listener gets the points over the need, which may exceed 1 while a tool is on its way.
    void AddMagicChargeValueChangedEvent(const Tracked* listener, std::function<void(float)> action);

    void OnPropSynthetic(const EliminateReactInfo& match, const EliminateItem& special);
    bool IsWorking() const;
    static int GetIncrementMagicPoint(const EliminateReactInfo& match);
    int CurrentMagicPoint() const { return currentMagicPoint; }
    void Hide();

private:
    engine::Vec2 ShootPosition() const;
    ObjectHandle ShowEffect(std::string_view path, engine::Vec2 position);
    engine::Routine FollowShootPoint();
    engine::Routine OnTrailArrived(ObjectHandle trail);
    bool CheckGenerateMagicToolIfNeed();
    void OnGenerateItemDone(GridHandle grid);
    void Notify() const;

    ManagerHandle manager;
    engine::Handle<EliminateItemGenerator> itemGenerator;
    EliminateMagicChargeData data;
    int currentMagicPoint = 0;
    bool genering = false;
    ObjectHandle shootPoint;
    ObjectHandle idleEffect;
    ObjectHandle pointEffect;
    engine::Event<float> onMagicChargeValueChanged;
};

} // namespace EliminateModule
