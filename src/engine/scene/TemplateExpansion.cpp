#include "engine/scene/TemplateExpansion.h"

#include "engine/assets/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace engine {

namespace {

// Far more than any real template; they stop one that extends itself or multiplies its children without end.
constexpr int LongestBaseChain = 24;
constexpr int MostObjects = 5000;

void MergeValue(Json& target, const Json& value) {
    if (!target.IsObject() || !value.IsObject()) {
        target = value;
        return;
    }
    for (const auto& [key, member] : value.Members()) {
        Json* existing = target.Find(key);
        MergeValue(existing ? *existing : target.Set(key, {}), member);
    }
}

Json& MemberObject(Json& json, std::string_view key) {
    Json* found = json.Find(key);
    return found && found->IsObject() ? *found : json.Set(key, Json::Object());
}

// Merges objects over their bases. A null child or component stays in the result, as a mark that it is removed.
class Merger {
public:
    void MergeObject(Json& target, const Source& written) {
        if (++objects > MostObjects)
            written.Fail("too many objects");
        const auto members = written.Members();
        if (!target.IsObject())
            target = Json::Object();
        if (written.Has("extends"))
            MergeBase(target, written["extends"]);

        for (const auto& [key, value] : members) {
            if (key == "children") {
                for (const auto& [name, child] : value.Members())
                    MergeChildren(target, name, child);
            } else if (key != "extends") {
                Json* existing = target.Find(key);
                MergeValue(existing ? *existing : target.Set(key, {}), value.Value());
            }
        }
    }

private:
    void MergeBase(Json& target, const Source& extends) {
        const std::string path = Beside(extends.File(), extends.As<std::string>());
        const std::string file = FindTemplateFile(path);
        if (file.empty())
            extends.Fail(Format("there is no template \"{}\"", path));
        if (++baseChain > LongestBaseChain)
            extends.Fail("extends itself");
        MergeObject(target, Assets::ReadJson(file));
        --baseChain;
    }

    static std::string Beside(std::string folder, std::string_view path) {
        if (!path.starts_with("./") && !path.starts_with("../"))
            return std::string(path);
        const auto goUp = [&folder] { folder.erase(std::min(folder.rfind('/'), folder.size())); };
        goUp();
        if (path.starts_with("./"))
            path.remove_prefix(2);
        for (; path.starts_with("../"); path.remove_prefix(3))
            goUp();
        return Format("{}/{}", folder, path);
    }

    // One child, or one for each number of a range: "Star{1..3}".
    void MergeChildren(Json& parent, std::string_view path, const Source& written) {
        const auto dots = path.find("..");
        const auto open = path.rfind('{', dots);
        const auto close = path.find('}', dots);
        if (dots == path.npos || open == path.npos || close == path.npos) {
            MergeChild(parent, path, written);
            return;
        }
        const auto first = ParseInt(path.substr(open + 1, dots - open - 1));
        const auto last = ParseInt(path.substr(dots + 2, close - dots - 2));
        if (!first || !last || *first < 0 || *last > MostObjects)
            written.Fail("expected a range like {1..3}");
        for (int i = *first; i <= *last; ++i) {
            Json& child =
                MergeChild(parent, Format("{}{}{}", path.substr(0, open), i, path.substr(close + 1)), written);
            if (child.IsObject())
                MemberObject(child, "with").Set("i", i);
        }
    }

    Json& MergeChild(Json& parent, std::string_view path, const Source& written) {
        Json& children = MemberObject(parent, "children");
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Json* child = children.Find(name);
        if (slash != path.npos) {
            if (!child || !child->IsObject())
                written.Fail(Format("there is no inherited child \"{}\"", name));
            return MergeChild(*child, path.substr(slash + 1), written);
        }
        if (written.Value().IsNull()) {
            if (!child)
                written.Fail("there is no such child to remove");
            return *child = Json();
        }
        if (!child)
            child = &children.Set(name, {});
        MergeObject(*child, written);
        return *child;
    }

    int baseChain = 0;
    int objects = 0;
};

// Replaces "${name}" by the values of the nearest "with".
class Filler {
public:
    explicit Filler(const Document& document) : document(document) {}

    void FillObject(Json& object, const Json& outer) const {
        Json values = outer;
        if (Json* with = object.Find("with")) {
            if (!with->IsObject())
                Fail(*with, "expected an object");
            // A value may build on outer values and on those before it.
            for (auto& [name, value] : with->Members()) {
                FillValue(value, values);
                values.Set(name, value);
            }
            object.Erase("with");
        }
        DropRemoved(object);
        for (auto& [key, value] : object.Members()) {
            if (key != "children") {
                FillValue(value, values);
                continue;
            }
            DropRemoved(value);
            for (auto& [name, child] : value.Members()) {
                name = FillText(name, child, values);
                FillObject(child, values);
            }
        }
        DropRemoved(object);
    }

private:
    static void DropRemoved(Json& object) {
        std::erase_if(object.Members(), [](const Json::Member& member) { return member.value.IsNull(); });
    }

    void FillValue(Json& json, const Json& values) const {
        for (Json& item : json.Items())
            FillValue(item, values);
        for (auto& [key, value] : json.Members()) {
            key = FillText(key, value, values);
            FillValue(value, values);
        }
        if (!json.IsString())
            return;
        const std::string_view text = json.AsString();
        if (text.starts_with("${") && text.find('}') == text.size() - 1)
            json = Json(Lookup(text.substr(2, text.size() - 3), json, values));
        else
            json = FillText(text, json, values);
    }

    std::string FillText(std::string_view text, const Json& place, const Json& values) const {
        std::string result;
        for (auto open = text.find("${"); open != text.npos; open = text.find("${")) {
            const auto close = text.find('}', open);
            if (close == text.npos)
                Fail(place, "\"${\" is not closed");
            const Json& value = Lookup(text.substr(open + 2, close - open - 2), place, values);
            result.append(text.substr(0, open)).append(value.IsString() ? value.AsString() : value.Dump());
            text.remove_prefix(close + 1);
        }
        return result.append(text);
    }

    const Json& Lookup(std::string_view name, const Json& place, const Json& values) const {
        // "table[key]" picks from one value by another.
        if (const auto open = name.find('['); open != name.npos && name.ends_with(']')) {
            const Json& key = Lookup(name.substr(open + 1, name.size() - open - 2), place, values);
            return Lookup(key.IsString() ? key.AsString() : key.Dump(), place,
                          Lookup(name.substr(0, open), place, values));
        }
        const Json* value = values.Find(name);
        if (!value)
            Fail(place, Format("no \"with\" gives \"{}\"", name));
        return *value;
    }

    [[noreturn]] void Fail(const Json& place, std::string_view problem) const {
        document.Root().At(place).Fail(problem);
    }

    const Document& document;
};

} // namespace

std::string FindTemplateFile(std::string_view path) {
    const std::string file = Format("{}{}", path, path.ends_with(Template::Extension) ? "" : Template::Extension);
    if (Assets::Exists(file))
        return Assets::Resolve(file);
    return !path.starts_with('/') && Assets::Exists("templates/" + file) ? "templates/" + file : "";
}

Document ExpandTemplate(const Source& written) {
    Document expanded{written.File(), {}};
    Merger().MergeObject(expanded.json, written);
    Filler(expanded).FillObject(expanded.json, Json::Object());
    return expanded;
}

} // namespace engine
