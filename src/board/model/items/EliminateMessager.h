#pragma once

#include "board/model/BoardHandles.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
}

namespace EliminateModule {

class EliminateCoverUI;
class EliminateGamingUI;
class EliminateParticle;

NAMED_ENUM(MessagerType, Default, Virus);

// Sits beside an animator and passes the events of its clips on to the item, HUD, overlay or effect that it belongs
// to. An event whose receiver is not bound does nothing.
class EliminateMessager : public engine::Component {
public:
    using MessageType = MessagerType;

    // "messageType", "coverUI" and "particle".
    void Describe(engine::Fields& fields) override;
    void Answer(engine::Message& message) override;

    void SetItem(ItemHandle value) { item = value; }
    void SetGameUI(engine::Handle<EliminateGamingUI> value);
    void SetManager(ManagerHandle value) { manager = value; }

private:
    void OnVirusShowAnimDone();

    MessageType messageType = MessageType::Default;
    engine::Handle<engine::Animator> animator;
    ItemHandle item;
    engine::Handle<EliminateGamingUI> gameUI;
    engine::Handle<EliminateCoverUI> coverUI;
    engine::Handle<EliminateParticle> particle;
    ManagerHandle manager;
};

} // namespace EliminateModule
