#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Cuts its object's children off at its rectangle, for painting and for the pointer.
class RectClip : public Component {};

} // namespace engine
