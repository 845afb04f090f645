#pragma once

#include "economy/sdk/HostReporter.h"

#include <string>
#include <vector>

namespace Tessel::Framework::SDK::Orvel {

// Where the structured analytics events go.
class OVDataAgent {
public:
    virtual ~OVDataAgent() = default;
    virtual void setCustomShopEventPages(const std::vector<std::string>& customShopPages) = 0;
    virtual void setLogSwitch(bool enable) { enableLog = enable; }
    virtual void trackEvent(const std::string& key, const std::string& mapString) = 0;

    // An event's parameters as they may be logged: without the value of its purchase token.
    static std::string Masked(const std::string& mapString);

protected:
    void LogEvent(const std::string& key, const std::string& mapString) const;

    bool enableLog = false;
};

// Passes everything to the host's agent, if it has one.
class AndroidOVDataAgent : public OVDataAgent {
public:
    AndroidOVDataAgent();
    void setCustomShopEventPages(const std::vector<std::string>& customShopPages) override;
    void setLogSwitch(bool enable) override;
    void trackEvent(const std::string& key, const std::string& mapString) override;

private:
    HostReporter invoker;
};

// Only logs, and only while its switch is on.
class DefaultOVDataAgent : public OVDataAgent {
public:
    void setCustomShopEventPages(const std::vector<std::string>& customShopPages) override;
    void trackEvent(const std::string& key, const std::string& mapString) override { LogEvent(key, mapString); }
};

} // namespace Tessel::Framework::SDK::Orvel
