#pragma once

#include "engine/scene/Component.h"

#include <span>

namespace engine {
class Image;
class Text;
} // namespace engine

namespace EliminateModule {
struct TargetCollectInfo;
}

namespace Tessel::Framework::MatchGame {

// How far the player got with one target: its icon, and a tick or a cross and the count.
class TargetCollectDisplay : public engine::Component {
public:
    using Info = EliminateModule::TargetCollectInfo;
    using Rows = std::vector<engine::Handle<TargetCollectDisplay>>;

    // Shows a target in each row, and hides the rows that are left over.
    static void ShowAll(const Rows& rows, std::span<const Info> targets, bool withCountText);

    void Describe(engine::Fields& fields) override;

    void Active(const Info& info, bool withCountText);
    void ActiveWithNoCountText(const Info& info) { Active(info, false); }
    void UnActive() { Owner().SetActive(false); }

private:
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Object> check;
    engine::Handle<engine::Object> x;
    engine::Handle<engine::Text> count;
};

} // namespace Tessel::Framework::MatchGame
