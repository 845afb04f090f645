#pragma once

namespace Tessel::Framework::MatchGame {

// Shared by the table activities and the rush levels; only the rush levels know ReadyStart and CoolDown.
enum class ActivityState { NotOpen, ReadyStart, InAction, CoolDown, RegularClosed, OutOfDate };

} // namespace Tessel::Framework::MatchGame
