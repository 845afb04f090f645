#pragma once

#include "board/model/level/EliminateEnums.h"
#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

#include <array>
#include <functional>

namespace engine {
class SpriteRenderer;
}

namespace EliminateModule {

// The tile behind one place of the board, or of the tutorial's mask. It shows the border pieces that its neighbours
// call for, and flashes when something happens in its cell. A piece that the template does not name is the child of
// the same name.
class EliminateGridBackground : public engine::Component {
public:
    // Which of the nine places around `place` are filled, as bits: 1 is below left, 16 itself, 256 above right.
    // `isFilled` is also asked about places off the board.
    static int Neighbourhood(GridPlace place, const std::function<bool(GridPlace)>& isFilled);
    // An empty place needs a tile only for an inner corner.
    static bool NeedsTile(int neighbourhood);

    void Describe(engine::Fields& f) override;
    void InitialGridBackground();
    // Switches on `background` and the border pieces.
    void ShowPieces(int neighbourhood);
    void ShowFill(bool dark);
    // Starts the flash, or starts it again.
    void Flash();

private:
    static constexpr std::size_t PIECE_COUNT = 17;

    engine::Routine ShowBackgroundEffect();
    void Tint(float rate);

    std::array<engine::Handle<engine::Object>, PIECE_COUNT> pieces;
    engine::Handle<engine::Object> fillDark;
    engine::Handle<engine::Object> fillBright;
    engine::Handle<engine::SpriteRenderer> darkRenderer;
    engine::Handle<engine::SpriteRenderer> brightRenderer;
    engine::Gradient effectColors;
    float effectSpeed = 1;
    engine::RoutineHandle flash;
};

} // namespace EliminateModule
