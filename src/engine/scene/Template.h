#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Object.h"

namespace engine {

// A tree of objects with components, described in JSON (see docs/engine.md), from which any number of copies are made.
// This is a cheap reference to it; a loaded template stays until the application ends.
class Template {
public:
    static constexpr std::string_view Extension = ".json";

    Template() = default;

    // By asset path, with or without the extension, or by its path below "templates/". `Find` gives an empty template
    // when there is no such file. Both throw on a malformed one.
    static Template Load(std::string_view path);
    static Template Find(std::string_view path);
    // From a text, for tests. `name` stands in for the file name.
    static Template Parse(std::string_view name, std::string_view text);
    // As a field: a path, or null.
    static Template FromJson(const Source& source);

    explicit operator bool() const { return document != nullptr; }
    // The file name without folder and extension. Copies are given this name.
    std::string_view Name() const;
    // The description with everything that it extends merged in.
    Source Description() const;

    // Builds a copy, with the local transform that the template gives. `OnAttach` and `OnEnable` run inside the call.
    // A faulty template throws an error that names the file and the place, and leaves nothing behind.
    Handle<Object> Instantiate(Handle<Object> parent = nullptr) const;
    // The same, but the copy is left inactive, so that it can be prepared before `OnEnable`.
    Handle<Object> InstantiateInactive(Handle<Object> parent = nullptr) const;

    bool operator==(const Template&) const = default;

private:
    explicit Template(const Document* document) : document(document) {}

    const Document* document = nullptr;
};

} // namespace engine
