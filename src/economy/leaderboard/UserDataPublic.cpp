/*
 * Maps a leaderboard player to named fields, through Describe for the field visitor and through
 * ToJson for a JSON record. Both use the same five names, so a field added or renamed in one
 * belongs in the other too.
 */
#include "economy/leaderboard/UserDataPublic.h"

#include "engine/core/Fields.h"

using namespace engine;

namespace PublicTools_Kelvast {

void UserDataPublic::Describe(Fields& f) {
    f("UserID", UserID);
    f("UserName", UserName);
    f("Gender", Gender);
    f("CurrentLevel", CurrentLevel);
    f("Ranking", Ranking);
}

Json UserDataPublic::ToJson() const {
    Json record;
    record.Set("UserID", UserID);
    record.Set("UserName", UserName);
    record.Set("Gender", Gender);
    record.Set("CurrentLevel", CurrentLevel);
    record.Set("Ranking", Ranking);
    return record;
}

} // namespace PublicTools_Kelvast
