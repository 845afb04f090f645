/*
 * Places one picture of the map and gives its buttons their levels. Attaching collects the buttons
 * and half the picture's height, on which stacking and lengths rest. The map then sets the
 * chapter's start and the round size, and a round index turns these into level numbers.
 */
#include "screens/map/Chapter.h"

#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "screens/map/IDataSource.h"
#include "screens/map/ILevelButton.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(Chapter);

void Chapter::Describe(Fields& f) {
    f.Required("levelButtonRoot", levelButtonRoot);
    f.Required("spriteRenderer", spriteRenderer);
}

void Chapter::OnAttach() {
    levelButtons = levelButtonRoot->GetAllInChildren<ILevelButton>();
    bounds = {0, spriteRenderer->Size().y / 2};
}

void Chapter::SetActive(bool value) {
    Owner().SetActive(value);
}

bool Chapter::IsActive() const {
    return Owner().IsActiveSelf();
}

Vec2 Chapter::BottomPosition() const {
    return spriteRenderer->Owner().Position() - bounds;
}

Vec2 Chapter::TopPosition() const {
    return spriteRenderer->Owner().Position() + bounds;
}

void Chapter::SetPosition(Vec2 position) {
    Owner().SetPosition(position);
}

ILevelButton& Chapter::GetLevelButton(int buttonIndex) const {
    if (buttonIndex < 0 || buttonIndex >= LevelCount())
        throw Error("获取LevelButton异常，下标异常：{}", buttonIndex);
    return *levelButtons[buttonIndex];
}

// Places count from 0 and levels from 1, hence the increment before use: with 60 levels a round,
// start 20 and round 2, the first button gets 141. A negative round yields levels below 1, which
// the source answers with null.
void Chapter::SetRoundIndex(int round) {
    index = round;
    int level = round * maxLevelOneRound + startLevel;
    for (const auto& button : levelButtons)
        button->SetData(dataSource ? dataSource->GetLevelData(++level) : nullptr);
}

} // namespace Tessel::Framework::MatchGame::Map
