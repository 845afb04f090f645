/*
 * Loads a template through the resource service, either in one call or over several frames, and
 * hands out an inactive copy. Both ways end in CopyOf, which stores the template in the copy's
 * window so that MatchGameWindowBase::DoDismiss can release it.
 */
#include "shell/windows/BundleUIViewLocator.h"

#include "shell/resources/ResourcesService.h"
#include "shell/windows/MatchGameWindowBase.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

using LoadTask = ProgressTask<Handle<Object>>;

Handle<Object> CopyOf(Template viewTemplate) {
    if (!viewTemplate)
        return nullptr;
    // The copy stays inactive so that its window knows its template before it is first shown.
    const Handle<Object> copy = viewTemplate.InstantiateInactive();
    if (const auto window = copy->Get<MatchGameWindowBase>())
        window->SetAssetRequest(viewTemplate);
    return copy;
}

Routine AwaitCopy(LoadTask task, ResourcesService::Request request) {
    while (!request->IsDone()) {
        task.SetProgress(request->Progress());
        co_await NextFrame();
    }
    // A failed load leaves the routine here as an exception, so the task is not marked as
    // succeeded with a null object.
    if (request->Exception())
        std::rethrow_exception(request->Exception());
    task.Succeed(CopyOf(EliminateModule::AssetAs<Template>(request->Result())));
}

} // namespace

Handle<Object> BundleUIViewLocator::Instantiate(const std::string& path) {
    return CopyOf(resources.LoadAsset<Template>(path));
}

LoadTask BundleUIViewLocator::InstantiateAsync(const std::string& path) {
    return LoadTask::Start(&AwaitCopy, resources.LoadAssetAysnc<Template>(path));
}

void BundleUIViewLocator::OnWindowMissing(const std::string& path) {
    throw Error("无法加载window[{}]", path);
}

} // namespace Tessel::Framework::MatchGame
