// The window service's locator: it loads templates by asset path through the resource service.
#pragma once

#include "engine/mvvm/ViewLocator.h"

namespace Tessel::Framework::MatchGame {

class ResourcesService;

class BundleUIViewLocator : public engine::ViewLocator {
public:
    explicit BundleUIViewLocator(ResourcesService& resources) : resources(resources) {}

protected:
    engine::Handle<engine::Object> Instantiate(const std::string& path) override;
    engine::ProgressTask<engine::Handle<engine::Object>> InstantiateAsync(const std::string& path) override;
    void OnWindowMissing(const std::string& path) override;

private:
    ResourcesService& resources;
};

} // namespace Tessel::Framework::MatchGame
