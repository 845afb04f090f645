#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Rig;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class EliminateShowItem;
class Task;

// The gift of one task, under its target number. A tap takes the gift of a task that is done, and shows what is
// inside that of one that is not.
class TaskRewardItem : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // May be called again for another task.
    void Initialize(Task& shown);
    void UpdateItem();
    bool CanReceivedGift() const;

    void SetReceived() { SetLook(true, false); }
    void SetUnComplete() { SetLook(false, false); }
    void SetCompleted() { SetLook(false, true); }

private:
    void OnAttach() override;
    void SetLook(bool received, bool waiting);
    void OnClick();
    void ShowTips();

    Task* task = nullptr;
    engine::Handle<engine::Button> button, tipsCloseButton;
    engine::Handle<engine::Rig> rigAnimation;
    engine::Handle<engine::Text> targetNumberText;
    engine::Handle<engine::Object> tipsGo;
    engine::Handle<engine::Object> receivedGo;
    std::vector<engine::Handle<EliminateShowItem>> showItems;
    engine::Material originalMat, grayMat;
};

} // namespace Tessel::Framework::MatchGame
