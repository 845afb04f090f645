#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Makes one copy of an expanded template. All objects and components exist before any field is read, so that
// references can point anywhere, and all fields are read before any component is told that it is there.
class TemplateBuilder {
public:
    Handle<Object> Build(const Source& description, std::string_view name, Handle<Object> parent, bool mayBeActive);

private:
    struct Made {
        Handle<Component> component;
        Source fields;
    };

    void Fill(Object& object, const Source& description);
    void AddComponent(Object& object, std::string_view type, const Source& fields);

    std::vector<Made> parentsFirst;
    std::vector<Handle<Component>> childrenFirst;
};

} // namespace engine
