// The pictures that other tables name by number.
#pragma once

#include "engine/render/Sprite.h"
#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct SpriteRow {
    int ID = 0;
    std::string Path;
    mutable engine::Sprite Sprite; // loaded at its first use

    int Key() const { return ID; }
    void Describe(engine::Fields& f) {
        f.Required("ID", ID);
        f.Required("Path", Path);
    }
};

class SpriteData : public ConfigureDataBase<SpriteRow> {
public:
    static constexpr std::string_view Name = "SpriteData";

    // Empty for an id without a row, or a row without a picture.
    engine::Sprite GetSprite(int id) const {
        const SpriteRow* row = GetItem(id);
        if (row && !row->Sprite)
            row->Sprite = engine::Sprite::Find(row->Path);
        return row ? row->Sprite : engine::Sprite();
    }
};

} // namespace Tessel::Framework::MatchGame
