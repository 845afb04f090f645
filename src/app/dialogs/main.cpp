// tessel-dialogs: shows the game's dialogs for it. The game starts it with its end of their line at the descriptor that
// their wire names, and it ends when the game's end closes.
#include "app/dialogs/DialogServer.h"
#include "engine/render/DialogWire.h"

int main() {
    Tessel::DialogServer::Serve(engine::DialogWire::ProgramLine);
}
