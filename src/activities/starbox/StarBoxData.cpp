/*
 * Ties the columns of a star box row to its fields, with ID alone marked as required.
 */
#include "activities/starbox/StarBoxData.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;

void StarBoxRow::Describe(Fields& f) {
    f.Required("ID", ID);
    f("OpenLevel", OpenLevel);
    f("StarNumPerReward", StarNumPerReward);
    f("GiftConfigureID", GiftConfigureID);
}

} // namespace Tessel::Framework::MatchGame
