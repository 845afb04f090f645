#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace EliminateModule {

class EliminateLocalization;

// Names the board text that the label on its object shows.
class EliminateLocalizedText : public engine::Component {
public:
    // Fills in every such label below `root`.
    static void TranslateAll(const engine::Object& root, EliminateLocalization& localization);

    void Describe(engine::Fields& f) override;

private:
    std::string key;
};

} // namespace EliminateModule
