/*
 * Builds a live object tree from a JSON description in phases. `Fill` creates all objects and
 * components and notes the components in two orders; `Build` then reads their fields, joins the
 * tree to its parent, attaches the components and lets them run. Because the phases are separate,
 * a field can refer to a component that is described later, and no component of the copy runs
 * before the attaching is over.
 */
#include "engine/scene/TemplateBuilder.h"

#include "engine/core/Error.h"

namespace engine {

namespace {

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
    // Made on first use, so components can register during static initialisation, whatever the
    // order of the files.
    static std::map<std::string, ComponentFactory, std::less<>> factories;
    return factories;
}

struct NamedAnchor {
    std::string_view name;
    Rect fractions;
};

// Corners are minimum, then maximum, with y = 1 at the top. Equal corners make a point; "fill-top"
// spans x from 0 to 1 at y = 1, so only the width follows the parent.
constexpr NamedAnchor NamedAnchors[] = {
    {"center", {{.5f, .5f}, {.5f, .5f}}}, {"top", {{.5f, 1}, {.5f, 1}}},     {"bottom", {{.5f, 0}, {.5f, 0}}},
    {"left", {{0, .5f}, {0, .5f}}},       {"right", {{1, .5f}, {1, .5f}}},   {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},      {"bottom-left", {{0, 0}, {0, 0}}}, {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", {{0, 0}, {1, 1}}},           {"fill-top", {{0, 1}, {1, 1}}},    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},      {"fill-right", {{1, 0}, {1, 1}}},  {"fill-x", {{0, .5f}, {1, .5f}}},
    {"fill-y", {{.5f, 0}, {.5f, 1}}},
};

// Takes a name, four numbers or a single point: [0, 0.5, 1, 0.5] equals "fill-x", and [0, 1]
// equals "top-left".
Rect ReadFractions(const Source& source) {
    if (source.Value().IsString()) {
        for (const NamedAnchor& anchor : NamedAnchors)
            if (anchor.name == source.Value().AsString())
                return anchor.fractions;
        source.Fail(Format("unknown place {}", source.Value().Dump()));
    }
    if (source.Value().Items().size() == 4) {
        const auto [minX, minY, maxX, maxY] = source.As<std::array<float, 4>>();
        return {{minX, minY}, {maxX, maxY}};
    }
    return {source.As<Vec2>(), source.As<Vec2>()};
}

void ReadProperty(Object& object, std::string_view key, const Source& value) {
    if (key == "active") {
        object.SetActive(value.As<bool>());
    } else if (key == "layer") {
        object.SetLayer(value.As<int>());
        if (object.Layer() < 0 || object.Layer() > 31)
            value.Fail("layers are 0 to 31");
    } else if (key == "position") {
        object.SetAnchoredPosition(value.As<Vec2>());
    } else if (key == "rotation") {
        object.SetLocalRotation(value.As<float>());
    } else if (key == "scale") {
        object.SetLocalScale(value.As<Vec2>());
    } else if (key == "size") {
        // This is the size delta: under "fill", [-40, -40] makes the object 40 smaller than its
        // parent each way.
        object.SetSizeDelta(value.As<Vec2>());
    } else if (key == "anchor") {
        const Rect anchors = ReadFractions(value);
        object.SetAnchors(anchors.min, anchors.max);
    } else if (key == "pivot") {
        // A pivot is one point, so a spanning place counts as its middle: "fill" gives (0.5, 0.5).
        object.SetPivot(ReadFractions(value).Center());
    } else {
        value.Fail("unknown key");
    }
}

// Keys of one JSON object should differ, so twins carry a mark: "Shadow" and "Shadow#2" both give
// "Shadow".
std::string_view WithoutTwinMark(std::string_view name) {
    return name.substr(0, name.find('#'));
}

} // namespace

// The result lets a call initialise a variable at namespace scope.
bool RegisterComponent(std::string_view name, ComponentFactory factory) {
    if (!Factories().emplace(name, factory).second)
        throw Error("two components are called {}", name);
    return true;
}

Handle<Object> TemplateBuilder::Build(const Source& description, std::string_view name, Handle<Object> parent,
                                      bool mayBeActive) {
    // Apart from its parent until it is read, so that references can't reach out of the copy.
    const Handle<Object> root = Object::Create(std::string(name));
    // Set before `Fill`, so that a "layer" in the description wins over the parent's.
    root->SetLayer(parent ? parent->Layer() : 0);
    try {
        Fill(*root, description);
        for (const auto& [component, source] : parentsFirst) {
            Fields fields(source);
            fields("enabled", component->enabled);
            component->Describe(fields);
            // Must follow `Describe`: until then the component's own keys have not been asked for.
            fields.RejectUnknown();
        }
    } catch (...) {
        root->DestroyNow();
        throw;
    }
    // Done before attaching and running, so it overrides an "active" of true in the description in
    // time.
    if (!mayBeActive)
        root->SetActive(false);
    if (parent)
        root->SetParent(parent, Keep::Local);

    for (const auto& component : childrenFirst)
        if (component)
            component->Attach();
    for (const Made& made : parentsFirst)
        if (made.component)
            made.component->UpdateRunning();
    return root;
}

void TemplateBuilder::Fill(Object& object, const Source& description) {
    for (const auto& [key, value] : description.Members()) {
        if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z')
            AddComponent(object, WithoutTwinMark(key), value);
        else if (key != "children")
            ReadProperty(object, key, value);
    }
    // Children come after the object's own keys, wherever "children" stands, which keeps
    // `parentsFirst` in order. For a root with A and a child with B, it holds A, B, while
    // `childrenFirst`, filled after the recursion, holds B, A.
    if (description.Has("children"))
        for (const auto& [name, child] : description["children"].Members())
            Fill(*Object::Create(std::string(WithoutTwinMark(name)), object), child);
    for (int i = 0; i < object.ComponentCount(); ++i)
        childrenFirst.emplace_back(object.ComponentAt(i));
}

void TemplateBuilder::AddComponent(Object& object, std::string_view type, const Source& fields) {
    const auto factory = Factories().find(type);
    if (factory == Factories().end())
        fields.Fail("unknown component");
    // Only adds the component and notes its fields; `Build` reads them once the whole tree exists.
    parentsFirst.push_back({object.Adopt(factory->second()), fields.HeldBy(object)});
}

} // namespace engine
