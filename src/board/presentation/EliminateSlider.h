#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace EliminateModule {

// A progress bar drawn by a filled image. Its value runs from 0 to 1, and may glide to a new one.
class EliminateSlider : public engine::Component {
public:
    float Value() const { return value; }
    // An equal value does nothing.
    virtual void SetValue(float newValue);
    // Takes about fifty frames whatever the distance; a new call starts from wherever the bar is.
    void SetValueWithAnimation(float target);
    void AddValueChangedListener(const engine::Tracked* owner, std::function<void(float)> listener) {
        onValueChanged.Subscribe(owner, std::move(listener));
    }

    // "background", "fill", "value", and "min" and "max": the fill amounts at 0 and at 1.
    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;

    engine::Handle<engine::Image> background;
    engine::Handle<engine::Image> fill;

private:
    engine::Routine Move(float from, float to);
    void ShowValue();

    float value = 0;
    float min = 0;
    float max = 1;
    engine::Event<float> onValueChanged;
    engine::RoutineHandle move;
};

} // namespace EliminateModule
