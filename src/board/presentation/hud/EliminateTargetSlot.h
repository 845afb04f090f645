#pragma once

#include "board/model/level/EliminateLevelData.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace EliminateModule {

class EliminateManager;

// The place of one level target on the HUD or the target prompt: its icon, its count and its done mark.
class EliminateTargetSlot : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // The icon is loaded, and may arrive later or never.
    void Show(const EliminateTargetData& target, EliminateManager& manager, std::function<void()> onIcon = {});
    void ShowCount(int count);

    engine::Vec2 IconPosition() const;
    // Empty while there is no icon.
    engine::Sprite Icon() const;
    engine::Handle<engine::Object> Heart() const;

    // The picture of a copy of a target's icon template.
    static engine::Sprite IconOf(const engine::Object& icon);

private:
    engine::Handle<engine::Object> hook;
    engine::Handle<engine::Object> showOK;
    engine::Handle<engine::Text> showNumber;
    engine::Handle<engine::Object> icon;
};

} // namespace EliminateModule
