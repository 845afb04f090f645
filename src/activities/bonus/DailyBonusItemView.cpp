/*
 * Shows one day's cell and plays its unwrapping. Binding fills the captions, skin and rewards of
 * the faces and picks the resting one; enabling the cell starts TurnUp if its day is the active
 * one. TurnUp waits, brings the shared highlight over and shows the wrapped face, and the rig's
 * Completed event then leads to OnUnwrapped, which shows the received face and its stamp. Faces
 * are switched through ShowFace, so one is on at a time.
 */
#include "activities/bonus/DailyBonusItemView.h"

#include "activities/bonus/DailyBonusItemViewModel.h"
#include "activities/bonus/SevenDailyBonusService.h"
#include "board/presentation/effects/CheckCallBack.h"
#include "economy/inventory/KnapsackItemView.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/language/ViewModuleExtension.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(DailyBonusItemView);

void DailyBonusItemView::Describe(Fields& f) {
    f.Required("Available_SceneObj", Available_SceneObj);
    f.Required("Received_SceneObj", Received_SceneObj);
    f.Required("Unavailable_SceneObj", Unavailable_SceneObj);
    f.Required("CheckIcon_SceneObj", CheckIcon_SceneObj);
    f.Required("graphicRig", graphicRig);
    f.Required("DayText_Received", DayText_Received);
    f.Required("DayText_Receiving", DayText_Receiving);
    f.Required("DayText_Unavailable", DayText_Unavailable);
    f.Required("Img_DayIconUnavailable", Img_DayIconUnavailable);
    f.Required("rewardItem_Received", rewardItem_Received);
    f.Required("rewardItem_Receiving", rewardItem_Receiving);
}

void DailyBonusItemView::OnBind() {
    auto& model = Model<DailyBonusItemViewModel>();
    Img_DayIconUnavailable->SetSprite(model.UnavailableDayIcon);
    // All three captions are set now, because the face changes later without another bind.
    for (const Handle<Text>& caption : {DayText_Received, DayText_Receiving, DayText_Unavailable})
        caption->SetText(FormatText(ViewModuleExtension::GetLocalText(4026), model.Day));
    // Skins are picked by the day number itself, so day 1 takes entry 1, not entry 0. A day past
    // the end of the list keeps the rig's present skin.
    if (model.Day >= 0 && model.Day < std::ssize(graphicRig->SkinNames())) {
        graphicRig->SetInitialSkin(graphicRig->SkinNames()[model.Day]);
        graphicRig->Reload();
    }
    // Cells and packs are paired up to the shorter list: with 3 cells and 2 packs, the third cell
    // is left as it was.
    for (const auto* cells : {&rewardItem_Received, &rewardItem_Receiving})
        for (std::size_t i = 0; i < std::min(cells->size(), model.ReceivedItemViewModel.size()); ++i) {
            (*cells)[i]->SetDataContext(model.ReceivedItemViewModel[i]);
            (*cells)[i]->Owner().SetActive(true);
        }
    // The active day rests on the unavailable face too, until TurnUp swaps it.
    ShowFace(model.EarnTypeVM == DailyBonusData::EarnType::Received ? Received_SceneObj : Unavailable_SceneObj);
}

void DailyBonusItemView::OnAttach() {
    graphicRig->Completed.Subscribe(this, [this](const std::string&) { OnUnwrapped(); });
}

void DailyBonusItemView::OnEnable() {
    // Without a data context there is no model to ask, so nothing starts.
    if (DataContext() && Model<DailyBonusItemViewModel>().EarnTypeVM == DailyBonusData::EarnType::Active)
        StartRoutine(TurnUp());
}

Routine DailyBonusItemView::TurnUp() {
    Log::Debug("翻牌子");
    co_await Seconds(1.4f);
    // The cells share one highlight object, so this takes it away from its former parent.
    Show_Effect->SetParent(Owner(), Keep::Local);
    Show_Effect->SetSiblingIndex(0); // behind the faces: its glow frames the reward without washing it out
    Show_Effect->SetLocalPosition({0, 0});
    // It would not fit the last day's wide cell.
    Show_Effect->SetActive(Model<DailyBonusItemViewModel>().Day != PublicTools_Kelvast::SevenDailyBonusService::Days);
    ShowFace(Available_SceneObj);
    AudioServiceExtension::PlayCardOpen();
}

void DailyBonusItemView::OnUnwrapped() {
    ShowFace(Received_SceneObj);
    const Handle<Animator> stamp = CheckIcon_SceneObj->Get<Animator>();
    stamp->SetEnabled(true);
    // The stamp's animator runs until the check callback fires. It is switched off before the
    // scale is set to 1, so the icon rests at its normal size.
    CheckIcon_SceneObj->Get<EliminateModule::CheckCallBack>()->CallBack = [this, stamp] {
        stamp->SetEnabled(false);
        CheckIcon_SceneObj->SetLocalScale(1);
    };
}

void DailyBonusItemView::ShowFace(Handle<Object> face) {
    for (const Handle<Object>& other : {Available_SceneObj, Received_SceneObj, Unavailable_SceneObj})
        other->SetActive(other == face);
    CheckIcon_SceneObj->SetActive(face == Received_SceneObj);
}

} // namespace Tessel::Framework::MatchGame
