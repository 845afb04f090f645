// The scrolling world behind the home screen. Only the chapters of one round exist: as the camera climbs, the lowest
// is moved to the top and refilled with the levels of the next round, and the other way round.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <deque>
#include <functional>
#include <vector>

namespace engine {
class Camera;
}

namespace Tessel::Framework::MatchGame::Map {

class IChapter;
class IDataSource;
class ILevelButton;
class IMapInputModule;
class UserIcon;

class Map : public engine::Component {
public:
    struct MapInfo {
        int roundIndex = 0;
        int chapterIndex = 0;
        int buttonIndex = 0;

        bool operator==(const MapInfo&) const = default;
    };

    // Carries the level of the button; -1 for one without a level.
    engine::Event<int>& OnLevelButtonClick() { return onLevelButtonClick; }
    // From its first frame on. The last level has to be set before that.
    bool IsInitialized() const { return isInitialized; }
    void SetMaxLevelNum(int level) { maxLevel = level; }
    int ChapterCount() const { return static_cast<int>(chapters.size()); }
    void SetDataSource(IDataSource* source);

    bool IsActive() const { return isActive; }
    void SetActive(bool value);
    bool Interactable() const;
    void SetInteractable(bool value);

    MapInfo GetMapInfoByLevel(int level) const;
    // Stacks the chapters around that place and moves the camera there.
    void SetChapters(MapInfo mapInfo);
    void FlashToLevel(int level) { SetChapters(GetMapInfoByLevel(level)); }
    // Where the level's button is, or would be if its chapter were showing the level's round.
    engine::Vec2 GetLevelPosition(int level) const;

    void AttchUserIconTo(int level);
    void AttchUserIconTo(const ILevelButton& button);
    void JumpToLevel(int level, std::function<void()> onCompleted);
    static engine::Vec2 GetLevelButtonUpPosition(engine::Vec2 position) { return position + engine::Vec2(0, 1.1f); }

    engine::Camera& MapCamera() const { return *mapCamera; }
    void SetMapCameraPosition(engine::Vec2 position);
    void ChangeMapCameraPosition(engine::Vec2 position) { SetMapCameraPosition(position); }
    void StopMovement() { velocity = {0, 0}; }

    void OnBeginDrag(engine::Vec2 position);
    void OnDrag(engine::Vec2 delta);
    void OnEndDrag(engine::Vec2 delta);
    void OnClick(engine::Object& tapped);

    void Describe(engine::Fields& f) override;

private:
    void OnAttach() override;
    void OnFirstFrame() override;
    void OnLateFrame(float dt) override;

    void MeasureRound();
    void FindCameraLimits();
    int UserIconSide(int level) const;
    IChapter& TakeChapter(int number);
    engine::Vec2 CameraPosition() const;
    void Scroll(engine::Vec2 offset);
    void Coast(float dt);
    void AdjustChaptersPositionByMapCameraPosition();

    engine::Handle<UserIcon> userIcon;
    engine::Handle<engine::Object> chapterRoot;
    engine::Handle<engine::Camera> mapCamera;
    int maxLevel = 300;
    float decelerationRate = 0.135f; // the share of a fling's speed that is left after a second

    engine::Handle<IMapInputModule> inputModule;
    std::vector<engine::Handle<IChapter>> chapters;
    std::deque<engine::Handle<IChapter>> chapterLinkedList; // from the lowest to the highest
    std::vector<float> chapterLengthBegin;
    int levelCountOfOneRound = 0;
    float lengthOfOneRound = 0;
    float theBottomY = 0;
    float theTopY = 0;

    bool isInitialized = false;
    bool isActive = true;
    bool isDraging = false;
    engine::Vec2 velocity{0, 0};
    engine::Vec2 prePosition{0, 0};
    engine::Event<int> onLevelButtonClick;
};

} // namespace Tessel::Framework::MatchGame::Map
