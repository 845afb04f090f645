/*
 * Names a mask's sprite and alpha cut-off as its fields.
 */
#include "engine/render/SpriteMask.h"

namespace engine {

void SpriteMask::Describe(Fields& fields) {
    fields("sprite", sprite);
    fields("alphaCutoff", alphaCutoff);
}

ENGINE_COMPONENT(SpriteMask);

} // namespace engine
