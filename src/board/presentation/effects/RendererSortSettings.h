#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace EliminateModule {

// Puts the drawable on its object back to a fixed place in the painting order whenever it is enabled.
class RendererSortSettings : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnAttach() override { Apply(); }
    void OnEnable() override { Apply(); }
    void Apply() const;

    int m_SortingOrder = 0;
    std::string m_SortingLayer = "Default";
};

} // namespace EliminateModule
