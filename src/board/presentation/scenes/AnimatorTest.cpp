/*
 * Starts a new clip routine in each frame that reports space as pressed, without asking whether an
 * earlier one still runs.
 */
#include "board/presentation/scenes/AnimatorTest.h"

#include "board/model/BoardRoutines.h"
#include "engine/core/Global.h"
#include "engine/input/Input.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(AnimatorTest);

void AnimatorTest::OnFrame(float) {
    if (Global<Input>().WasPressed(Key::Space))
        StartRoutine(PlayClip(NO_DELAY, {}));
}

} // namespace EliminateModule
