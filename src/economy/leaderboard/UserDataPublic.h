#pragma once

#include <string>

namespace engine {
class Fields;
class Json;
} // namespace engine

namespace PublicTools_Kelvast {

// A player on the leaderboard.
struct UserDataPublic {
    void Describe(engine::Fields& fields);
    engine::Json ToJson() const;
    std::string ToString() const { return std::to_string(CurrentLevel); }

    int UserID = 0;
    std::string UserName{};
    int Gender = 0;
    int CurrentLevel = 0;
    int Ranking = 0;
};

} // namespace PublicTools_Kelvast
