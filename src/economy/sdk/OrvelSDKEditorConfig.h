#pragma once

#include "engine/scene/Component.h"

namespace Tessel::Framework::SDK {

// A scene's own switch for whether videos are available, for trying things out without a host.
class OrvelSDKEditorConfig : public engine::Component {
public:
    // The first one in the scene; empty when there is none.
    static engine::Handle<OrvelSDKEditorConfig> Instance();
    bool HasVideo() const { return hasVideo; }
    void Describe(engine::Fields& fields) override;

private:
    void OnAttach() override;

    bool hasVideo = false;
};

} // namespace Tessel::Framework::SDK
