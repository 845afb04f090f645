/*
 * Instantiates a sound's template under a common root and lets the copy destroy itself at its end.
 * Sound effects load their template within the call, while music loads in a routine that waits
 * across frames. Both share one template cache, keyed by path. Wanted music is tracked apart from
 * loading music, so a stop during a load withdraws the wish while the load runs on and still fills
 * the cache.
 */
#include "shell/audio/AudioService.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "shell/AssetsDataPathPrefix.h"
#include "shell/audio/AudioObject.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/resources/ResourcesService.h"
#include "shell/tools/SingletonMgr.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

namespace {

void LogError(const std::string& name, std::string_view message) {
    Log::Error("====>{}AudioObject[{}]", message, name);
}

} // namespace

AudioService::AudioService(ResourcesService& resourcesService, PlayerPrefService& playerPrefService)
    : playerPrefService(playerPrefService), resourcesService(resourcesService), audioRoot(Object::Create("AudiosRoot")),
      musicAble(playerPrefService.GetBool("Music")), audioAble(playerPrefService.GetBool("Audio")) {}

void AudioService::SetMusicAble(bool value) {
    if (std::exchange(musicAble, value) != value)
        playerPrefService.SetBool("Music", value);
}

void AudioService::SetAudioAble(bool value) {
    if (std::exchange(audioAble, value) != value)
        playerPrefService.SetBool("Audio", value);
}

std::string AudioService::NormalizeName(const std::string& name) {
    return AssetsDataPathPrefix::TemplatePath(AssetsDataPathPrefix::Audio, name);
}

void AudioService::PlayAudio(const std::string& audioName) {
    if (!audioAble)
        return;
    const std::string path = NormalizeName(audioName);
    Play(GetAudioObject(path), path);
}

void AudioService::PlayMusic(const std::string& audioName) {
    if (!musicAble)
        return;
    const std::string path = NormalizeName(audioName);
    // Suppose a track is requested, stopped while it loads, then requested again: the name enters
    // awaitedMusic anew, but the path is still in loadingMusicSet, so no second routine starts and
    // the first one plays it. Without the stop, the second request is logged and dropped.
    if (audioAssetMaps.contains(path))
        StartMusic(audioAssetMaps[path], path);
    else if (!awaitedMusic.insert(audioName).second)
        LogError(path, "正在加载中。。。请勿重复加载");
    else if (loadingMusicSet.insert(path).second)
        PublicTools_Kelvast::SingletonMgr::instance().StartRoutine(LoadAndPlayMusic(audioName));
}

void AudioService::StopMusic() {
    StopMusic([](std::string_view) { return true; });
}

void AudioService::StopMusic(const std::function<bool(std::string_view)>& predicate) {
    std::erase_if(awaitedMusic, predicate);
    // Stopped music never completes, so it is removed here.
    for (const Handle<AudioObject>& music : playingMusicList) {
        // A handle is empty once its music has finished and been destroyed, hence the test before
        // use.
        if (music && predicate(music->Owner().Name())) {
            music->Stop();
            music->Owner().DestroyNow();
        }
    }
    std::erase_if(playingMusicList, [](const auto& music) { return !music; });
}

Template AudioService::GetAudioObject(const std::string& path) {
    if (const auto cached = audioAssetMaps.find(path); cached != audioAssetMaps.end())
        return cached->second;
    const auto loaded = resourcesService.LoadAsset<Template>(path);
    Keep(path, loaded);
    return loaded;
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine AudioService::LoadAndPlayMusic(std::string audioName) {
    // The service may be destroyed during the wait, so this handle is checked before a member is
    // touched again.
    const Handle<AudioService> self = this;
    const std::string path = NormalizeName(audioName);
    const auto request = resourcesService.LoadAssetAysnc<Template>(path);
    while (!request->IsDone())
        co_await NextFrame();
    if (!self)
        co_return;

    const auto loaded = EliminateModule::AssetAs<Template>(request->Result());
    loadingMusicSet.erase(path);
    Keep(path, loaded);
    // The erase stands first so that the name is removed even with music off; otherwise a later
    // request would count as a duplicate.
    if (awaitedMusic.erase(audioName) > 0 && musicAble)
        StartMusic(loaded, path);
}

void AudioService::Keep(const std::string& path, Template audioTemplate) {
    if (audioTemplate)
        audioAssetMaps[path] = audioTemplate;
    else
        LogError(path, "找不到");
}

void AudioService::StartMusic(Template audioTemplate, const std::string& path) {
    // Finished music destroys itself without leaving the list, so stale handles are swept out
    // here.
    std::erase_if(playingMusicList, [](const auto& music) { return !music; });
    if (const Handle<AudioObject> music = Play(audioTemplate, path))
        playingMusicList.push_back(music);
}

Handle<AudioObject> AudioService::Play(Template audioTemplate, const std::string& path) {
    // The root is gone while the application closes its last windows.
    if (!audioTemplate || !audioRoot)
        return nullptr;
    const auto player = audioTemplate.Instantiate(audioRoot)->Get<AudioObject>();
    if (player)
        player->Play(1).OnCompleted([](AudioObject& finished) { finished.Owner().Destroy(); });
    else
        LogError(path, "缺少AudioObject组件");
    return player;
}

} // namespace Tessel::Framework::MatchGame
