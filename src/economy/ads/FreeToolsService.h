#pragma once

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Template.h"

namespace EliminateModule {
struct EliminateSyntheticCounter;
}

// The in-level video gift. When the player makes the second special piece of a level, a trail flies from it to the
// HUD and leaves a gift there; watching its video puts random boosters on the board. At most once a level.
class FreeToolsService : public engine::Tracked {
public:
    void Init();
    void OnGamestart();
    void OnSpecialCreate(const EliminateModule::EliminateSyntheticCounter& counter, engine::Vec2 position);
    // A gift is on offer and not yet taken.
    bool HavePresent() const { return havePresent; }

private:
    void CheckVideoState();
    void ShowParticle();
    void ShowGiftPack(engine::Object& levelBox);
    void OnGiftButtonClick();
    void VideoWatchCallBack();
    void GiveGift();

    bool havePresent = false;
    bool hadChance = false; // the count stands still once the level has ended, so it may read 2 again
    engine::Handle<engine::Object> target;
    engine::Vec2 originatePos{0, 0};
    engine::Template particleObj;
    engine::Handle<engine::Object> trail;
    engine::Handle<engine::Object> giftInstance;
};
