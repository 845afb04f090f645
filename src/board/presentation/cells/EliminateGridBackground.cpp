/*
 * Draws the board's ground and its borders by testing which of a cell's nine surrounding places,
 * itself included, are filled. Neighbourhood packs them into bits, NeedsTile tells whether a piece
 * fits them, and ShowPieces shows those that do. Separately, Flash runs a colour gradient over the
 * fills, for which InitialGridBackground must have fetched the renderers.
 */
#include "board/presentation/cells/EliminateGridBackground.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateGridBackground);

namespace {

// The values follow the scan in Neighbourhood, row by row from below left, so neither order can
// change alone.
enum Neighbour {
    BelowLeft = 1,
    Below = 2,
    BelowRight = 4,
    Left = 8,
    Self = 16,
    Right = 32,
    AboveLeft = 64,
    Above = 128,
    AboveRight = 256,
};

// A piece fits when all its filled bits are set and all its empty bits are clear; the other
// neighbours do not matter.
struct Piece {
    const char* name;
    int filled;
    int empty;

    bool Fits(int neighbourhood) const { return (neighbourhood & (filled | empty)) == filled; }
};

// Several pieces may fit together. A cell with only a left neighbour, 16 + 8 = 24, shows
// background, topLeft, bottomLeft, outTopRight and outBottomRight.
constexpr Piece PIECES[] = {
    {"background", Self, 0},
    {"inTopLeft", Left | Above, Self},
    {"inTopRight", Right | Above, Self},
    {"inBottomLeft", Left | Below, Self},
    {"inBottomRight", Right | Below, Self},
    {"outTopLeft", Self, Left | AboveLeft | Above},
    {"outTopRight", Self, Right | AboveRight | Above},
    {"outBottomLeft", Self, Left | BelowLeft | Below},
    {"outBottomRight", Self, Right | BelowRight | Below},
    {"topLeft", Self | Left, AboveLeft | Above},
    {"topRight", Self | Right, AboveRight | Above},
    {"bottomLeft", Self | Left, BelowLeft | Below},
    {"bottomRight", Self | Right, BelowRight | Below},
    {"leftUp", Self | Above, AboveLeft | Left},
    {"leftDown", Self | Below, BelowLeft | Left},
    {"rightUp", Self | Above, AboveRight | Right},
    {"rightDown", Self | Below, BelowRight | Right},
};

} // namespace

// Bit 5 gives row offset 5 / 3 - 1 = 0 and column offset 5 % 3 - 1 = 1, which is Right. The
// callback is also asked about places beyond the board's edge and must answer for them.
int EliminateGridBackground::Neighbourhood(GridPlace place, const std::function<bool(GridPlace)>& isFilled) {
    int neighbourhood = 0;
    for (int bit = 0; bit < 9; ++bit)
        if (isFilled(place + GridPlace{bit / 3 - 1, bit % 3 - 1}))
            neighbourhood |= 1 << bit;
    return neighbourhood;
}

// An empty cell needs a tile too when filled cells meet around it, as with Left and Above; with
// Left alone nothing fits.
bool EliminateGridBackground::NeedsTile(int neighbourhood) {
    return std::ranges::any_of(PIECES, [&](const Piece& piece) { return piece.Fits(neighbourhood); });
}

void EliminateGridBackground::Describe(Fields& f) {
    // The pieces array and the table share their indices, so their lengths must agree.
    static_assert(std::size(PIECES) == PIECE_COUNT);
    const auto part = [&](const char* name, Handle<Object>& object) {
        object = Owner().Find(name);
        f(name, object);
    };
    for (std::size_t i = 0; i < PIECE_COUNT; ++i)
        part(PIECES[i].name, pieces[i]);
    part("fillDark", fillDark);
    part("fillBright", fillBright);
    f("effectColors", effectColors);
    f("effectSpeed", effectSpeed);
}

void EliminateGridBackground::InitialGridBackground() {
    darkRenderer = fillDark->Get<SpriteRenderer>();
    brightRenderer = fillBright->Get<SpriteRenderer>();
}

void EliminateGridBackground::ShowPieces(int neighbourhood) {
    for (std::size_t i = 0; i < PIECE_COUNT; ++i)
        pieces[i]->SetActive(PIECES[i].Fits(neighbourhood));
}

// Switches one fill on and leaves the other as it is.
void EliminateGridBackground::ShowFill(bool dark) {
    (dark ? fillDark : fillBright)->SetActive(true);
}

void EliminateGridBackground::Flash() {
    // Without this, two routines would tint the same fills in turn.
    flash.Stop();
    flash = StartRoutine(ShowBackgroundEffect());
}

Routine EliminateGridBackground::ShowBackgroundEffect() {
    // An effectSpeed of 2 makes the flash last half a second.
    for (float rate = 0; rate < 1; rate += Time::Delta() * effectSpeed) {
        Tint(rate);
        co_await NextFrame();
    }
    // The loop ends without drawing rate 1, so the gradient's final colour is set here.
    Tint(1);
}

void EliminateGridBackground::Tint(float rate) {
    // Tints both fills, so it need not know which one is showing.
    for (const auto& fill : {darkRenderer, brightRenderer})
        fill->SetColor(effectColors.Evaluate(rate));
}

} // namespace EliminateModule
