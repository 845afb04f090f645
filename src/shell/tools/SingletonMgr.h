// A component that is always there: it hosts the routines of services and of delayed calls that have no running host
// of their own, and ends the singletons when the run ends.
#pragma once

#include "engine/scene/Component.h"

namespace PublicTools_Kelvast {

class SingletonMgr : public engine::Component {
public:
    // Made at its first use.
    static SingletonMgr& instance();
    static void DisposeSingleton();

private:
    void OnAttach() override;
    void OnDestroy() override;
};

} // namespace PublicTools_Kelvast
