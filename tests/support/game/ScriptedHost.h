#pragma once

#include "app/host/BridgeHost.h"

#include <map>
#include <set>

namespace Tessel::Framework::MatchGame::test {

// A host that writes down every call and answers as the test has set it up. For late, repeated or malformed answers,
// have it stay silent and post them by hand.
class ScriptedHost : public BridgeHost {
public:
    enum class Video { None, Watched, Skipped, Silent };
    enum class Interstitial { None, ShownAndClosed, Shown, Silent };
    enum class Store { Succeeds, Fails, Silent };
    using Texts = std::vector<std::string>;

    ScriptedHost() : BridgeHost("script") {}

    // Shown, rewarded if watched, closed.
    void PlayVideo(const std::string& page, bool watched = true);

    // The calls of one method, written like `Pay("coins")`.
    Texts CallsOf(std::string_view method) const;
    // The JSON parameters of the analytics events with this key.
    Texts EventsOf(std::string_view key) const;
    int TimesCounted(std::string_view token) const;
    void Forget();

    Video video = Video::Watched;
    Interstitial interstitial = Interstitial::None;
    Store store = Store::Succeeds;
    // Classes, and the fields that hold the activity and the ad invoker, that this host lacks.
    std::set<std::string, std::less<>> missing;
    // Calls that throw, by method ("trackEvent") or as CallsOf writes them (`trackEvent("2_all_iap_pay")`).
    std::set<std::string, std::less<>> failing;
    // Answers given by method in place of the script's own, so that a question may get a text, or nothing.
    std::map<std::string, engine::HostValue, std::less<>> answers;

    // Every call, as "target.method(arguments)"; the analytics events; the attribution tokens; the statistics reports.
    Texts calls;
    std::vector<std::pair<std::string, std::string>> events;
    Texts tokens;
    Texts statistics;

private:
    engine::HostValue OnCall(const Call& call) override;
    bool Offers(std::string_view name) const override { return !missing.contains(name); }
};

} // namespace Tessel::Framework::MatchGame::test
