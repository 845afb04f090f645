// One account of the sample account service. Every setter announces the name of what it changed.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class Account {
public:
    Account(std::string username, std::string password, engine::DateTime created)
        : username(std::move(username)), password(std::move(password)), created(created) {}

    const std::string& Username() const { return username; }
    void SetUsername(std::string value) { Change(username, std::move(value), "Username"); }
    // In an account that comes from the repository, this is the salted hash.
    const std::string& Password() const { return password; }
    void SetPassword(std::string value) { Change(password, std::move(value), "Password"); }
    engine::DateTime Created() const { return created; }
    void SetCreated(engine::DateTime value) { Change(created, value, "Created"); }

    engine::Event<std::string_view> PropertyChanged;

private:
    template <class T>
    void Change(T& field, T value, std::string_view name) {
        field = std::move(value);
        PropertyChanged.Raise(name);
    }

    std::string username;
    std::string password;
    engine::DateTime created;
};

} // namespace Tessel::Framework::MatchGame
