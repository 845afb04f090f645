#pragma once

#include "engine/core/NamedEnum.h"

namespace engine {

// The languages that a device may be set to. The numbers are stored in saves.
NAMED_ENUM(SystemLanguage, Chinese = 6, English = 10, French = 14, German = 15, Japanese = 22, Korean = 23,
           Portuguese = 28, Russian = 30, Spanish = 34, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42);

// From a two-letter code such as "de".
SystemLanguage LanguageOfCode(std::string_view code);

} // namespace engine
