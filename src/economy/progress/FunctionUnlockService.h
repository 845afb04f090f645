#pragma once

namespace Tessel::Framework::MatchGame {

class FunctionUnlockData;

// Answers whether the player has come far enough for a feature.
class FunctionUnlockService {
public:
    void Init(const FunctionUnlockData& table) { data = &table; }
    // Whether feature `id` has a condition of kind `type`, and `value` meets it.
    bool FunctionUnlock(int id, int type, int value) const;

private:
    const FunctionUnlockData* data = nullptr;
};

} // namespace Tessel::Framework::MatchGame
