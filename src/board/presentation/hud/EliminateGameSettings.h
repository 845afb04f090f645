/*
 * Declares a HUD component that EliminateGamingUI drives: the HUD first hands over the manager
 * through Initialize and then passes each click on its settings button to OnSettingsClick.
 */
#pragma once

#include "board/model/BoardHandles.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
// Forward declarations are enough here, since the class holds these types only through handles.
class Animator;
class Button;
class Image;
} // namespace engine

namespace EliminateModule {

// The little menu behind the HUD's settings button: music, sound and pause.
class EliminateGameSettings : public engine::Component {
public:
    void Describe(engine::Fields& f) override;
    void Answer(engine::Message& m) override;

    // Called by the HUD's InitializeGameSettings, which has to run after InitialTargets, because
    // the manager passed on here is stored there.
    void Initialize(ManagerHandle driver);
    // Opens or closes it.
    void OnSettingsClick();
    void PlayButtonClick(engine::Vec2 position);
    void OnCloseAnimationEnd();

private:
    void OnAttach() override;
    void OnMusicClicked();
    void OnSoundClicked();
    void OnPauseClicked();
    void OnBackgroundClicked();
    void ShowSwitches();

    engine::Handle<engine::Animator> animator;
    ObjectHandle settingsGo;
    engine::Handle<engine::Button> button_sound, button_music, button_pause, button_bg;
    engine::Handle<engine::Image> soundIcon;
    engine::Handle<engine::Image> musicIcon;
    engine::Sprite soundSprite;
    engine::Sprite muteSoundSprite;
    engine::Sprite musicSprite;
    engine::Sprite muteMusicSprite;
    ManagerHandle manager;
    bool isShow = false;
};

} // namespace EliminateModule
