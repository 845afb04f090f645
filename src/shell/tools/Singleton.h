// A class with one instance per run, made at its first use and ended by SingletonMgr. Main thread only.
#pragma once

#include "engine/core/Global.h"

#include <memory>
#include <vector>

namespace PublicTools_Kelvast {

class SingletonBase {
public:
    virtual ~SingletonBase() = default;
    virtual void Initialize() { initialized = true; }
    virtual void UnInitialize() { initialized = false; }
    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

// Owns the singletons of the run, in the order of their creation.
struct SingletonList {
    std::vector<std::shared_ptr<SingletonBase>> singletons;
};

template <class T>
class Singleton : public SingletonBase {
public:
    static T& instance() {
        std::shared_ptr<T>& current = engine::Global<Slot>().instance;
        if (!current) {
            current = std::make_shared<T>();
            engine::Global<SingletonList>().singletons.push_back(current);
            current->Initialize();
        }
        return *current;
    }

    // The next access makes a new one.
    void UnInitialize() override {
        SingletonBase::UnInitialize();
        if (std::shared_ptr<T>& current = engine::Global<Slot>().instance; current.get() == this)
            current.reset();
    }

private:
    struct Slot {
        std::shared_ptr<T> instance;
    };
};

} // namespace PublicTools_Kelvast
