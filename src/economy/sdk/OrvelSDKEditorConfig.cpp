/*
 * Lets the first component that attaches register itself as the shared instance that Instance
 * hands out.
 */
#include "economy/sdk/OrvelSDKEditorConfig.h"

#include "engine/core/Fields.h"
#include "engine/core/Global.h"

using namespace engine;

namespace Tessel::Framework::SDK {

ENGINE_COMPONENT(OrvelSDKEditorConfig);

Handle<OrvelSDKEditorConfig> OrvelSDKEditorConfig::Instance() {
    return Global<Handle<OrvelSDKEditorConfig>>();
}

void OrvelSDKEditorConfig::Describe(Fields& fields) {
    fields("hasVideo", hasVideo);
}

void OrvelSDKEditorConfig::OnAttach() {
    // A later component leaves the handle alone as long as it still refers to one.
    if (!Instance())
        Global<Handle<OrvelSDKEditorConfig>>() = this;
}

} // namespace Tessel::Framework::SDK
