// The listeners and the state that both of the map's input modules have.
#pragma once

#include "engine/core/Event.h"
#include "engine/render/Camera.h"
#include "screens/map/input/IMapInputModule.h"

namespace Tessel::Framework::MatchGame::Map {

// Splits the work with its subclasses: the public methods here only store listeners and settings,
// and the subclasses raise the events. Nothing here checks the interactable flag, so a subclass
// has to read it before it raises anything.
class MapInputModuleBase : public engine::Component, public IMapInputModule {
public:
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override { interactable = value; }
    // An override has to call this too, or mapCamera stays empty.
    void SetMapCamera(engine::Camera& camera) override { mapCamera = camera; }
    void AddBeginDragListener(DragListener listener) override { onBeginDragEvent.Subscribe(this, std::move(listener)); }
    void AddOnDragListener(DragListener listener) override { onOnDragEvent.Subscribe(this, std::move(listener)); }
    void AddEndDragListener(DragListener listener) override { onEndDragEvent.Subscribe(this, std::move(listener)); }
    void AddPointerClickListener(ClickListener listener) override { onClickEvent.Subscribe(this, std::move(listener)); }

protected:
    using DragEvent = engine::Event<engine::Vec2>;
    using ClickEvent = engine::Event<engine::Object&>;

    DragEvent onBeginDragEvent;
    DragEvent onOnDragEvent;
    DragEvent onEndDragEvent;
    ClickEvent onClickEvent;
    // Empty until SetMapCamera is called; the subclasses look up what lies under the pointer
    // through it.
    engine::Handle<engine::Camera> mapCamera;
    bool interactable = true;
};

} // namespace Tessel::Framework::MatchGame::Map
