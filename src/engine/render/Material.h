#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Source;

enum class Shader { Default, Additive, Brighten, Grey, Scroll, Mask };

// How a picture is painted: one of a few shaders, and its values. Copies of a material share those values, so that
// one change shows on every user; `Clone` makes an independent one. An empty material tests false, paints plainly
// and ignores changes.
class Material {
public:
    Material() = default;
    explicit Material(Shader shader);

    // A new material of the shader with that name, such as "UI/ImageGray". Throws when there is none.
    static Material FromShader(std::string_view name);
    // A new material from a file. Throws when it is missing or malformed.
    static Material Load(std::string_view path);
    // As a field: a shader's name, a path, an object or null.
    static Material FromJson(const Source& source);
    Material Clone() const;

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Material&) const = default;

    Shader GetShader() const { return data ? data->shader : Shader::Default; }
    float GetFloat(std::string_view name, float otherwise = 0) const;
    void SetFloat(std::string_view name, float value);
    Vec2 TextureOffset() const { return data ? data->offset : Vec2{}; }
    void SetTextureOffset(Vec2 offset);
    // "_Color".
    Color GetColor() const;
    void SetColor(Color color);
    // "_Mask".
    Sprite MaskTexture() const { return data ? data->mask : Sprite{}; }
    void SetMaskTexture(Sprite mask);

private:
    struct Data {
        Shader shader = Shader::Default;
        std::map<std::string, float, std::less<>> floats;
        Vec2 offset{};
        Color color{0, 0, 0, 0.7f};
        Sprite mask;
    };
    std::shared_ptr<Data> data;
};

} // namespace engine
