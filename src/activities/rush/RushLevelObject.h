#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Tessel::Framework::MatchGame {

class EliminateShowItem;
struct RushRow;

// One rush level in the introduction window: its gift box and the boosters inside.
class RushLevelObject : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

    // Without a row it hides.
    void SetRushConfigureItem(const RushRow* item);
    void SetHightlight(bool active);

private:
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Object> highting, unhighting, hightingArrow;
    std::vector<engine::Handle<EliminateShowItem>> showItems;
};

} // namespace Tessel::Framework::MatchGame
