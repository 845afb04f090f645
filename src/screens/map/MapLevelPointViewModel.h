// A level point for a map that is built from bound views. A click on a level that the player has reached is published
// as an OpenLevelWindowMessage.
#pragma once

#include "engine/mvvm/Messenger.h"
#include "engine/mvvm/ViewModelBase.h"
#include "screens/home/OpenLevelWindowMessage.h"
#include "shell/GameStart.h"
#include "shell/ui/ClickCommand.h"

namespace Tessel::Framework::MatchGame {

class MapLevelPointViewModel : public engine::ViewModelBase {
public:
    MapLevelPointViewModel(bool unLock, int id, int type) : UnLock(unLock), ID(id), Type(type) {}

    engine::Property<bool> UnLock;
    engine::Property<int> ID;
    engine::Property<int> Type;
    engine::Messenger Messager;
    MatchGame::ClickCommand ClickCommand{[this] {
        if (GameStart::Instance().CurPlayerLevel() >= ID)
            Messager.Publish(OpenLevelWindowMessage{this, ID});
    }};
};

} // namespace Tessel::Framework::MatchGame
