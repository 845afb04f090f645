#pragma once

#include "engine/scene/Component.h"
#include "shell/tools/EventCenterSimple.h"

namespace PublicTools_Kelvast {

// For a developer scene: logs every event of one kind.
class Listener : public engine::Component {
public:
    void Describe(engine::Fields& f) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Message(const void* sender, const EventArgs* args);

    EventTypeDefine m_EventTypeDefine = EventTypeDefine::BuyGold;
};

} // namespace PublicTools_Kelvast
