/*
 * Turns the named events of animation clips into method calls on whichever receivers are bound.
 * The overlay and the effect are bound through Describe, while the item, the HUD and the manager
 * come from setters. Each message is compared with the whole list of names, and two events are
 * handled by the component itself.
 */
#include "board/model/items/EliminateMessager.h"

#include "board/model/effects/EliminateParticle.h"
#include "board/model/items/EliminateItem.h"
#include "board/play/EliminateManager.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "engine/animation/Animator.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateMessager);

void EliminateMessager::Describe(Fields& fields) {
    fields("messageType", messageType);
    fields("coverUI", coverUI);
    fields("particle", particle);
}

// The animator is looked up together with the HUD, because the heartbeat event hands it over to
// tell the HUD which animation ended.
void EliminateMessager::SetGameUI(Handle<EliminateGamingUI> value) {
    gameUI = value;
    animator = Owner().Get<Animator>();
}

void EliminateMessager::Answer(Message& message) {
    // The receiver is tested only after the name matches. std::invoke accepts both a member
    // function pointer and a lambda, which is how the heartbeat line can add an argument.
    const auto relay = [&](std::string_view event, const auto& receiver, auto method) {
        if (message.Is(event) && receiver)
            std::invoke(method, *receiver);
    };
    relay("OnItemDestroyAnimaDone", item, &EliminateItem::OnDestroyAnimaDone);
    relay("OnItemBornLockAnimaDone", item, &EliminateItem::OnBornLockDone);
    relay("OnItemBornAnimaDone", item, &EliminateItem::OnBornAnimaDone);
    relay("OnItemFallFinishAnimaDone", item, &EliminateItem::OnFallFinishAnimaDone);
    relay("OnItemCrushAnimaStart", item, &EliminateItem::OnCrushAnimaStart);
    relay("OnItemCrushAnimaDone", item, &EliminateItem::OnCrushAnimaDone);

    relay("OnHeartBeatAnimaDone", gameUI, [this](EliminateGamingUI& hud) { hud.OnAnimationDone(animator); });
    relay("OnHammerAnimateDownToGrid", gameUI, &EliminateGamingUI::OnHammerAnimateDownToGrid);
    relay("OnHammerAnimateDone", gameUI, &EliminateGamingUI::OnHammerAnimationDone);
    relay("OnCrossAnimateDownToGrid", gameUI, &EliminateGamingUI::OnCrossAnimateDownToGrid);
    relay("OnCrossAnimateDone", gameUI, &EliminateGamingUI::OnCrossAnimateDone);
    relay("OnUIPropAnimateBegin", gameUI, &EliminateGamingUI::OnUIPropAnimateBegin);

    relay("OnTargetPromptAnimaDone", coverUI, &EliminateCoverUI::OnTargetPromptAnimaDone);
    relay("OnTargetPromptIn", coverUI, &EliminateCoverUI::OnTargetPromptIn);
    relay("OnTargetPromptOut", coverUI, &EliminateCoverUI::OnTargetPromptOut);

    relay("OnParticleAnimationDone", particle, &EliminateParticle::OnAnimationDone);
    message.On("OnVirusShowAnimDone", this, &EliminateMessager::OnVirusShowAnimDone);
    // Needs no receiver: the object that carries this component switches itself off.
    if (message.Is("OnBGCoverAnimationDone"))
        Owner().SetActive(false);
}

void EliminateMessager::OnVirusShowAnimDone() {
    // The event counts only for a messager of the Virus type that was given a manager; otherwise
    // the effect is not finished either.
    if (messageType != MessageType::Virus || !manager)
        return;
    manager->OnVirusChanged();
    // This is the effect found among the parents, not the bound particle, and there may be none.
    if (const auto effect = Owner().GetInParents<EliminateParticle>())
        effect->OnAnimationDone();
}

} // namespace EliminateModule
