#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

class EliminateShowItem;

// Shows the gift box of the current rush level in another window. Below are its two kinds.
class RushTips : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    virtual void Refresh();

protected:
    virtual void SetIconSize();

    engine::Handle<engine::Image> Icon;
};

// On the level-start panel: the box that the level will begin with, as a button.
class RushRewardTips : public RushTips {
public:
    void Describe(engine::Fields& f) override;
    void AddListener(std::function<void()> action);

private:
    void SetIconSize() override;

    engine::Handle<engine::Button> btn;
};

// On the pause and level-failed windows: the boosters that giving up would cost.
class RushFailureTips : public RushTips {
public:
    void Describe(engine::Fields& f) override;
    void Refresh() override;

private:
    engine::Handle<engine::Text> text;
    std::vector<engine::Handle<EliminateShowItem>> showItems;
};

} // namespace Tessel::Framework::MatchGame
