/*
 * Flattens the scene into one painting order and paints it for each camera. The constructor walks
 * the objects with `Gather`, which builds a tree of entries and collects the masks, and `Arrange`
 * then sorts that tree into `drawables`. `Paint` and `PaintView` only read the two lists, which
 * hold plain pointers, so a stage must not be used after a component it found is gone.
 */
#include "engine/render/Stage.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

namespace engine {

// A drawable, or a sorting group with its members.
struct Stage::Entry {
    std::pair<int, int> key;
    // Null marks a group.
    Drawable* drawable;
    std::vector<Entry> members;
};

Stage::Stage() {
    std::vector<Entry> entries;
    for (const Handle<Object>& root : Global<Scene>().Roots())
        Gather(*root, false, entries);
    Arrange(entries);
}

void Stage::Gather(const Object& object, bool inCanvas, std::vector<Entry>& entries) {
    if (!object.IsActive())
        return;
    // Entries from here on come from this object and its descendants, so a sorting group can take
    // them all.
    const std::size_t first = entries.size();
    const Sorted* group = nullptr;
    bool isCanvas = false;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component* component = &object.ComponentAt(i);
        if (auto* drawable = dynamic_cast<Drawable*>(component)) {
            // Counts even when the drawable isn't running, so descendants without their own
            // sorting stay out then too.
            isCanvas = isCanvas || drawable->PaintsDescendants();
            if (drawable->IsRunning() && (!inCanvas || drawable->OwnSorting()))
                entries.push_back({drawable->SortingKey(), drawable, {}});
        } else if (!component->IsRunning()) {
            continue;
        } else if (const auto* found = dynamic_cast<const SortingGroup*>(component)) {
            group = found;
        } else if (const auto* mask = dynamic_cast<const SpriteMask*>(component); mask && mask->GetSprite()) {
            // `PaintView` reads the sprite's texture without a test, so masks without a sprite are
            // left out here.
            masks.push_back(mask);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        Gather(object.Child(i), inCanvas || isCanvas, entries);

    if (group) {
        std::vector<Entry> members(std::move_iterator(entries.begin() + first), std::move_iterator(entries.end()));
        entries.resize(first);
        entries.push_back({group->SortingKey(), nullptr, std::move(members)});
    }
}

void Stage::Arrange(std::vector<Entry>& entries) {
    // Equal keys keep the order of the hierarchy. A group sorts as one: with key (0, 1) it paints
    // whole before a drawable at (0, 2), even if a member has (5, 0).
    std::ranges::stable_sort(entries, {}, &Entry::key);
    for (Entry& entry : entries) {
        if (entry.drawable)
            drawables.push_back(entry.drawable);
        else
            Arrange(entry.members);
    }
}

void Stage::Paint(DrawList& list, float resolution) const {
    list.Clear({0, 0, 0, 1});
    for (const Camera* camera : Camera::All()) {
        if (camera->TargetTexture())
            continue;
        // A colour with alpha 0.3 still clears as opaque; with 0 it doesn't clear.
        if (const auto& color = camera->ClearColor(); color && color->a > 0)
            list.Clear(color->WithAlpha(1));
        PaintView(list, *camera, camera->WorldToScreen(), resolution);
    }
    Painter painter(list, {}, resolution);
    for (Drawable* drawable : drawables)
        if (drawable->IsOverlay())
            LogExceptions([&] { drawable->Paint(painter); });
}

void Stage::PaintView(DrawList& list, const Camera& camera, const Affine& worldToScreen, float resolution) const {
    Region masked;
    for (const SpriteMask* mask : masks) {
        if (!camera.SeesLayer(mask->Owner().Layer()))
            continue;
        const Sprite& sprite = mask->GetSprite();
        const Affine toScreen = worldToScreen * mask->Owner().LocalToWorld();
        const Rect local = CentredRect(sprite.WorldSize());
        const Region& coverage = sprite.GetTexture()->Coverage(sprite.Uv(), mask->AlphaCutoff());
        // Only two opposite corners are transformed, so a turned mask keeps its sides upright.
        masked.Add(coverage.Placed({toScreen.Point(local.min), toScreen.Point(local.max)}));
    }

    Painter painter(list, worldToScreen, resolution);
    painter.SetSpriteMasks(std::move(masked));
    // Each drawable is guarded by itself, so one that throws doesn't stop the rest.
    for (Drawable* drawable : drawables)
        if (!drawable->IsOverlay() && drawable->IsSeenBy(camera))
            LogExceptions([&] { drawable->Paint(painter); });
}

} // namespace engine
