// A handle that binds one save key to one typed value. It keeps no copy: every read and write goes to the store.
#pragma once

#include "engine/core/Log.h"
#include "shell/prefs/PlayerPrefService.h"

#include <string>

namespace Tessel::Framework::MatchGame {

class IPresistentObject {
public:
    virtual ~IPresistentObject() = default;
};

template <class T>
class PresistentObjectBase : public IPresistentObject {
public:
    PresistentObjectBase(PlayerPrefService& playerPrefService, std::string saveKey)
        : saveKey(std::move(saveKey)), playerPrefService(playerPrefService) {}

    // With an empty key nothing is read or written.
    T Get() const { return HasKey() ? InternalGet() : T{}; }
    void Set(const T& value) {
        if (HasKey())
            InternalSet(value);
    }

protected:
    virtual T InternalGet() const = 0;
    virtual void InternalSet(const T& value) = 0;

    std::string saveKey;
    PlayerPrefService& playerPrefService;

private:
    bool HasKey() const {
        if (saveKey.empty())
            engine::Log::Warning("Fail to presistent object，because save key is null or emtpy!");
        return !saveKey.empty();
    }
};

class PresistentInt : public PresistentObjectBase<int> {
public:
    using PresistentObjectBase::PresistentObjectBase;
    void Add(int increment) { Set(Get() + increment); }

private:
    int InternalGet() const override { return playerPrefService.GetInt(saveKey); }
    void InternalSet(const int& value) override { playerPrefService.SetInt(saveKey, value); }
};

class PresistentBool : public PresistentObjectBase<bool> {
public:
    using PresistentObjectBase::PresistentObjectBase;

private:
    bool InternalGet() const override { return playerPrefService.GetBool(saveKey); }
    void InternalSet(const bool& value) override { playerPrefService.SetBool(saveKey, value); }
};

// For whatever PlayerPrefService::GetObject can read: a date and time, or a record.
template <class T>
class PresistentObject : public PresistentObjectBase<T> {
public:
    using PresistentObjectBase<T>::PresistentObjectBase;

private:
    T InternalGet() const override { return this->playerPrefService.template GetObject<T>(this->saveKey); }
    void InternalSet(const T& value) override { this->playerPrefService.SetObject(this->saveKey, value); }
};

} // namespace Tessel::Framework::MatchGame
