#pragma once

#include "board/model/items/ICollection.h"
#include "engine/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace EliminateModule {

// One collectible. Once collected or hidden it stays on its piece, unseen, until the pooled piece bears it again.
class EliminateCollection : public engine::Component, public ICollection {
public:
    void Describe(engine::Fields& fields) override;

    void AttachTo(ItemHandle piece) override;
    void Born() override;
    void Hide() override { Show(false); }
    void Destroy() override;
    void SetManager(ManagerHandle value) override { manager = value; }
    bool IsActive() const override { return isActive; }

private:
    void OnAttach() override;
    void Show(bool isShown);

    engine::Handle<engine::SpriteRenderer> icon;
    // By default the template's name followed by "_destroy".
    std::string destroyEffectName;
    ManagerHandle manager;
    bool isActive = false;
};

} // namespace EliminateModule
