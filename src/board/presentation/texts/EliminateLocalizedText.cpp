/*
 * Writes the translation of each label's key into the text component on the same object. It is a
 * single pass that leaves no link to the language, so a later change of language needs another
 * call.
 */
#include "board/presentation/texts/EliminateLocalizedText.h"

#include "board/presentation/texts/EliminateLocalization.h"
#include "engine/core/Fields.h"
#include "engine/render/text/WorldText.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace EliminateModule {

using namespace engine;

ENGINE_COMPONENT(EliminateLocalizedText);

void EliminateLocalizedText::TranslateAll(const Object& root, EliminateLocalization& localization) {
    for (const auto& label : root.GetAllInChildren<EliminateLocalizedText>()) {
        // An object without a `Text` must carry a `WorldText`.
        if (const auto text = label->Owner().Get<Text>())
            text->SetText(localization.GetValue(label->key));
        else
            label->Owner().Get<WorldText>()->SetText(localization.GetValue(label->key));
    }
}

void EliminateLocalizedText::Describe(Fields& f) {
    f.Required("key", key);
}

} // namespace EliminateModule
