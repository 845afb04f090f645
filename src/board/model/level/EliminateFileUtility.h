#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Files.h"

#include <initializer_list>

// Files and paths for the level tools. The board itself opens no file.
namespace EliminateModule {

namespace EliminateFileUtility {

// Every file in and below the folder, sorted.
std::vector<std::string> GetAllFiles(const std::string& folder, bool includeMetaFile = false);
std::string GetFileName(std::string_view path, bool includeSuffix);
std::string RemoveFileSuffix(std::string_view path);
std::string CombinePath(std::initializer_list<std::string_view> parts);
// Turns a path inside the data folder into one that begins with "Assets".
std::string ToProjectAssetPath(std::string path, std::string_view dataFolder);

} // namespace EliminateFileUtility

namespace EliminateUtility {

template <class Record>
Record LoadJsonByPath(const std::string& path) {
    return engine::Document::Parse(path, engine::Files::ReadText(path)).Root().As<Record>();
}

template <class Record>
void SaveJson(const Record& record, const std::string& path, bool prettyPrint) {
    engine::Files::WriteText(path, record.ToJson().Dump(prettyPrint));
}

} // namespace EliminateUtility

} // namespace EliminateModule
