// One picture of the map with the level buttons on it. The chapters stacked up make a round, and the same chapters
// are used again for every round.
#pragma once

#include "engine/core/Math.h"

namespace Tessel::Framework::MatchGame::Map {

class IDataSource;
class ILevelButton;

class IChapter {
public:
    virtual ~IChapter() = default;
    virtual void SetActive(bool value) = 0;
    virtual bool IsActive() const = 0;
    virtual engine::Vec2 BottomPosition() const = 0;
    virtual engine::Vec2 TopPosition() const = 0;
    virtual int LevelCount() const = 0;
    virtual float ChapterLength() const = 0;
    // Of its centre.
    virtual void SetPosition(engine::Vec2 position) = 0;
    // Throws when there is no such button.
    virtual ILevelButton& GetLevelButton(int index) const = 0;
    virtual void AppendToTop(const IChapter& other) = 0;
    virtual void AppendToBottom(const IChapter& other) = 0;
    // The places of its first and last button within a round, from 0.
    virtual int StartLevel() const = 0;
    virtual void SetStartLevel(int place) = 0;
    virtual int EndLevel() const = 0;
    virtual void SetEndLevel(int place) = 0;
    virtual void SetMaxLevelOneRound(int count) = 0;
    virtual int RoundIndex() const = 0;
    // Fills the buttons with the levels of that round.
    virtual void SetRoundIndex(int round) = 0;
    virtual void SetDataSource(IDataSource* source) = 0;
};

} // namespace Tessel::Framework::MatchGame::Map
