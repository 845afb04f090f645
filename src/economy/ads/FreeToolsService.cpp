/*
 * Runs the video gift as a chain of callbacks. A special-piece count of two starts the check for a
 * video, the check starts the trail, the arriving trail puts up the gift, and a click on the gift
 * asks the ads service for the video. The reward comes back through the listener that Init
 * registers, not from ShowVideo, so Init has to run before a gift can pay out. OnGamestart clears
 * what the last level left and allows a new offer.
 */
#include "economy/ads/FreeToolsService.h"

#include "board/play/Eliminate.h"
#include "board/play/results/EliminateSyntheticCounter.h"
#include "economy/ads/AdsService.h"
#include "economy/ads/GiftPack.h"
#include "economy/sdk/SDKService.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "shell/AssetsDataPathPrefix.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioServiceExtension.h"
#include "shell/config/PrePropData.h"
#include "shell/resources/ResourcesService.h"

using namespace engine;

using namespace Tessel::Framework::MatchGame;

namespace {

constexpr const char* VideoPage = "packageReward";
constexpr int SpecialsForGift = 2;
constexpr int BoosterPack = 1;

Template Load(std::string_view folder, std::string_view name) {
    return GameStart::Instance().ResourcesService().LoadAsset<Template>(
        AssetsDataPathPrefix::TemplatePath(folder, name));
}

void Count(const std::string& event) {
    GameStart::Instance().SDKService().TrackEvent(event, true);
}

// An empty handle is passed over, so callers needn't know whether a trail or gift was ever made.
void Remove(Handle<Object> object) {
    if (object)
        object->Destroy();
}

} // namespace

void FreeToolsService::Init() {
    particleObj = Load("Assets/Eliminate/AssetsData/eliminate/ui/magiccharge/", "effect_energy_trail");
    GameStart::Instance().AdsService().AddVideoRewardListener(this, VideoPage,
                                                              [this](const OrvelAdData&) { VideoWatchCallBack(); });
}

void FreeToolsService::OnGamestart() {
    havePresent = hadChance = false;
    Remove(std::exchange(trail, nullptr));
    Remove(giftInstance);
}

void FreeToolsService::OnSpecialCreate(const EliminateModule::EliminateSyntheticCounter& counter, Vec2 position) {
    if (hadChance || counter.TotalCount() != SpecialsForGift)
        return;
    // Set before the video is looked for, so a level whose second special finds no video loaded
    // gets no later offer. With counts of 1, 2, 2 and 3, only the first 2 gets this far.
    hadChance = true;
    originatePos = position;
    target = Eliminate::instance().GetLevelBoxRect();
    CheckVideoState();
}

void FreeToolsService::CheckVideoState() {
    // ShowParticle uses the target unchecked and relies on this test for it.
    havePresent = target && GameStart::Instance().AdsService().HasVideo(VideoPage);
    if (!havePresent)
        return;
    AudioServiceExtension::PlayChestCreate();
    Count("2_gameing_videogift_button_imp");
    ShowParticle();
}

void FreeToolsService::ShowParticle() {
    const float bend = Random::Range(0, 100) <= 50 ? 90 : -90;
    const Vec2 end = target->Position();
    // The midpoint of the path, pushed sideways by half its length. From (0, 0) to (4, 0) the
    // turned vector is (0, 4) or (0, -4), which puts the corner at (2, 2) or (2, -2).
    const Vec2 corner = (originatePos + end + Rotated(end - originatePos, bend)) / 2.0f;
    // Under the level box, so that the trail goes with the HUD when the level is closed in mid-flight.
    trail = particleObj.Instantiate();
    trail->SetPosition(originatePos);
    trail->SetParent(target);
    Eliminate::instance().BesierMove(trail, originatePos, corner, end, 4, 1, false, 1, 0,
                                     WhileAlive(this, [this, flying = trail](bool arrived) {
                                         // The callback keeps its own handle to this trail,
                                         // because OnGamestart empties the member and a later
                                         // level may put another trail there. A flight that was
                                         // cut short leaves no gift.
                                         if (!arrived || !flying)
                                             return;
                                         flying->Destroy();
                                         if (target)
                                             ShowGiftPack(*target);
                                     }));
}

void FreeToolsService::ShowGiftPack(Object& levelBox) {
    giftInstance = Load(AssetsDataPathPrefix::Window, "GiftPackage").Instantiate(levelBox);
    giftInstance->SetName("GiftPack");
    giftInstance->Get<GiftPack>()->Init(WhileAlive(this, [this] { OnGiftButtonClick(); }));
}

void FreeToolsService::OnGiftButtonClick() {
    Count("2_gameing_videogift_ad_click");
    GameStart::Instance().AdsService().ShowVideo(VideoPage);
}

void FreeToolsService::VideoWatchCallBack() {
    GameStart::Instance().SetIsWatchLevelBoxVideo(true);
    Count("2_gameing_videogift_ad_imp");
    GiveGift();
    AudioServiceExtension::PlayChestOpen();
}

void FreeToolsService::GiveGift() {
    // The offer ends before the pack is looked up, so it is over even when the pack or the level
    // box is missing and no boosters are placed.
    havePresent = false;
    Remove(giftInstance);
    const auto* pack = GameStart::Instance().PrePropData().GetPack(BoosterPack);
    if (pack && Eliminate::instance().GetLevelBoxRect())
        Eliminate::instance().SetLevelProps({{}, pack->datas, true});
}
