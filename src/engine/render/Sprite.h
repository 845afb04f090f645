#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Source;
class Texture;

// The widths of the parts of a nine-slice picture that do not stretch.
struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// A picture: a part of a texture with a nominal size in pixels, centred on its object. It is a cheap value. An empty
// sprite tests false.
class Sprite {
public:
    static constexpr float PixelsPerUnit = 100;

    Sprite() = default;
    // `uv` is the part of the texture, from 0 to 1 with y down.
    Sprite(std::string fullName, std::shared_ptr<Texture> texture, Rect uv, Vec2 size, Border border = {});

    // The sprite "<atlas>/<name>". Throws when there is none.
    static Sprite Load(std::string_view fullName);
    // As `Load`, but empty when there is none.
    static Sprite Find(std::string_view fullName);
    // The textures of all atlases.
    static std::vector<std::shared_ptr<Texture>> AllPages();
    // As a field: a name. "" and null are the empty sprite.
    static Sprite FromJson(const Source& source);

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;

    // The name without the atlas.
    std::string_view Name() const;
    std::string_view FullName() const;
    // In pixels; zero when empty.
    Vec2 Size() const { return data ? data->size : Vec2{}; }
    Vec2 WorldSize() const { return Size() / PixelsPerUnit; }
    Border Borders() const { return data ? data->border : Border{}; }
    Rect Uv() const { return data ? data->uv : Rect{}; }
    const std::shared_ptr<Texture>& GetTexture() const;

private:
    struct Data {
        std::string fullName;
        std::shared_ptr<Texture> texture;
        Rect uv;
        Vec2 size;
        Border border;
    };
    std::shared_ptr<const Data> data;
};

} // namespace engine
