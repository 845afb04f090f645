#pragma once

#include "engine/core/Fields.h"

namespace engine {

// The file of the template with this path; empty when there is none.
std::string FindTemplateFile(std::string_view path);

// Turns a template as it is written into a plain tree of objects: bases merged in, ranges and values filled in.
Document ExpandTemplate(const Source& written);

} // namespace engine
