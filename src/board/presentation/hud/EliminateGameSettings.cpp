/*
 * Opens and closes the settings menu and passes its switches on to the manager. `Initialize` must
 * come before any click, since the handlers use the manager unchecked. `OnSettingsClick` is the
 * one place that flips `isShow`, and it pairs each opening's interaction lock with an unlock on
 * closing. The menu object stays active while it closes, until the animation's message switches it
 * off.
 */
#include "board/presentation/hud/EliminateGameSettings.h"

#include "board/play/EliminateManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateGameSettings);

void EliminateGameSettings::Describe(Fields& f) {
    f.Required("animator", animator);
    f.Required("settingsGo", settingsGo);
    f.Required("button_sound", button_sound);
    f.Required("button_music", button_music);
    f.Required("button_pause", button_pause);
    f.Required("button_bg", button_bg);
    f.Required("soundIcon", soundIcon);
    f.Required("musicIcon", musicIcon);
    f("soundSprite", soundSprite);
    f("muteSoundSprite", muteSoundSprite);
    f("musicSprite", musicSprite);
    f("muteMusicSprite", muteMusicSprite);
}

void EliminateGameSettings::Answer(Message& m) {
    m.On("OnCloseAnimationEnd", this, &EliminateGameSettings::OnCloseAnimationEnd);
}

void EliminateGameSettings::OnAttach() {
    button_music->clicked.Subscribe(this, &EliminateGameSettings::OnMusicClicked);
    button_sound->clicked.Subscribe(this, &EliminateGameSettings::OnSoundClicked);
    button_pause->clicked.Subscribe(this, &EliminateGameSettings::OnPauseClicked);
    button_bg->clicked.Subscribe(this, &EliminateGameSettings::OnBackgroundClicked);
}

void EliminateGameSettings::Initialize(ManagerHandle driver) {
    manager = driver;
    isShow = false;
    // The icons are read from the manager's mute flags, so a stored setting shows from the start.
    ShowSwitches();
    settingsGo->SetActive(false);
}

void EliminateGameSettings::ShowSwitches() {
    soundIcon->SetSprite(manager->MuteSound() ? muteSoundSprite : soundSprite);
    musicIcon->SetSprite(manager->MuteMusic() ? muteMusicSprite : musicSprite);
}

void EliminateGameSettings::PlayButtonClick(Vec2 position) {
    manager->PlaySound(EliminateSoundType::ButtonClicked, position);
}

void EliminateGameSettings::OnSettingsClick() {
    isShow = !isShow;
    // Needed for opening; on closing, the object has to stay active so that the "Close" state can
    // play.
    settingsGo->SetActive(true);
    animator->CrossFade(isShow ? "Open" : "Close", 0);
    // The board reads the touch itself, and would take the tap that closes the menu for a move.
    if (isShow)
        manager->LockInteractionCount();
    else
        manager->UnLockInteractionCount();
}

// Bound by name in `Answer`. It hides only the object, because `isShow` and the lock were already
// settled when closing began.
void EliminateGameSettings::OnCloseAnimationEnd() {
    settingsGo->SetActive(false);
}

void EliminateGameSettings::OnMusicClicked() {
    // The flag is flipped first, because `ShowSwitches` reads it back to choose the icon. The
    // click sound is requested last, after the new setting is in place. `OnSoundClicked` keeps the
    // same order.
    manager->SetMuteMusic(!manager->MuteMusic());
    manager->SetMusic();
    ShowSwitches();
    PlayButtonClick(button_music->Owner().Position());
}

void EliminateGameSettings::OnSoundClicked() {
    manager->SetMuteSound(!manager->MuteSound());
    manager->SetSound();
    ShowSwitches();
    PlayButtonClick(button_sound->Owner().Position());
}

void EliminateGameSettings::OnPauseClicked() {
    PlayButtonClick(button_pause->Owner().Position());
    // The click is heard in any case, but the rest is dropped while the menu is closed or closing,
    // during a tutorial, and once the game is won or lost.
    if (!isShow || manager->ShouldTutoral() || manager->IsGameWin() || manager->IsGameLose())
        return;
    // Closing first gives back the menu's interaction lock before the manager handles the back
    // button.
    OnSettingsClick();
    manager->BackButtonClicked();
}

void EliminateGameSettings::OnBackgroundClicked() {
    // The background can still be tapped during the closing animation; without this check, a
    // second tap would open the menu again and take another lock.
    if (!isShow)
        return;
    OnSettingsClick();
    PlayButtonClick(button_bg->Owner().Position());
}

} // namespace EliminateModule
