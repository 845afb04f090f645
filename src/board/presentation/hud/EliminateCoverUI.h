#pragma once

#include "board/model/BoardHandles.h"
#include "board/model/level/EliminateLevelData.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace engine {
class Animator;
class Button;
class Camera;
class Image;
class Text;
} // namespace engine

namespace EliminateModule {

class EliminateGamingUI;
class EliminateTargetSlot;

// What the overlay shows for one tutorial step.
struct ShowTutoralData {
    engine::Sprite maskSprite;
    engine::Vec2 screenPoint; // of the cell at which the text stands
    std::string textContent;
    ObjectHandle dialog; // may be empty
    bool endsAtAnyTouch;
};

// The values of the pointing hand's parameter "dir".
enum class HandGesture { Up = 0, Left = 1, Down = 2, Right = 3, Tap = 5 };

// The overlay above the board and the HUD, with a camera of its own: the target prompt at the start of a level, the
// tutorial's mask, dialog and hand, and the mask that singles out the board while a booster is armed.
class EliminateCoverUI : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    engine::Camera& CoverCamera() const { return *coverCamera; }
    // The rectangle of the whole screen, for what others want shown on the overlay.
    ObjectHandle Rectangle() const { return rectangle; }
    void SetGamingUI(engine::Handle<EliminateGamingUI> hud) { gamingUI = hud; }

    void ShowTutoral(const ShowTutoralData& showTutoralData);
    void HideTutoral();
    void ShowHand(engine::Vec2 handScreenPosition, HandGesture moveDir);
    void HideHand();

    void SetPropMaskSprite(engine::Sprite sprite);
    void ShowPropMask(PropType propType, int count);
    void HidePropMask();
    void HammerButtonClicked();
    void HandButtonClicked();
    void CrossButtonClicked();

    void InitialTargetPrompt(ManagerHandle driver, const std::vector<EliminateTargetData>& targetData);
    void AddTargetPromptAnimaDoneListenerOnce(std::function<void()> action);
    void OnTargetPromptIn();
    void OnTargetPromptOut();
    void OnTargetPromptAnimaDone();
    void SkipTargetsPromptAnimation();

private:
    void OnAttach() override;

    ObjectHandle rectangle;
    engine::Handle<engine::Camera> coverCamera;
    engine::Handle<engine::Image> tutoralMask;
    ObjectHandle tutoralHint;
    engine::Handle<engine::Object> tapToContinue;
    ObjectHandle handHook;
    engine::Handle<engine::Animator> handAnimator;
    engine::Handle<engine::Image> uiPropMask;
    // In the order of `PropType`.
    std::array<ObjectHandle, 3> uiPropPanels;
    std::array<engine::Handle<engine::Text>, 3> uiPropNumbers;
    ObjectHandle targetsPromptGO;
    engine::Handle<engine::Button> skipButton;
    std::array<engine::Handle<EliminateTargetSlot>, 3> targetRoots;

    ManagerHandle manager;
    engine::Handle<EliminateGamingUI> gamingUI;
    std::function<void()> targetPromptAnimaDoneEvent;
};

} // namespace EliminateModule
