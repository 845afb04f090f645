#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace Tessel::Framework::MatchGame {

// A question that the desktop host puts over the game. The game stands still until it is answered, as it does on a
// phone. One with "seconds" says yes by itself when they have passed; the back key says no.
class HostDialog : public engine::Component {
public:
    using Answered = std::function<void(bool yes)>;

    // `name` is a template in "templates/host/".
    static engine::Handle<HostDialog> Open(std::string_view name, Answered onAnswered);
    void ShowProduct(int spriteId, std::string name, std::string price);

    void Describe(engine::Fields& fields) override;

private:
    void OnAttach() override;
    void OnFrame(float dt) override;
    void OnClick(bool yes);
    void Close(bool yes);

    engine::Handle<engine::Button> yesButton, noButton;
    engine::Handle<engine::Image> picture, progress;
    engine::Handle<engine::Text> nameText, priceText;
    float seconds = 0;

    float age = 0;
    Answered onAnswered;
};

} // namespace Tessel::Framework::MatchGame
