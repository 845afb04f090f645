// Beside a Text: keeps it showing one text of the language table, in whatever language is current.
#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::MatchGame {

class LocalText : public engine::Component {
public:
    int Id() const { return id; }
    void SetId(int value);
    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    int id = 0;
};

} // namespace Tessel::Framework::MatchGame
