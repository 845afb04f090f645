#pragma once

namespace engine {
class Fields;
class Json;
} // namespace engine

namespace Tessel::Framework::MatchGame {

// The best result of one won level.
struct PassLevelInfo {
    void Describe(engine::Fields& fields);
    engine::Json ToJson() const;
    bool IsInvaild() const { return level == 0; }

    int level = 0; // 0: never written
    int stars = 0;
    int score = 0;
};

} // namespace Tessel::Framework::MatchGame
