/*
 * Builds materials from shader names, JSON objects and files, and reads or writes the values that
 * copies of a material share. `FromJson` decides which of these a field holds, while one table
 * resolves shader names and one reader handles objects and files alike. An empty material has no
 * shared values, so the accessors check for them first.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"

namespace engine {
namespace {

std::optional<Shader> FindShader(std::string_view name) {
    static constexpr std::pair<std::string_view, Shader> Shaders[] = {
        {"default", Shader::Default}, {"additive", Shader::Additive}, {"brighten", Shader::Brighten},
        {"grey", Shader::Grey},       {"UI/ImageGray", Shader::Grey}, {"scroll", Shader::Scroll},
        {"mask", Shader::Mask}};
    for (const auto& [known, shader] : Shaders)
        if (known == name)
            return shader;
    return std::nullopt;
}

// The shader must be known before the material exists, so it is read ahead of the loop, which then
// passes over it. Any other name with a leading underscore is stored as a float, whether or not
// the shader uses it; a name without one fails.
Material ReadMaterial(const Source& source) {
    const auto shader = FindShader(source["shader"].As<std::string>());
    if (!shader)
        source["shader"].Fail("there is no such shader");
    Material material(*shader);
    for (const auto& [name, value] : source.Members()) {
        if (name == "_Color")
            material.SetColor(value.As<Color>());
        else if (name == "_Mask")
            material.SetMaskTexture(value.As<Sprite>());
        else if (name.starts_with('_'))
            material.SetFloat(name, value.As<float>());
        else if (name != "shader")
            value.Fail("unknown field");
    }
    return material;
}

} // namespace

Material::Material(Shader shader) : data(std::make_shared<Data>()) {
    data->shader = shader;
}

Material Material::FromShader(std::string_view name) {
    if (const auto shader = FindShader(name))
        return Material(*shader);
    throw Error("there is no shader \"{}\"", name);
}

Material Material::Load(std::string_view path) {
    return ReadMaterial(Assets::ReadJson(path));
}

Material Material::FromJson(const Source& source) {
    if (source.Value().IsNull())
        return {};
    if (!source.Value().IsString())
        return ReadMaterial(source);
    // Shader names win over paths: a file called "additive" could not be reached from here.
    const std::string& name = source.Value().AsString();
    if (const auto shader = FindShader(name))
        return Material(*shader);
    if (!Assets::Exists(name))
        source.Fail(Format("there is no shader or material \"{}\"", name));
    return Load(name);
}

// Copies the values into a block of their own. The clone of an empty material is empty too.
Material Material::Clone() const {
    Material copy;
    if (data)
        copy.data = std::make_shared<Data>(*data);
    return copy;
}

float Material::GetFloat(std::string_view name, float otherwise) const {
    if (!data)
        return otherwise;
    const auto found = data->floats.find(name);
    return found == data->floats.end() ? otherwise : found->second;
}

void Material::SetFloat(std::string_view name, float value) {
    if (data)
        data->floats.insert_or_assign(std::string(name), value);
}

void Material::SetTextureOffset(Vec2 offset) {
    if (data)
        data->offset = offset;
}

Color Material::GetColor() const {
    return data ? data->color : Color{};
}

void Material::SetColor(Color color) {
    if (data)
        data->color = color;
}

void Material::SetMaskTexture(Sprite mask) {
    if (data)
        data->mask = std::move(mask);
}

} // namespace engine
