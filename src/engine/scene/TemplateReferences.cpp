// How a handle in a template finds what it names.
#include "engine/core/Format.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

namespace engine {

namespace {

// The objects at `path` from `scope`, or from any of its descendants.
void CollectAt(const Object& scope, std::string_view path, std::vector<Handle<Object>>& found) {
    if (const auto object = scope.Find(path))
        found.push_back(object);
    for (int i = 0; i < scope.ChildCount(); ++i)
        CollectAt(scope.Child(i), path, found);
}

Handle<Object> FindNearest(const Source& source, Handle<Object> scope, std::string_view path) {
    for (; scope; scope = scope->Parent()) {
        if (const auto direct = scope->Find(path))
            return direct;
        std::vector<Handle<Object>> found;
        CollectAt(*scope, path, found);
        if (found.size() > 1)
            source.Fail(Format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
        if (!found.empty())
            return found.front();
    }
    return nullptr;
}

Handle<Object> FindReferenced(const Source& source, std::string_view path) {
    Handle<Object> scope = source.Holder();
    if (path == ".")
        return scope;
    if (path.starts_with("./"))
        path.remove_prefix(2);
    for (; scope && path.starts_with("../"); path.remove_prefix(3))
        scope = scope->Parent();
    if (path == "..")
        return scope ? scope->Parent() : nullptr;
    return FindNearest(source, scope, path);
}

} // namespace

Tracked& detail::ReadReference(const Source& source, bool (*fits)(Tracked&), const std::type_info& type) {
    const auto path = source.As<std::string>();
    const Handle<Object> object = FindReferenced(source, path);
    if (!object)
        source.Fail(Format("there is no object \"{}\"", path));
    if (fits(*object))
        return *object;
    for (int i = 0; i < object->ComponentCount(); ++i)
        if (fits(object->ComponentAt(i)))
            return object->ComponentAt(i);
    source.Fail(Format("\"{}\" has no {}", path, TypeName(type)));
}

} // namespace engine
