// The virtual folders of the meta game's assets; content/mounts.json maps them to the built content.
#pragma once

#include <string>
#include <string_view>

namespace Tessel::Framework::MatchGame::AssetsDataPathPrefix {

inline constexpr std::string_view Window = "Assets/ZentrovaProj/AssetsData/UI/";
inline constexpr std::string_view Data = "Assets/ZentrovaProj/AssetsData/Data/";
inline constexpr std::string_view Audio = "Assets/ZentrovaProj/AssetsData/Audio/";
inline constexpr std::string_view Map = "Assets/ZentrovaProj/AssetsData/Map/";
inline constexpr std::string_view Template = "Assets/ZentrovaProj/AssetsData/Templates/";

// The path of the template `name` in one of the folders above.
inline std::string TemplatePath(std::string_view folder, std::string_view name) {
    return std::string(folder).append(name).append(".json");
}

} // namespace Tessel::Framework::MatchGame::AssetsDataPathPrefix
