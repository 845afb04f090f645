/*
 * Makes inactive copies of templates by their normalized names, at once or after a wait of 0.03
 * seconds.
 */
#include "shell/windows/ResourcesViewLocator1.h"

#include "engine/scene/Template.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

using LoadTask = ProgressTask<Handle<Object>>;

// The name is taken by value because the routine still needs it after the wait, when the caller's
// string may be gone.
Routine InstantiateLater(LoadTask task, std::string name) {
    co_await Seconds(0.03f);
    task.Succeed(Template::Load(name).InstantiateInactive());
}

} // namespace

Handle<Object> ResourcesViewLocator1::Instantiate(const std::string& name) {
    const Template found = Template::Find(Normalize(name));
    return found ? found.InstantiateInactive() : nullptr;
}

LoadTask ResourcesViewLocator1::InstantiateAsync(const std::string& name) {
    return LoadTask::Start(&InstantiateLater, Normalize(name));
}

} // namespace Tessel::Framework::MatchGame
