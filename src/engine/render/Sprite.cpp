/*
 * Looks up sprites by names of the form "atlas/sprite", reading an atlas from its JSON index when
 * it is first asked for and keeping it from then on. `Find` returns an empty sprite for an unknown
 * name, and `Load` and `FromJson` build on it to report the failure.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {
namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

// A map keeps its entries in place as others are added, so references from `AtlasNamed` stay
// valid.
struct Atlases {
    std::map<std::string, Atlas, std::less<>> byName;
};

Atlas ReadAtlas(std::string_view name) {
    Atlas atlas;
    const std::string path = Format("atlases/{}.json", name);
    // A missing index gives an empty atlas, which is remembered like any other, so the file is not
    // looked for again.
    if (!Assets::Exists(path))
        return atlas;

    const Source index = Assets::ReadJson(path);
    std::vector<std::shared_ptr<Texture>> pages;
    for (const Source& page : index["pages"].Items())
        pages.push_back(Texture::FromFile(page.As<std::string>()));
    const auto pageSizes = index["pageSizes"].As<std::vector<Vec2>>();

    for (const auto& [spriteName, entry] : index["sprites"].Members()) {
        // A negative page turns into a huge number here and so fails the check below.
        const auto page = static_cast<std::size_t>(entry["page"].As<int>());
        if (page >= std::min(pages.size(), pageSizes.size()))
            entry.Fail("there is no such page");
        const auto [x, y, width, height] = entry["rect"].As<std::array<float, 4>>();
        const auto [left, top, right, bottom] = entry["border"].As<std::array<float, 4>>();
        // Pixels become fractions of the page: x 64 and width 32 on a page 256 wide give 0.25 to
        // 0.375.
        const Rect uv{Vec2(x, y) / pageSizes[page], Vec2(x + width, y + height) / pageSizes[page]};
        atlas.emplace(spriteName, Sprite(Format("{}/{}", name, spriteName), pages[page], uv, entry["size"].As<Vec2>(),
                                         {left, top, right, bottom}));
    }
    return atlas;
}

const Atlas& AtlasNamed(std::string_view name) {
    auto& atlases = Global<Atlases>().byName;
    const auto known = atlases.find(name);
    // The atlas is read before anything is stored, so a failed read leaves no entry behind.
    return known != atlases.end() ? known->second : atlases.emplace(name, ReadAtlas(name)).first->second;
}

} // namespace

Sprite::Sprite(std::string fullName, std::shared_ptr<Texture> texture, Rect uv, Vec2 size, Border border)
    : data(std::make_shared<Data>(Data{std::move(fullName), std::move(texture), uv, size, border})) {}

Sprite Sprite::Find(std::string_view fullName) {
    // The first slash divides the name, so "ui/icons/gold" is the sprite "icons/gold" in the atlas
    // "ui".
    const auto slash = fullName.find('/');
    if (slash == std::string_view::npos)
        return {};
    const Atlas& atlas = AtlasNamed(fullName.substr(0, slash));
    const auto sprite = atlas.find(fullName.substr(slash + 1));
    return sprite == atlas.end() ? Sprite() : sprite->second;
}

// Reads all atlases that are not yet loaded. Pages are gathered through their sprites, so one that
// no sprite uses does not appear, and one shared by many appears once.
std::vector<std::shared_ptr<Texture>> Sprite::AllPages() {
    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string& file : Assets::List("atlases"))
        if (const std::filesystem::path path(file); path.extension() == ".json")
            for (const auto& [name, sprite] : AtlasNamed(path.stem().string()))
                if (std::ranges::count(pages, sprite.GetTexture()) == 0)
                    pages.push_back(sprite.GetTexture());
    return pages;
}

Sprite Sprite::Load(std::string_view fullName) {
    if (Sprite sprite = Find(fullName))
        return sprite;
    throw Error("there is no sprite \"{}\"", fullName);
}

Sprite Sprite::FromJson(const Source& source) {
    const std::string name = source.Value().IsNull() ? "" : source.As<std::string>();
    Sprite sprite = Find(name);
    // An empty name passes as an empty sprite, while any other unknown name fails.
    if (!sprite && !name.empty())
        source.Fail(Format("there is no sprite \"{}\"", name));
    return sprite;
}

std::string_view Sprite::Name() const {
    // Without a slash, `npos` plus one wraps to zero and the whole name is returned, as for
    // "rendered". The view points into the sprite's shared data and must not outlive it.
    return FullName().substr(FullName().find('/') + 1);
}

std::string_view Sprite::FullName() const {
    return data ? std::string_view(data->fullName) : std::string_view();
}

const std::shared_ptr<Texture>& Sprite::GetTexture() const {
    // Returning a reference needs a null pointer that outlasts the call.
    static const std::shared_ptr<Texture> none;
    return data ? data->texture : none;
}

} // namespace engine
