// Owns one service of each type and finds it by that type. Services end in the reverse order of their registration, so
// each may use the earlier ones for as long as it lives.
#pragma once

#include "engine/core/Error.h"

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Tessel::Framework::MatchGame {

class ServiceContainer {
public:
    ServiceContainer() = default;
    ServiceContainer(const ServiceContainer&) = delete;
    ServiceContainer& operator=(const ServiceContainer&) = delete;
    ~ServiceContainer() { Clear(); }

    void Clear() {
        for (; !order.empty(); order.pop_back())
            services.extract(order.back());
    }

    // Makes a `T` and files it under `As`.
    template <class T, class As = T, class... Args>
    As& Register(Args&&... args) {
        const std::shared_ptr<As> service = std::make_shared<T>(std::forward<Args>(args)...);
        services[typeid(As)] = service;
        order.emplace_back(typeid(As));
        return *service;
    }

    template <class T>
    T* Find() const {
        const auto found = services.find(typeid(T));
        return found == services.end() ? nullptr : static_cast<T*>(found->second.get());
    }

    template <class T>
    T& Resolve() const {
        if (T* service = Find<T>())
            return *service;
        throw engine::Error("The service {} is not running.", typeid(T).name());
    }

    template <class T>
    T& ResolveOrMake() {
        T* service = Find<T>();
        return service ? *service : Register<T>();
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services;
    std::vector<std::type_index> order;
};

} // namespace Tessel::Framework::MatchGame
