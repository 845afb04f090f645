/*
 * Keeps one SingletonMgr registered in a global handle and ends the singletons when that one is
 * destroyed. OnAttach either registers the new component or destroys its object as a duplicate.
 */
#include "shell/tools/SingletonMgr.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "shell/tools/Singleton.h"

namespace PublicTools_Kelvast {

using namespace engine;

ENGINE_COMPONENT(SingletonMgr);

namespace {

// Singletons that revive one another while they end would otherwise never let the game close.
constexpr std::size_t LastDisposedIndex = 10'000;

Handle<SingletonMgr>& Registered() {
    return Global<Handle<SingletonMgr>>();
}

} // namespace

SingletonMgr& SingletonMgr::instance() {
    // Relies on OnAttach having filled the handle by the time Add returns.
    if (!Registered())
        Object::Create("SingletonMgr")->Add<SingletonMgr>();
    return *Registered();
}

void SingletonMgr::OnAttach() {
    if (Registered())
        Owner().DestroyNow();
    else
        Registered() = this;
}

void SingletonMgr::OnDestroy() {
    // A duplicate that OnAttach destroys also comes through here and must not end the singletons.
    if (Registered() == this)
        DisposeSingleton();
}

void SingletonMgr::DisposeSingleton() {
    auto& singletons = Global<SingletonList>().singletons;
    // Ending a singleton may create others, which are appended to this list. An index and a fresh
    // size check survive that growth; iterators would not.
    for (std::size_t index = 0; index < singletons.size(); ++index) {
        singletons[index]->UnInitialize();
        if (index == LastDisposedIndex) {
            Log::Error("单例在释放时互相引用导致死循环，在处理之前建议重新开始游戏");
            break;
        }
    }
    singletons.clear();
}

} // namespace PublicTools_Kelvast
