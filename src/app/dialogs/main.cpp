// tessel-dialogs: shows the game's dialogs for it. The game starts it with its end of their line at the descriptor that
// the serving loop names, and it ends when the game's end closes.
#include "engine/render/DialogServer.h"

int main() {
    engine::DialogServer::Serve(engine::DialogServer::Line);
}
