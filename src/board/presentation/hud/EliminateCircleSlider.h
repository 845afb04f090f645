#pragma once

#include "board/presentation/EliminateSlider.h"

namespace EliminateModule {

// A progress ring, with a point that rides on the end of the filled part. It starts at the bottom and runs clockwise.
class EliminateCircleSlider : public EliminateSlider {
public:
    void Describe(engine::Fields& f) override;

    engine::Handle<engine::Object> Point() const { return point; }

private:
    void OnAttach() override;
    void PlacePoint(float shown) const;

    float radius = 1;
    engine::Handle<engine::Object> center;
    engine::Handle<engine::Object> point;
};

} // namespace EliminateModule
