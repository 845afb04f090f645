/*
 * Turns a path into a shared, fully expanded document and hands out pointers to it. `Find` reads
 * each file on first use and answers from the cache afterwards; `Load` and `FromJson` add their
 * own errors to it. Instantiating passes the document to a new `TemplateBuilder`.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateExpansion.h"

#include <deque>

namespace engine {

namespace {

struct LoadedTemplates {
    // A deque, because adding at its end leaves the other documents where they are, and templates
    // point at them.
    std::deque<Document> documents;
    // By file, and by every path that has been asked for.
    std::map<std::string, const Document*, std::less<>> byPath;
};

} // namespace

Template Template::Load(std::string_view path) {
    const Template found = Find(path);
    if (!found)
        throw Error("there is no template \"{}\"", path);
    return found;
}

Template Template::Find(std::string_view path) {
    LoadedTemplates& loaded = Global<LoadedTemplates>();
    if (const auto known = loaded.byPath.find(path); known != loaded.byPath.end())
        return Template(known->second);

    const std::string file = FindTemplateFile(path);
    if (file.empty())
        return {};
    // Two spellings of one file share a document, so their templates compare equal. A file that
    // fails to expand is not recorded.
    if (!loaded.byPath.contains(file)) {
        loaded.documents.push_back(ExpandTemplate(Assets::ReadJson(file)));
        loaded.byPath.emplace(file, &loaded.documents.back());
    }
    return Template(loaded.byPath[std::string(path)] = loaded.byPath.at(file));
}

// Not entered in `byPath`, so `Find` can't return it, and parsing the same text twice gives
// unequal templates.
Template Template::Parse(std::string_view name, std::string_view text) {
    const Document written = Document::Parse(std::string(name), text);
    return Template(&Global<LoadedTemplates>().documents.emplace_back(ExpandTemplate(written.Root())));
}

Template Template::FromJson(const Source& source) {
    if (source.Value().IsNull())
        return {};
    const Template found = Find(source.As<std::string>());
    if (!found)
        source.Fail(Format("there is no template {}", source.Value().Dump()));
    return found;
}

std::string_view Template::Name() const {
    std::string_view name = Description().File();
    // Without a slash, `npos + 1` wraps to 0 and nothing is cut. "ui/box.big.json" becomes
    // "box.big".
    name.remove_prefix(name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

Source Template::Description() const {
    // `Name` and both ways to instantiate come through here, so they throw on an empty template
    // too.
    if (!document)
        throw Error("used an empty template");
    return document->Root();
}

Handle<Object> Template::Instantiate(Handle<Object> parent) const {
    return TemplateBuilder().Build(Description(), Name(), parent, true);
}

Handle<Object> Template::InstantiateInactive(Handle<Object> parent) const {
    return TemplateBuilder().Build(Description(), Name(), parent, false);
}

} // namespace engine
