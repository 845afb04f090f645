#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class Camera;
class Object;
} // namespace engine

namespace EliminateModule::EliminateUtility {

engine::Handle<engine::Object> NewSceneObject(std::string name, engine::Handle<engine::Object> parent);

// The centre of a cell, from the root of the cells.
engine::Vec2 GetGridPosition(int h, int w);

// Half the height of the board's view: a screen taller than 9:16 sees more, so that the board keeps its width.
float GetAdaptiveCameraSize(engine::Vec2 screenSize = engine::ScreenSize);

// An object with a sprite mask that covers the view, and is opaque where the board is.
engine::Handle<engine::Object> CreateGridsMask(engine::Handle<engine::Object> parent,
                                               engine::Handle<engine::Camera> maskCamera, std::string name);

// A dark picture of the screen, with holes wherever something stands on the tutorial's mask layer.
engine::Sprite CreateTutoralMask(engine::Camera& maskCamera);

} // namespace EliminateModule::EliminateUtility
