// The locator that view-models can fetch as a service. It finds templates by their plain name below "templates/",
// and gives nothing, without an error, for a name that it doesn't find.
#pragma once

#include "engine/mvvm/ViewLocator.h"

namespace Tessel::Framework::MatchGame {

class ViewLocator1 : public engine::ViewLocator {
public:
    // Cuts a name before its first dot.
    static std::string Normalize(const std::string& name) { return name.substr(0, name.find('.')); }
};

class ResourcesViewLocator1 : public ViewLocator1 {
protected:
    engine::Handle<engine::Object> Instantiate(const std::string& name) override;
    // Fails when there is no such template.
    engine::ProgressTask<engine::Handle<engine::Object>> InstantiateAsync(const std::string& name) override;
};

} // namespace Tessel::Framework::MatchGame
