/*
 * Scrolls a column of picture chapters under a camera. The first frame measures one round of
 * chapters and from it the camera's limits; every level lookup depends on those measurements.
 * SetChapters restacks the chapters around a level, while drags and the coasting after them go
 * through Scroll, which moves the camera and then recycles the outermost chapter. The deque holds
 * the stacking order from low to high, and code that moves a chapter has to keep it in step. Taps
 * on buttons are passed on as an event with the button's level.
 */
#include "screens/map/Map.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "screens/map/IChapter.h"
#include "screens/map/ILevelButton.h"
#include "screens/map/UserIcon.h"
#include "screens/map/input/IMapInputModule.h"

namespace Tessel::Framework::MatchGame::Map {

using namespace engine;

ENGINE_COMPONENT(Map);

namespace {

// The chapters are drawn for this view; a screen of another shape sees the same width.
constexpr float ReferenceSize = 9.6f;
constexpr float ReferenceAspect = 9.f / 16;

} // namespace

void Map::Describe(Fields& f) {
    f("userIcon", userIcon);
    f.Required("chapterRoot", chapterRoot);
    f.Required("mapCamera", mapCamera);
    f("maxLevel", maxLevel);
    f("decelerationRate", decelerationRate);
}

void Map::OnAttach() {
    chapters = chapterRoot->GetAllInChildren<IChapter>();
    inputModule = Owner().GetInChildren<IMapInputModule>();
    if (!inputModule)
        return;
    inputModule->SetMapCamera(*mapCamera);
    inputModule->AddBeginDragListener(WhileAlive(this, [this](Vec2 position) { OnBeginDrag(position); }));
    inputModule->AddOnDragListener(WhileAlive(this, [this](Vec2 delta) { OnDrag(delta); }));
    inputModule->AddEndDragListener(WhileAlive(this, [this](Vec2 delta) { OnEndDrag(delta); }));
    inputModule->AddPointerClickListener(WhileAlive(this, [this](Object& tapped) { OnClick(tapped); }));
}

void Map::OnFirstFrame() {
    MeasureRound();
    // Half the view height, chosen so that height times aspect stays constant: 9:16 gives 9.6 and
    // a narrower 9:18 gives 10.8, both 10.8 wide.
    mapCamera->SetOrthographicSize(ReferenceSize * ReferenceAspect / mapCamera->Aspect());
    // The limits need the round's measurements and the new view size, and the camera's first
    // position is clamped to the limits, so this order matters.
    FindCameraLimits();
    SetMapCameraPosition({0, theBottomY});
    isInitialized = true;
    chapterRoot->SetActive(isActive);
}

void Map::MeasureRound() {
    for (const auto& chapter : chapters) {
        if (chapterLinkedList.empty())
            chapter->SetPosition({0, 0});
        else
            chapter->AppendToTop(*chapterLinkedList.back());
        chapterLinkedList.push_back(chapter);
        chapter->SetActive(true);

        // Taken before this chapter is added, so it is the length of the chapters below. Places
        // work the same way: two chapters of 20 and 15 buttons get 0 to 19 and 20 to 34.
        chapterLengthBegin.push_back(lengthOfOneRound);
        lengthOfOneRound += chapter->ChapterLength();
        chapter->SetStartLevel(levelCountOfOneRound);
        levelCountOfOneRound += chapter->LevelCount();
        chapter->SetEndLevel(levelCountOfOneRound - 1);
    }
    // The level lookup divides by this count.
    if (levelCountOfOneRound == 0)
        throw Error("The map has no level buttons.");
    for (const auto& chapter : chapters)
        chapter->SetMaxLevelOneRound(levelCountOfOneRound);
}

void Map::FindCameraLimits() {
    const MapInfo last = GetMapInfoByLevel(maxLevel);
    theBottomY = chapters.front()->BottomPosition().y + mapCamera->OrthographicSize();
    // At the lower limit the view's bottom edge lies on the map's; the upper limit lifts it by the
    // rounds and chapters below the one with the last level.
    theTopY =
        theBottomY + lengthOfOneRound * static_cast<float>(last.roundIndex) + chapterLengthBegin[last.chapterIndex];
}

void Map::SetDataSource(IDataSource* source) {
    for (const auto& chapter : chapters)
        chapter->SetDataSource(source);
}

void Map::SetActive(bool value) {
    isActive = value;
    isDraging = false;
    StopMovement();
    mapCamera->SetEnabled(value);
    mapCamera->Owner().SetActive(value);
    if (isInitialized)
        chapterRoot->SetActive(value);
    SetInteractable(value);
}

bool Map::Interactable() const {
    return inputModule && inputModule->Interactable();
}

void Map::SetInteractable(bool value) {
    if (inputModule)
        inputModule->SetInteractable(value);
}

Map::MapInfo Map::GetMapInfoByLevel(int level) const {
    // Levels out of range are pulled to the nearest valid one. With 60 levels a round, level 81
    // has number 80, so round 1 and place 20, and the first chapter whose end is 20 or more holds
    // it.
    const int number = std::clamp(level, 1, std::max(maxLevel, 1)) - 1;
    const int place = number % levelCountOfOneRound;
    const auto chapter = std::ranges::find_if(chapters, [&](const auto& c) { return c->EndLevel() >= place; });
    return {number / levelCountOfOneRound, static_cast<int>(chapter - chapters.begin()),
            place - (*chapter)->StartLevel()};
}

// `number` counts chapters from the first of round 0, and is negative below that.
IChapter& Map::TakeChapter(int number) {
    // The remainder of a negative number is negative or zero in C++, so the count is added: with 4
    // chapters, -1 becomes chapter 3, and (-1 - 3) / 4 puts it in round -1.
    const int index = (number % ChapterCount() + ChapterCount()) % ChapterCount();
    chapters[index]->SetRoundIndex((number - index) / ChapterCount());
    chapterLinkedList.push_back(chapters[index]);
    return *chapters[index];
}

void Map::SetChapters(MapInfo mapInfo) {
    const int centre = mapInfo.roundIndex * ChapterCount() + mapInfo.chapterIndex;
    chapterLinkedList.clear();
    IChapter& middle = TakeChapter(centre);
    middle.SetPosition(
        {0, lengthOfOneRound * static_cast<float>(mapInfo.roundIndex) + chapterLengthBegin[mapInfo.chapterIndex]});

    // With an even count, the odd one out goes on top.
    for (int i = 1; i <= ChapterCount() / 2; ++i) {
        // Read before TakeChapter, which appends the new chapter and so changes back().
        const IChapter& highest = *chapterLinkedList.back();
        TakeChapter(centre + i).AppendToTop(highest);
    }
    for (int i = 1; i <= (ChapterCount() - 1) / 2; ++i) {
        TakeChapter(centre - i).AppendToBottom(*chapterLinkedList.front());
        // TakeChapter appended it at the top end; the rotation brings it to the front, where the
        // lowest belongs.
        std::ranges::rotate(chapterLinkedList, chapterLinkedList.end() - 1);
    }
    SetMapCameraPosition({0, middle.GetLevelButton(mapInfo.buttonIndex).Position().y});
}

Vec2 Map::GetLevelPosition(int level) const {
    const MapInfo info = GetMapInfoByLevel(level);
    const IChapter& chapter = *chapters[info.chapterIndex];
    // The chapter may be showing another round; the level then lies whole round lengths away from
    // the button's present position.
    const auto roundsAway = static_cast<float>(info.roundIndex - chapter.RoundIndex());
    return chapter.GetLevelButton(info.buttonIndex).Position() + Vec2(0, roundsAway * lengthOfOneRound);
}

void Map::AttchUserIconTo(int level) {
    if (!userIcon)
        return;
    userIcon->Owner().SetPosition(GetLevelButtonUpPosition(GetLevelPosition(level)));
    userIcon->SetSide(UserIconSide(level));
}

void Map::AttchUserIconTo(const ILevelButton& button) {
    if (!userIcon)
        return;
    userIcon->Owner().SetPosition(GetLevelButtonUpPosition(button.Position()));
    userIcon->SetSide(button.Level() < 1 ? 0 : UserIconSide(button.Level()));
}

void Map::JumpToLevel(int level, std::function<void()> onCompleted) {
    if (userIcon && userIcon->IsRunning())
        userIcon->JumpToPosition(GetLevelButtonUpPosition(GetLevelPosition(level)), UserIconSide(level),
                                 std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

// Upright where that hides neither neighbour, else leaning away from the next level, else towards it.
int Map::UserIconSide(int level) const {
    const Vec2 place = GetLevelButtonUpPosition(GetLevelPosition(level));
    const auto hidesNothing = [&](UserIcon::Side side) {
        const Vec2 head = place + userIcon->HeadOffset(side);
        for (const int neighbour : {level - 1, level + 1})
            if (neighbour >= 1 && neighbour <= maxLevel &&
                Distance(head, GetLevelPosition(neighbour)) < userIcon->Clearance())
                return false;
        return true;
    };
    const UserIcon::Side away = level < maxLevel && GetLevelPosition(level + 1).x > GetLevelPosition(level).x ? -1 : 1;
    for (const UserIcon::Side side : {0, away, -away})
        if (hidesNothing(side))
            return side;
    return 0;
}

Vec2 Map::CameraPosition() const {
    return mapCamera->Owner().Position();
}

void Map::SetMapCameraPosition(Vec2 position) {
    mapCamera->Owner().SetPosition({position.x, std::clamp(position.y, theBottomY, theTopY)});
}

void Map::OnBeginDrag(Vec2) {
    isDraging = true;
    prePosition = CameraPosition();
    StopMovement();
}

void Map::OnDrag(Vec2 delta) {
    // The map follows the finger, so the camera goes the opposite way; sideways movement is
    // dropped.
    Scroll({0, -delta.y});
}

void Map::OnEndDrag(Vec2) {
    isDraging = false;
}

void Map::OnClick(Object& tapped) {
    Log::Info("OnClick[{}]", tapped.Name());
    if (const auto button = tapped.Get<ILevelButton>()) {
        button->OnClick();
        onLevelButtonClick.Raise(button->Level());
    }
}

void Map::OnLateFrame(float dt) {
    if (!isActive || !isInitialized || dt <= 0)
        return;
    // Smoothed over frames: at 60 a second each one takes a sixth of the new speed. The speed
    // comes from the camera, not the finger, so pulling against a limit lets it fade.
    if (isDraging)
        velocity = Lerp(velocity, (CameraPosition() - prePosition) / dt, dt * 10);
    else if (velocity != Vec2(0, 0))
        Coast(dt);
    prePosition = CameraPosition();
}

void Map::Coast(float dt) {
    // The power of dt makes the slowdown independent of the frame rate: 0.135 leaves about 0.37
    // after half a second.
    velocity *= std::pow(decelerationRate, dt);
    // Decay alone would go on shrinking the speed; below 1 unit a second the axis is stopped,
    // which ends the coasting.
    for (const int axis : {0, 1})
        if (std::abs(velocity[axis]) < 1)
            velocity[axis] = 0;
    Scroll(velocity * dt);
}

void Map::Scroll(Vec2 offset) {
    SetMapCameraPosition(CameraPosition() + offset);
    AdjustChaptersPositionByMapCameraPosition();
}

void Map::AdjustChaptersPositionByMapCameraPosition() {
    IChapter& lowest = *chapterLinkedList.front();
    IChapter& highest = *chapterLinkedList.back();
    // Once the camera's centre enters the highest chapter, the lowest is placed above it and shows
    // the same places one round later: round 1 becomes 2. At most one chapter moves per call.
    if (CameraPosition().y > highest.BottomPosition().y) {
        lowest.AppendToTop(highest);
        lowest.SetRoundIndex(lowest.RoundIndex() + 1);
        std::ranges::rotate(chapterLinkedList, chapterLinkedList.begin() + 1);
    } else if (CameraPosition().y < lowest.TopPosition().y) {
        highest.AppendToBottom(lowest);
        highest.SetRoundIndex(highest.RoundIndex() - 1);
        std::ranges::rotate(chapterLinkedList, chapterLinkedList.end() - 1);
    }
}

} // namespace Tessel::Framework::MatchGame::Map
