// The texts of the windows by id, one column per language. The content build merges it from content/texts/windows.
#pragma once

#include "shell/config/ConfigureDataBase.h"

namespace Tessel::Framework::MatchGame {

struct LanguageRow {
    int id = 0;
    std::string en, ch, jp, de, ru, fr, kr, pt, es;

    int Key() const { return id; }
    void Describe(engine::Fields& f) {
        f.Required("id", id);
        f("en", en);
        f("ch", ch);
        f("jp", jp);
        f("de", de);
        f("ru", ru);
        f("fr", fr);
        f("kr", kr);
        f("pt", pt);
        f("es", es);
    }
};

class LanguageData : public ConfigureDataBase<LanguageRow> {
public:
    static constexpr std::string_view Name = "LanguageData";
};

} // namespace Tessel::Framework::MatchGame
