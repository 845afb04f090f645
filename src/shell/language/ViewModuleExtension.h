// The one way in which windows and view-models get their texts.
#pragma once

#include <string>

namespace Tessel::Framework::MatchGame::ViewModuleExtension {

// The text of that id in the current language; empty when there is none.
std::string GetLocalText(int id);

} // namespace Tessel::Framework::MatchGame::ViewModuleExtension
