/*
 * Lets a tester type a level number, then flash the map to it or have the user icon hop there from
 * the level before.
 */
#include "screens/map/TestMap.h"

#include "engine/core/Fields.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/map/Map.h"

namespace Tessel::Framework::MatchGame::Map {

ENGINE_COMPONENT(TestMap);

void TestMap::Describe(engine::Fields& f) {
    f.Required("inputField", inputField);
    f.Required("jumpButton", jumpButton);
    f.Required("flashButton", flashButton);
    f.Required("map", map);
}

void TestMap::OnFirstFrame() {
    flashButton->clicked.Subscribe(this, &TestMap::Flash);
    jumpButton->clicked.Subscribe(this, &TestMap::Jump);
}

void TestMap::Flash() {
    if (const auto level = engine::ParseInt(inputField->GetText()))
        map->FlashToLevel(*level);
}

void TestMap::Jump() {
    const auto level = engine::ParseInt(inputField->GetText());
    // Text that is no number ends here, before the map is locked.
    if (!level)
        return;
    map->SetInteractable(false);
    map->StopMovement();
    map->FlashToLevel(*level);
    // Puts the icon one level back so that it has a hop to make: 5 gives 4, while 1 and anything
    // lower give 0.
    map->AttchUserIconTo(std::max(*level, 1) - 1);
    map->JumpToLevel(*level, [map = map] { map->SetInteractable(true); });
}

} // namespace Tessel::Framework::MatchGame::Map
