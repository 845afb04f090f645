#pragma once

#include "engine/core/Json.h"

// Start-up time and memory belong to a whole process, so each is measured in one of its own: this program, started
// again as a probe. A probe opens a window on the desktop and prints its figures as JSON.
namespace bench {

inline constexpr std::string_view ProbeOption = "--probe";

// "bare" is a window with the yardstick's frame. "launch" is the game up to its first picture, and "tour" goes on at
// 60 Hz over the map, windows and a level. "campaign" visits every level, as fast as it can. "fullsave" times the
// game's frames beside a disk too full for a copy of its save. "bonustime" times the frames of bonus time and of
// ordinary play on a slow save, and a close in bonus time and on the home screen.
int RunProbe(std::string_view name);

engine::Json Measure(const std::string& probe);
// Measures once, and gives the same figures from then on.
const engine::Json& FiguresOf(const std::string& probe);

} // namespace bench
