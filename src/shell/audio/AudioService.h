// Plays the music and the sounds outside the board, and owns the two stored switches. Every playing sound is a copy of
// its template, which is removed when it has played. AudioServiceExtension.h names the game's sounds.
#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Template.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Tessel::Framework::MatchGame {

class AudioObject;
class PlayerPrefService;
class ResourcesService;

class AudioService : public engine::Tracked {
public:
    AudioService(ResourcesService& resourcesService, PlayerPrefService& playerPrefService);

    bool MusicAble() const { return musicAble; }
    void SetMusicAble(bool value);
    bool AudioAble() const { return audioAble; }
    void SetAudioAble(bool value);

    // Music starts once its template has loaded, unless music was stopped or switched off in the meantime.
    void PlayMusic(const std::string& audioName);
    void PlayAudio(const std::string& audioName);
    void StopMusic();
    // The predicate is given the name of each music that is playing or about to.
    void StopMusic(const std::function<bool(std::string_view)>& predicate);

    engine::Handle<engine::Object> AudioRoot() const { return audioRoot; }
    static std::string NormalizeName(const std::string& name);

private:
    engine::Template GetAudioObject(const std::string& path);
    engine::Routine LoadAndPlayMusic(std::string audioName);
    void Keep(const std::string& path, engine::Template audioTemplate);
    void StartMusic(engine::Template audioTemplate, const std::string& path);
    engine::Handle<AudioObject> Play(engine::Template audioTemplate, const std::string& path);

    PlayerPrefService& playerPrefService;
    ResourcesService& resourcesService;
    std::map<std::string, engine::Template> audioAssetMaps;
    std::set<std::string> loadingMusicSet;
    std::set<std::string> awaitedMusic; // the names of loading music that is still wanted
    std::vector<engine::Handle<AudioObject>> playingMusicList;
    engine::Handle<engine::Object> audioRoot;
    bool musicAble;
    bool audioAble;
};

} // namespace Tessel::Framework::MatchGame
