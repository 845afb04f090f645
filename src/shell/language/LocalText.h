#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::MatchGame {

/// Keeps the `Text` on its object at the text "id" in the current language: for labels that no view-model changes.
class LocalText : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Required("id", id); }

private:
    void OnEnable() override;
    void Refresh();

    int id = 0;
};

} // namespace Tessel::Framework::MatchGame
