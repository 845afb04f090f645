/*
 * Shows start-up progress as the fill of an image and plays the opening and closing clips. It
 * leaves in two steps: OnFinshed only starts the closing clip, and the clip's message then reaches
 * Close through Answer, which destroys the object.
 */
#include "shell/loading/LaunchLoadingWindow.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/scene/Message.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"

namespace Tessel::Framework::MatchGame {

ENGINE_COMPONENT(LaunchLoadingWindow);

void LaunchLoadingWindow::Describe(engine::Fields& f) {
    f.Required("fillImage1", fillImage1);
}

void LaunchLoadingWindow::Answer(engine::Message& m) {
    m.On("Close", this, &LaunchLoadingWindow::Close);
}

void LaunchLoadingWindow::OnAttach() {
    // Anchors at opposite corners with a zero size delta make it fill its parent at any screen
    // size.
    Owner().SetAnchors({0, 0}, {1, 1});
    Owner().SetAnchoredPosition({0, 0});
    Owner().SetSizeDelta({0, 0});
}

void LaunchLoadingWindow::OnStart() {
    Play("Open");
    OnProgress(0);
}

void LaunchLoadingWindow::OnProgress(float process) {
    fillImage1->SetFillAmount(process);
}

void LaunchLoadingWindow::OnFinshed() {
    OnProgress(1);
    Play("Close");
}

void LaunchLoadingWindow::Close() {
    Owner().Destroy();
}

void LaunchLoadingWindow::Play(std::string_view state) {
    Owner().Get<engine::Animator>()->Play(state);
}

} // namespace Tessel::Framework::MatchGame
