/*
 * Plays the host's side of a call in OnCall: the call is written down, then it throws, takes a
 * prepared answer or runs the built-in script, which may post purchase and ad events. The script
 * reads the public settings at call time, so a test can change them between two calls. CallsOf,
 * EventsOf and TimesCounted search what was written down.
 */
#include "support/game/ScriptedHost.h"

#include "economy/sdk/OrvelAdData.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Tessel::Framework::MatchGame::test {

namespace {

// Its texts as they are, purchase tokens and all.
std::string Quoted(const BridgeHost::Call& call) {
    std::vector<std::string> texts;
    for (const engine::HostValue& argument : call.arguments)
        if (const auto* text = std::get_if<std::string>(&argument))
            texts.push_back(*text);
    return engine::Join(texts, ", ");
}

} // namespace

engine::HostValue ScriptedHost::OnCall(const Call& call) {
    // Written down before anything can throw or answer, so CallsOf finds failed calls too.
    calls.push_back(engine::Format("{}.{}", call.target, call.ToString()));
    const std::string_view method = call.method;
    if (failing.contains(method) || failing.contains(call.ToString()))
        throw engine::Error("{} can't take {}", method, Quoted(call)); // as careless as a real host may be
    // A prepared answer ends the call here: no event, token or purchase follows, even for "Pay".
    if (const auto answer = answers.find(method); answer != answers.end())
        return answer->second;
    if (method == "HasVideo")
        return video != Video::None;
    if (method == "HasInterstitial")
        return interstitial != Interstitial::None;
    if (method == "HasNative")
        return false;

    // These three names differ by one letter or its case, and each fills its own record.
    if (method == "trackEvents") {
        events.emplace_back(call.Text(0), call.Text(1));
    } else if (method == "trackEvent") {
        tokens.push_back(call.Text(0));
    } else if (method == "TrackEvent") {
        statistics.push_back(call.Text(0));
    } else if (method == "Pay" && store != Store::Silent) {
        PostPurchase(call.Text(0), "1", store == Store::Succeeds);
    } else if (method == "ShowVideo" && (video == Video::Watched || video == Video::Skipped)) {
        PlayVideo(call.Text(0), video == Video::Watched);
    } else if (method == "ShowInterstitial" && interstitial != Interstitial::Silent) {
        PostAdEvent(OrvelAdData::TYPE_INTERSTITIAL, call.Text(0), OrvelAdData::EVENT_ON_AD_SHOW);
        if (interstitial == Interstitial::ShownAndClosed)
            PostAdEvent(OrvelAdData::TYPE_INTERSTITIAL, call.Text(0), OrvelAdData::EVENT_ON_AD_CLOSED);
    }
    return {};
}

void ScriptedHost::PlayVideo(const std::string& page, bool watched) {
    PostAdEvent(OrvelAdData::TYPE_VIDEO, page, OrvelAdData::EVENT_ON_AD_SHOW);
    if (watched)
        PostAdEvent(OrvelAdData::TYPE_VIDEO, page, OrvelAdData::EVENT_ON_REWARDED);
    PostAdEvent(OrvelAdData::TYPE_VIDEO, page, OrvelAdData::EVENT_ON_AD_CLOSED);
}

ScriptedHost::Texts ScriptedHost::CallsOf(std::string_view method) const {
    Texts found;
    for (const std::string& call : calls) {
        // Searching back from the first parenthesis keeps dots inside arguments out of it:
        // a.b.Pay("x.y") gives Pay("x.y").
        const std::string tail = call.substr(call.rfind('.', call.find('(')) + 1);
        // The parenthesis in the prefix makes the whole name count, so "trackEvent" doesn't find
        // trackEvents.
        if (tail.starts_with(engine::Format("{}(", method)))
            found.push_back(tail);
    }
    return found;
}

ScriptedHost::Texts ScriptedHost::EventsOf(std::string_view key) const {
    Texts found;
    for (const auto& [eventKey, parameters] : events)
        if (eventKey == key)
            found.push_back(parameters);
    return found;
}

int ScriptedHost::TimesCounted(std::string_view token) const {
    return static_cast<int>(std::ranges::count(tokens, token));
}

// Settings, failures and prepared answers stay, so the script goes on as before.
void ScriptedHost::Forget() {
    calls.clear();
    events.clear();
    tokens.clear();
    statistics.clear();
}

} // namespace Tessel::Framework::MatchGame::test
