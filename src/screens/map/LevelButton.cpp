/*
 * Draws a map button from the level record it is given and plays its tap animation. Setting the
 * data redraws everything at once; nothing watches the record, so a later change in it shows only
 * after the next SetData. The record is borrowed and has to outlive its use here.
 */
#include "screens/map/LevelButton.h"

#include "economy/progress/PassLevelInfo.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "screens/map/IDataSource.h"
#include "shell/prefs/PresistentObject.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(LevelButton);

namespace {

constexpr Color Rgb(float r, float g, float b) {
    return {r / 255, g / 255, b / 255, 1};
}

constexpr Color HardOutline = Rgb(107, 18, 167);
constexpr Color NormalOutline = Rgb(2, 146, 36);
constexpr Color CurrentOutline = Rgb(6, 159, 201);
constexpr Color LockedOutline = Rgb(71, 71, 71);

} // namespace

void LevelButton::Describe(Fields& f) {
    f.Required("text", text);
    f.Required("spriteRenderer", spriteRenderer);
    f.Required("startRoot", startRoot);
    f("stars", stars);
    f("normalIcon", normalIcon);
    f("currentIcon", currentIcon);
    f("hardIcon", hardIcon);
    f("disableIcon", disableIcon);
}

void LevelButton::OnClick() {
    Log::Debug("Level button {} clicked", Level());
    if (const auto animator = Owner().Get<Animator>())
        animator->SetTrigger("tap");
}

Vec2 LevelButton::Position() const {
    return Owner().Position();
}

int LevelButton::Level() const {
    return levelInfo ? levelInfo->Level : -1;
}

void LevelButton::SetData(const LevelButtonInfo* data) {
    levelInfo = data;
    UpdateButtonState();
}

void LevelButton::UpdateButtonState() {
    // False without data too, so the code after the early return can use levelInfo unchecked.
    const bool reached = levelInfo && levelInfo->Level <= levelInfo->PlayerLevel;
    text->Owner().SetActive(levelInfo != nullptr);
    // Without data this writes "-1", but the text's object is already hidden.
    text->SetText(std::to_string(Level()));
    startRoot->SetActive(reached);
    if (!reached) {
        SetLook(disableIcon, LockedOutline);
        // The stars keep their old state here, hidden along with their parent.
        return;
    }

    // Hard is tested first, so a hard level keeps that look even while it is the player's current
    // one.
    if (levelInfo->Type == 1)
        SetLook(hardIcon, HardOutline);
    else if (levelInfo->Level == levelInfo->PlayerLevel)
        SetLook(currentIcon, CurrentOutline);
    else
        SetLook(normalIcon, NormalOutline);

    // Two stars earned out of three light the first two; no saved record counts as none.
    const int earned = levelInfo->StarsPo ? levelInfo->StarsPo->Get().stars : 0;
    for (int i = 0; i < std::ssize(stars); ++i)
        stars[i]->SetActive(i < earned);
}

void LevelButton::SetLook(const Sprite& icon, Color outline) {
    spriteRenderer->SetSprite(icon);
    text->Look().outlineColor = outline;
}

} // namespace Tessel::Framework::MatchGame::Map
