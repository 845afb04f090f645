// A source of keyed texts by culture: every document in <root>/default, <root>/<language> and <root>/<culture>, the
// later overriding the earlier. The windows' texts don't come from here but from LanguageService.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Tessel::Framework::MatchGame {

class ResourcesDataProvider {
public:
    using Texts = std::map<std::string, std::string>;
    // Throws on a malformed document.
    using DocumentParser = std::function<Texts(std::string_view document)>;

    // Throws std::invalid_argument when either is empty.
    ResourcesDataProvider(std::string root, DocumentParser parser);

    std::string GetPath(const std::string& folder) const { return root + (root.ends_with('/') ? "" : "/") + folder; }
    std::string GetDefaultPath() const { return GetPath("default"); }
    // A culture is "pt" or "pt-BR". A document that can't be parsed is skipped with a warning.
    void Load(const std::string& culture, const std::function<void(const Texts&)>& onCompleted) const;

    // Reads a JSON object of texts.
    static Texts ParseJsonDocument(std::string_view document);

private:
    std::string root;
    DocumentParser parser;
};

// The texts of one culture.
class Localization {
public:
    Localization(const ResourcesDataProvider& provider, const std::string& culture) {
        provider.Load(culture, [this](const auto& loaded) { texts = loaded; });
    }

    // The key itself when there is no text for it.
    std::string GetText(const std::string& key) const {
        const auto found = texts.find(key);
        return found == texts.end() ? key : found->second;
    }

private:
    ResourcesDataProvider::Texts texts;
};

} // namespace Tessel::Framework::MatchGame
