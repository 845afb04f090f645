/*
 * Maps item kinds to layers as their templates state them, with fallbacks for kinds that have no
 * template. `ReadItemLayers` first takes the kinds that pass `HasItemTemplate`, then adds the
 * letter blocks, the offered kinds and `Random`. The content must be mounted before the call.
 */
#include "tools/editor/ItemLayers.h"

#include "board/model/level/EliminateItemData.h"
#include "engine/scene/Template.h"
#include "tools/editor/EliminateLevelEditorLogicer.h"

namespace EliminateModule {

namespace {

using Kind = EliminateItemType;

engine::Template TemplateOf(Kind kind) {
    return engine::Template::Find(EliminateItemData::GetItemAssetPath(kind));
}

} // namespace

bool HasItemTemplate(Kind kind) {
    const engine::Template found = TemplateOf(kind);
    return found && found.Description().Has("EliminateItem");
}

ItemLayers ReadItemLayers() {
    ItemLayers layers;
    for (const Kind kind : engine::EnumValues<Kind>()) {
        if (!HasItemTemplate(kind))
            continue;
        const engine::Source item = TemplateOf(kind).Description()["EliminateItem"];
        layers[kind] = item.Has("layer") ? item["layer"].As<EliminateLayer>() : EliminateLayer::Middle;
    }

    // What can stand in an edited cell without having a template of its own.
    for (const auto& [block, size] : EliminateLevelEditorLogicer::letterSizeMap)
        layers[block] = layers.contains(Kind::Letter) ? layers[Kind::Letter] : EliminateLayer::Down3;
    // This must follow the letter blocks. Without a `Letter` template it gives `Letter` itself
    // `Middle`, which the blocks would then copy instead of falling back to `Down3`. `try_emplace`
    // keeps the layers already found.
    for (const Kind kind : EliminateLevelEditorLogicer::normalItemTypes)
        layers.try_emplace(kind, EliminateLayer::Middle);
    layers.try_emplace(Kind::Random, EliminateLayer::Middle);
    return layers;
}

} // namespace EliminateModule
