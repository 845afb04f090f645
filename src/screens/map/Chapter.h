// A chapter of the map: a picture centred on its object, with level buttons along the path drawn on it.
#pragma once

#include "engine/scene/Component.h"
#include "screens/map/IChapter.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace Tessel::Framework::MatchGame::Map {

class Chapter : public engine::Component, public IChapter {
public:
    void SetActive(bool value) override;
    bool IsActive() const override;
    engine::Vec2 BottomPosition() const override;
    engine::Vec2 TopPosition() const override;
    int LevelCount() const override { return static_cast<int>(levelButtons.size()); }
    float ChapterLength() const override { return 2 * bounds.y; }
    void SetPosition(engine::Vec2 position) override;
    ILevelButton& GetLevelButton(int buttonIndex) const override;
    // The centre goes half this chapter's own height above the other's top edge, so the two meet:
    // a top at 10 and a half height of 8 give 18.
    void AppendToTop(const IChapter& other) override { SetPosition(other.TopPosition() + bounds); }
    void AppendToBottom(const IChapter& other) override { SetPosition(other.BottomPosition() - bounds); }
    int StartLevel() const override { return startLevel; }
    // Places count from 0 across the whole round, so the start is the number of buttons in the
    // chapters below.
    void SetStartLevel(int place) override { startLevel = place; }
    int EndLevel() const override { return endLevel; }
    // Inclusive: start 20 with 15 buttons ends at 34.
    void SetEndLevel(int place) override { endLevel = place; }
    void SetMaxLevelOneRound(int count) override { maxLevelOneRound = count; }
    int RoundIndex() const override { return index; }
    void SetRoundIndex(int round) override;
    // Not owned. The buttons keep what they show until the next SetRoundIndex.
    void SetDataSource(IDataSource* source) override { dataSource = source; }

    void Describe(engine::Fields& f) override;

private:
    void OnAttach() override;

    engine::Handle<engine::Object> levelButtonRoot;
    engine::Handle<engine::SpriteRenderer> spriteRenderer;
    // In the order the children are found, which is also the order of their levels.
    std::vector<engine::Handle<ILevelButton>> levelButtons;
    engine::Vec2 bounds{0, 0}; // from the centre to the top edge
    int startLevel = 0;
    int endLevel = 0;
    // Buttons in all the chapters of a round together, not in this one.
    int maxLevelOneRound = 0;
    int index = -1;
    IDataSource* dataSource = nullptr;
};

} // namespace Tessel::Framework::MatchGame::Map
