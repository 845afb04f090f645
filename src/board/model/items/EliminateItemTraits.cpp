/*
 * Ties each field of an item template to a key that has the member's own name. The reading comes
 * first and the check of the life count last. A field added to the struct needs a line here as
 * well, or it stays at its default.
 */
#include "board/model/items/EliminateItemTraits.h"

namespace EliminateModule {

void EliminateItemTraits::Describe(engine::Fields& fields) {
    fields("itemType", itemType);
    fields("originType", originType);
    fields("matchItemType", matchItemType);
    fields("layer", layer);
    fields("totalLifeCount", totalLifeCount);
    fields("oneType", oneType);
    fields("customLife", customLife);
    fields("enableLifeLoop", enableLifeLoop);
    fields("countLifeFromListeners", countLifeFromListeners);
    fields("totalCountDownLife", totalCountDownLife);
    // From here to lifeSprites the values are lists by life. Their length is not compared with
    // totalLifeCount, because a lookup clamps its index: stepAdd [0, 5] on an item with four lives
    // gives 0 at life 0 and 5 at lives 1 to 3.
    fields("destroyRestrictType", destroyRestrictType);
    fields("matchInfluence", matchInfluence);
    fields("propInfluence", propInfluence);
    fields("targetType", targetType);
    fields("enableTargetFly", enableTargetFly);
    fields("stopLineInfluence", stopLineInfluence);
    fields("freezeGrassSpread", freezeGrassSpread);
    fields("stepAdd", stepAdd);
    fields("score", score);
    fields("lifeSprites", lifeSprites);
    fields("itemDestroyInfluence", itemDestroyInfluence);
    fields("lifeDestroyTypes", lifeDestroyTypes);
    fields("destroyTargetType", destroyTargetType);
    fields("enableMatch", enableMatch);
    fields("freezeMatch", freezeMatch);
    fields("enableSwitch", enableSwitch);
    fields("freezeSwitch", freezeSwitch);
    fields("enableFall", enableFall);
    fields("freezeFall", freezeFall);
    fields("enableWave", enableWave);
    fields("freezeWave", freezeWave);
    fields("freezeDoubleTap", freezeDoubleTap);
    fields("freezeVirusSpread", freezeVirusSpread);
    fields("ignoreCover", ignoreCover);
    fields("enableGrassSpread", enableGrassSpread);
    fields("enableGenerateItem", enableGenerateItem);
    fields("enableSyntheticMove", enableSyntheticMove);
    fields("enableSpreadInfluence", enableSpreadInfluence);
    fields("enableSecondDestroy", enableSecondDestroy);
    fields("enableFlyShake", enableFlyShake);
    fields("enableDye", enableDye);
    fields("isRigShow", isRigShow);
    // Unlike the other flags, this one starts as true.
    fields("isPositive", isPositive);
    fields("isDevil", isDevil);
    fields("direction", direction);
    fields("interactionCountDown", interactionCountDown);
    // Has to follow the reading, since it judges the loaded value: 1 passes, 0 and -1 fail.
    if (totalLifeCount < 1)
        fields.Whole().Fail("an item has one life at least");
}

} // namespace EliminateModule
