/*
 * Merges the keyed texts of a culture from up to three folders, going from general to specific,
 * and hands the result to a callback. The parser is supplied by the owner; ParseJsonDocument has
 * the signature for it.
 */
#include "shell/resources/ResourcesDataProvider.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Tessel::Framework::MatchGame {

using namespace engine;

ResourcesDataProvider::ResourcesDataProvider(std::string root, DocumentParser parser)
    : root(std::move(root)), parser(std::move(parser)) {
    if (this->root.empty())
        throw std::invalid_argument("root");
    if (!this->parser)
        throw std::invalid_argument("parser");
}

void ResourcesDataProvider::Load(const std::string& culture,
                                 const std::function<void(const Texts&)>& onCompleted) const {
    // For "pt-BR" the folders are default, pt and pt-BR; for "pt" only the first two.
    std::vector folders{GetDefaultPath(), GetPath(culture.substr(0, 2))};
    if (culture.size() > 2)
        folders.push_back(GetPath(culture));

    Texts texts;
    for (const std::string& folder : folders) {
        for (const std::string& file : Assets::List(folder)) {
            try {
                // The parser finishes before the first text is stored, so a document that throws
                // adds nothing.
                for (auto& [key, text] : parser(Assets::Read(file)))
                    texts[key] = std::move(text);
            } catch (const std::exception& error) {
                Log::Warning("{}: {}", file, error.what());
            }
        }
    }
    // Runs before Load returns, which Localization's constructor relies on.
    onCompleted(texts);
}

ResourcesDataProvider::Texts ResourcesDataProvider::ParseJsonDocument(std::string_view document) {
    return Document::Parse("document", document).Root().As<Texts>();
}

} // namespace Tessel::Framework::MatchGame
