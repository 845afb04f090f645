/*
 * Draws the wheel and passes its buttons to LotteryViewModel. OnBind fills the slots once and ties
 * the widgets to the model's properties; from then on the model drives the window. Each change of
 * Rotation goes through TurnDial, which turns the dial and ticks the pointer, and each change of
 * either interaction flag goes through UpdateButtons.
 */
#include "activities/lottery/LotteryWindow.h"

#include "activities/common/ActivityTools.h"
#include "activities/common/RewardDisplay.h"
#include "activities/lottery/LotteryViewModel.h"
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/audio/AudioService.h"
#include "shell/windows/WindowPopupCounter.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

ENGINE_COMPONENT(LotteryWindow);

void LotteryWindow::Describe(Fields& f) {
    PromotionWindow::Describe(f);
    f.Required("lotteryWithAdBtn", lotteryWithAdBtn);
    f.Required("lotteryWithCoinsBtn", lotteryWithCoinsBtn);
    f.Required("closeBtn", closeBtn);
    f.Required("lotteryWithAdText", lotteryWithAdText);
    f.Required("lotteryWithCoinsText", lotteryWithCoinsText);
    f.Required("lotteryCostCoinsText", lotteryCostCoinsText);
    f.Required("baseMapTF", baseMapTF);
    f.Required("axle", axle);
    f.Required("pointer", pointer);
    f.Required("horseRaceLampEffect", horseRaceLampEffect);
    f.Required("dialInfo", dialInfo);
    f.Required("lotteryItems", lotteryItems);
}

void LotteryWindow::OnBind() {
    PromotionWindow::OnBind();
    auto& model = Model<LotteryViewModel>();
    model.SetDialInfo(dialInfo);
    // Slots count from 1 and the list from 0, so slot 1 fills lotteryItems[0]. A slot without a
    // prize is left as it is.
    for (int slot = 1; slot <= std::ssize(lotteryItems); ++slot)
        if (const KnapsackItemRow* pack = model.PackOfSlot(slot))
            RewardDisplay::ShowPack(*lotteryItems[slot - 1], *pack, 128);
    Bind(closeBtn, model.Close);
    Bind(lotteryWithAdBtn, model.LotteryWithAd);
    Bind(lotteryWithCoinsBtn, model.LotteryWithCoins);
    BindText(lotteryWithAdText, model.FreeText);
    BindText(lotteryWithCoinsText, model.CoinsText);
    BindText(lotteryCostCoinsText, model.CostCoinsText);
    BindActive(horseRaceLampEffect, model.HorseRaceLampEnable);
    Bind(model.VideoBtnTextSize, [this](int size) { lotteryWithAdText->SetFontSize(static_cast<float>(size)); });
    Bind(model.Rotation, [this](float degrees) { TurnDial(degrees); });
    Bind(model.DialStopped, [this] { axle->SetTrigger("settle"); });
    Bind(model.Interaction, [this](bool) { UpdateButtons(); });
    Bind(model.AdBtnInteraction, [this](bool) { UpdateButtons(); });
}

// UpdateButtons dereferences both optionals, so they have to be filled before it runs.
void LotteryWindow::OnCreate(const Bundle& bundle) {
    PromotionWindow::OnCreate(bundle);
    adLook.emplace(lotteryWithAdBtn);
    coinsLook.emplace(lotteryWithCoinsBtn);
}

void LotteryWindow::OnShow() {
    PromotionWindow::OnShow();
    UpdateButtons();
    ActivityTools::Game().WindowPopupCounter().AddPopupCount<LotteryWindow>(1);
}

// The pointer ticks against the edge of every segment that passes.
void LotteryWindow::TurnDial(float degrees) {
    baseMapTF->SetLocalRotation(degrees);
    // Rounding down keeps the segments on either side of zero apart: half a segment below gives -1
    // and half above gives 0, where a plain cast would give 0 for both.
    const int segment = static_cast<int>(std::floor(degrees / LotteryDial::SegmentAngle));
    // The exchange comes first so that the segment is recorded even when no tick follows, as when
    // the dial is put at rest while Interaction is true. Going from segment 2 to 3 in a spin ticks
    // once; a frame that jumps from 2 to 4 also ticks once.
    if (std::exchange(segmentAtPointer, segment) == segment || Model<LotteryViewModel>().Interaction)
        return;
    pointer->Play("flick");
    ActivityTools::Game().AudioService().PlayAudio("wheel_tick");
}

// A spin blocks the whole group, the close button included. Outside a spin the ad button can still
// be disabled alone, when no free spin with a video is to be had.
void LotteryWindow::UpdateButtons() {
    const auto& model = Model<LotteryViewModel>();
    Group().SetInteractable(model.Interaction);
    adLook->SetEnabled(model.AdBtnInteraction);
    coinsLook->SetEnabled(model.Interaction);
}

} // namespace Tessel::Framework::MatchGame
