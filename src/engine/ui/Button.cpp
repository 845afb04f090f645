#include "engine/ui/Button.h"

namespace engine {

ENGINE_COMPONENT(Button);

} // namespace engine
