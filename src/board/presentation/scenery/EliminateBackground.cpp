/*
 * Sets up the scenery for a level and sends it away at the end. Initialized has to run before
 * Hide, because it fetches the animator that Hide uses. It also passes the game's UI on to the
 * mascot and the bottle, which subscribe to its events there.
 */
#include "board/presentation/scenery/EliminateBackground.h"

#include "board/presentation/scenery/GamingBottle.h"
#include "board/presentation/scenery/GamingGirl.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateBackground);

void EliminateBackground::Describe(Fields& f) {
    f.Required("targetTransform", targetTransform);
    f.Required("bounsTransform", bounsTransform);
    f.Required("gamingGirl", gamingGirl);
    f.Required("gamingBottle", gamingBottle);
    // Optional, unlike the four handles above, which are used without a null check.
    f("picBgRenderer", picBgRenderer);
    f("picBackgrounds", picBackgrounds);
    f("gameExitParmeter", gameExitParmeter);
}

void EliminateBackground::Initialized(EliminateManager& manager, EliminateGamingUI& gamingUI) {
    animator = Owner().Get<Animator>();
    // Takes back the flag that Hide sets, so that the scenery can be shown again.
    animator->SetBool(gameExitParmeter, false);
    gamingGirl->Initialized(manager, gamingUI);
    gamingBottle->Initialized(gamingUI);
}

void EliminateBackground::SetBackgroundRandom() {
    // Without a renderer or any names, the present picture stays.
    if (picBgRenderer && !picBackgrounds.empty())
        picBgRenderer->SetSprite(
            Sprite::Load(picBackgrounds[Random::Range(0, static_cast<int>(picBackgrounds.size()))]));
}

void EliminateBackground::Hide() {
    animator->SetBool(gameExitParmeter, true);
}

} // namespace EliminateModule
