/*
 * Turns a four-bit corner state into visible pieces by matching it against a table; Describe finds
 * the piece objects by the same names and in the same order, so one index serves both.
 */
#include "board/presentation/cells/EliminateGrassShow.h"

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateGrassShow);
ENGINE_COMPONENT(EliminateVirusShow);

namespace {

// Two cells that only touch at the corner (states 5 and 10) show two outer corners.
constexpr struct {
    const char* name;
    int state;
    // Stays -1 for a piece without a diagonal case, which no positive state can match.
    int diagonalState = -1;
} PIECES[] = {
    {"fill", 15},
    {"inLeftTop", 7},
    {"inLeftBottom", 14},
    {"inRightTop", 11},
    {"inRightBottom", 13},
    {"outLeftTop", 2, 10},
    {"outLeftBottom", 4, 5},
    {"outRightTop", 1, 5},
    {"outRightBottom", 8, 10},
    {"left", 6},
    {"right", 9},
    {"up", 3},
    {"down", 12},
};

} // namespace

void EliminateGrassShow::Describe(Fields& f) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        pieces[i] = Owner().Find(PIECES[i].name);
        f(PIECES[i].name, pieces[i]);
    }
}

void EliminateGrassShow::SetGrass(int state) {
    // State 5, below left and above right, shows outLeftBottom and outRightTop. State 0 hides
    // everything.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        pieces[i]->SetActive(state > 0 && (state == PIECES[i].state || state == PIECES[i].diagonalState));
}

} // namespace EliminateModule
