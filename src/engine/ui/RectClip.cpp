#include "engine/ui/RectClip.h"

namespace engine {

ENGINE_COMPONENT(RectClip);

} // namespace engine
