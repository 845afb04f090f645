// One asynchronous load: it runs on a frame after it was started, and keeps itself alive until then. Callbacks added
// before that frame are called in the order pre-execute, progress, result or error, finish.
#pragma once

#include "board/model/resources/IResourcesManager.h"
#include "engine/scene/Routine.h"

namespace EliminateModule {

class ResourceAysncAdpter : public IResourceAysnc, public std::enable_shared_from_this<ResourceAysncAdpter> {
public:
    // Gives the asset, or throws.
    using ResourceProgressTask = std::function<Asset()>;

    explicit ResourceAysncAdpter(ResourceProgressTask progressTask) : progressTask(std::move(progressTask)) {}

    IResourceAysnc& OnPreExecute(std::function<void()> callback) override {
        return Add(preExecute, std::move(callback));
    }
    IResourceAysnc& OnPostExecute(std::function<void(const Asset&)> callback) override {
        return Add(postExecute, std::move(callback));
    }
    IResourceAysnc& OnError(std::function<void(std::exception_ptr)> callback) override {
        return Add(failed, std::move(callback));
    }
    IResourceAysnc& OnFinish(std::function<void()> callback) override { return Add(finished, std::move(callback)); }
    IResourceAysnc& OnProgressUpdate(std::function<void(float)> callback) override {
        return Add(progressed, std::move(callback));
    }
    // The delay is in milliseconds. Only the first start counts.
    IResourceAysnc& Start(float delay = 0) override;

    float Progress() const override { return isDone ? 1.f : 0.f; }
    Asset Result() const override { return result; }
    std::exception_ptr Exception() const override { return exception; }
    bool IsDone() const override { return isDone; }

private:
    template <class Callback>
    IResourceAysnc& Add(std::vector<Callback>& callbacks, Callback callback) {
        if (callback)
            callbacks.push_back(std::move(callback));
        return *this;
    }
    static engine::Routine RunAfter(float seconds, std::shared_ptr<ResourceAysncAdpter> self);
    void Run();

    ResourceProgressTask progressTask;
    std::vector<std::function<void()>> preExecute;
    std::vector<std::function<void(const Asset&)>> postExecute;
    std::vector<std::function<void(std::exception_ptr)>> failed;
    std::vector<std::function<void()>> finished;
    std::vector<std::function<void(float)>> progressed;
    bool isStarted = false;
    bool isDone = false;
    Asset result;
    std::exception_ptr exception;
};

} // namespace EliminateModule
