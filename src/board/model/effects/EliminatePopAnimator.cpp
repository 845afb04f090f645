/*
 * Shows praise words and notices by activating their objects, at once or after a delay. Each word
 * is switched off again by its own done callback, which InitialPop must have set.
 */
#include "board/model/effects/EliminatePopAnimator.h"

#include "board/model/BoardRoutines.h"
#include "board/model/effects/EliminateParticle.h"
#include "board/play/EliminateManager.h"
#include "engine/ui/Canvas.h"

namespace EliminateModule {

ENGINE_COMPONENT(EliminatePopAnimator);

void EliminatePopAnimator::Describe(engine::Fields& fields) {
    fields("cools", cools);
    fields("bonusTime", bonusTime);
    fields("bigCool", bigCool);
    fields("refresh", refresh);
    fields("superCool", superCool);
    fields("noMoreMatch", noMoreMatch);
    fields("noMoreMove", noMoreMove);
    fields("rootCanvas", rootCanvas);
}

void EliminatePopAnimator::InitialPop(ManagerHandle manager) {
    auto words = cools;
    words.insert(words.end(), {bigCool, superCool, refresh, bonusTime, noMoreMatch, noMoreMove});
    // The words are given no manager here, so finishing one does not send it to a pool; the
    // callback hides it, ready to be shown again. Words that the prefab leaves out are skipped.
    for (const auto& word : words)
        if (word)
            word->AddPlayParticleDoneEvent([](EliminateParticle& played) { played.Owner().SetActive(false); });
    if (rootCanvas)
        rootCanvas->Get<engine::Canvas>()->SetWorldCamera(manager->uiCamera);
}

void EliminatePopAnimator::Cool(int index) {
    if (index >= 0 && index < CoolCount())
        Show(cools[index]);
}

void EliminatePopAnimator::Refresh(float delay) {
    StartRoutine(ShowLater(refresh, delay));
}

void EliminatePopAnimator::Show(Word word) {
    if (word)
        word->Owner().SetActive(true);
}

// The word is passed by value, so the coroutine holds its own copy across the wait.
engine::Routine EliminatePopAnimator::ShowLater(Word word, float delay) {
    co_await Wait(delay);
    Show(word);
}

} // namespace EliminateModule
