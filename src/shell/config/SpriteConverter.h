// Turns a text into the picture filed under it, for bindings whose view-model knows pictures only by name.
#pragma once

#include "engine/core/Error.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>

namespace Tessel::Framework::MatchGame {

class SpriteConverter {
public:
    explicit SpriteConverter(std::map<std::string, engine::Sprite> sprites) : sprites(std::move(sprites)) {}

    engine::Sprite Convert(const std::string& key) const {
        const auto found = sprites.find(key);
        return found == sprites.end() ? engine::Sprite() : found->second;
    }
    std::string ConvertBack(const engine::Sprite&) const { throw engine::Error("SpriteConverter works one way only."); }

private:
    std::map<std::string, engine::Sprite> sprites;
};

} // namespace Tessel::Framework::MatchGame
