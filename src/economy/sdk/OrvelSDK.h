#pragma once

#include "economy/sdk/HostReporter.h"
#include "engine/core/Math.h"

#include <string>

namespace Tessel::Framework::SDK::Orvel {

// The operations of the publisher's advertising SDK. This base is the silent one: it has nothing and shows nothing.
class OrvelSDK {
public:
    virtual ~OrvelSDK() = default;

    virtual bool HasVideo(const std::string& /*page*/) { return false; }
    virtual void ShowVideo(const std::string& /*page*/) {}
    virtual bool HasInterstitial(const std::string& /*page*/) { return false; }
    virtual void ShowInterstitial(const std::string& /*page*/) {}
    virtual void HideInterstitial() {}
    virtual bool HasNative(const std::string& /*page*/) { return false; }
    virtual void ShowNative(const engine::Rect& /*screenRect*/, const std::string& /*page*/) {}
    virtual void ShowBanner(int /*gravity*/) {}
    virtual void HideBanner() {}
    virtual void SetLevel(int /*level*/) {}
    virtual void SetHomeShowInterstitial(bool /*isShow*/) {}
    virtual void ShowExit() {}
};

using IOrvelSDK = OrvelSDK;

// Passes every operation to the method of the same name on the host's ad invoker. Without one, it is as silent as its
// base: the game goes on without ads. A call that fails is dropped, and a question that fails is a no.
class AndroidOrvelSDK : public OrvelSDK {
public:
    AndroidOrvelSDK();

    bool HasVideo(const std::string& page) override { return Ask("HasVideo", page); }
    void ShowVideo(const std::string& page) override { Tell("ShowVideo", {page}); }
    bool HasInterstitial(const std::string& page) override { return Ask("HasInterstitial", page); }
    void ShowInterstitial(const std::string& page) override { Tell("ShowInterstitial", {page}); }
    void HideInterstitial() override { Tell("HideInterstitial"); }
    bool HasNative(const std::string& page) override { return Ask("HasNative", page); }
    void ShowNative(const engine::Rect& screenRect, const std::string& page) override;
    void ShowBanner(int gravity) override { Tell("ShowBanner", {gravity}); }
    void HideBanner() override { Tell("HideBanner"); }
    void SetLevel(int level) override { Tell("SetLevel", {level}); }
    void SetHomeShowInterstitial(bool isShow) override { Tell("SetHomeShowInterstitial", {isShow}); }
    void ShowExit() override { Tell("ShowExit"); }

private:
    bool Ask(std::string_view method, const std::string& page) { return invoker.Ask(method, {page}); }
    void Tell(std::string_view method, const std::vector<engine::HostValue>& arguments = {}) {
        invoker.Report(method, arguments);
    }

    HostReporter invoker;
};

// Asks another SDK about videos, but only while the SDK is switched on. It supports nothing else.
class OrvelSDKProxy : public OrvelSDK {
public:
    explicit OrvelSDKProxy(IOrvelSDK& wrapped) : wrapped(wrapped) {}

    bool HasVideo(const std::string& page) override;
    void ShowVideo(const std::string&) override { Refuse(); }
    bool HasInterstitial(const std::string&) override { Refuse(); }
    void ShowInterstitial(const std::string&) override { Refuse(); }
    void HideInterstitial() override { Refuse(); }
    bool HasNative(const std::string&) override { Refuse(); }
    void ShowNative(const engine::Rect&, const std::string&) override { Refuse(); }
    void ShowBanner(int) override { Refuse(); }
    void HideBanner() override { Refuse(); }
    void SetLevel(int) override { Refuse(); }
    void SetHomeShowInterstitial(bool) override { Refuse(); }
    void ShowExit() override { Refuse(); }

private:
    [[noreturn]] static void Refuse();

    IOrvelSDK& wrapped;
};

} // namespace Tessel::Framework::SDK::Orvel
