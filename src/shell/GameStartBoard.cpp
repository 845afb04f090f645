// What the board is given for a level, and what it is asked.
#include "activities/collection/CollectionService.h"
#include "activities/collection/MissionData.h"
#include "activities/rush/RushData.h"
#include "activities/rush/RushLevelService.h"
#include "board/play/Eliminate.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/progress/LevelData.h"
#include "economy/sdk/SDKService.h"
#include "economy/tracking/OrvelSatisticUtil.h"
#include "engine/core/Format.h"
#include "shell/GameStart.h"
#include "shell/audio/AudioService.h"
#include "shell/config/PrePropData.h"
#include "shell/config/SpriteData.h"
#include "shell/prefs/PlayerPrefService.h"
#include "shell/tools/EnumTranlater.h"

#include <set>

namespace Tessel::Framework::MatchGame {

using namespace EliminateModule;
using namespace PublicTools_Kelvast::EnumTranlater;

namespace {

// The levels for which a video has paid a free booster that the level has not had yet: one video's does not take the
// place of another's.
constexpr const char* FreeBoosterLevelsSaveKey = "[GameStart][FreeBoosterVideoLevels]";
// The one owed level that saves of older versions keep; it is owed as well until the list is next written.
constexpr const char* FreeBoosterLevelSaveKey = "[GameStart][FreeBoosterVideoLevel]";

std::set<int> OwedFreeBoosterLevels(const PlayerPrefService& prefs) {
    const auto listed = prefs.GetObject<std::vector<int>>(FreeBoosterLevelsSaveKey);
    std::set<int> owed(listed.begin(), listed.end());
    if (const int level = prefs.GetInt(FreeBoosterLevelSaveKey); level > 0)
        owed.insert(level);
    return owed;
}

// The list first: a game that stops between the two writes still owes the older version's level.
void SaveOwedFreeBoosterLevels(PlayerPrefService& prefs, const std::set<int>& owed) {
    engine::Json levels = engine::Json::Array();
    for (const int level : owed)
        levels.Append(level);
    prefs.SetObject(FreeBoosterLevelsSaveKey, levels);
    prefs.SetInt(FreeBoosterLevelSaveKey, 0);
}

void SetFreeBoosterOwed(PlayerPrefService& prefs, int level, bool isOwed) {
    std::set<int> owed = OwedFreeBoosterLevels(prefs);
    if (isOwed)
        owed.insert(level);
    else
        owed.erase(level);
    SaveOwedFreeBoosterLevels(prefs, owed);
}

} // namespace

EliminateLevelSetupInfo GameStart::CreateLevelSetupInfo(int level) {
    const LevelRow* row = LevelMapData().GetItem(level);
    if (!row)
        throw engine::Error("Level {} is not in the level table.", level);

    EliminateLevelSetupInfo info;
    info.Level = level;
    info.Times = DebugMode() ? EnterTimesForDebugMode() : PlayerPrefService().GetLevelEnterTimes(level);
    info.EliminatePrePropData = GetEliminatePrePropData();
    info.RushRewardPropData = GetRushRewardData();
    info.OneStarScore = row->OneStar;
    info.TwoStarScore = row->TwoStars;
    info.ThreeStarScore = row->ThreeStars;
    info.MuteMusic = !AudioService().MusicAble();
    info.MuteSound = !AudioService().AudioAble();
    info.CollectionInfo = MatchGame::MissionData::ToCollectionInfo(CollectionService().GetCurrentMissionItem(level));
    return info;
}

EliminatePrePropData GameStart::GetEliminatePrePropData() const {
    const auto& packs = PrePropData().PrePropRandomDatas;
    return {preProps, packs.empty() ? std::vector<PrePropRandomData>() : packs.front().datas,
            IsHaveWatchFreeBossterVideo()};
}

bool GameStart::IsHaveWatchFreeBossterVideo() const {
    return playingLevel > 0 && OwedFreeBoosterLevels(PlayerPrefService()).contains(playingLevel);
}

// Written in the frame of the video's reward, with the count of the day's videos, so that a game closed before the
// level's board has placed it still has the booster for it.
void GameStart::SetIsHaveWatchFreeBossterVideo(bool value) {
    SetFreeBoosterOwed(PlayerPrefService(), playingLevel, value);
}

std::optional<EliminateRushRewardData> GameStart::GetRushRewardData() const {
    const auto& rush = RushLevelService();
    const RushRow* row = rush.IsOpening() ? rush.GetCurrentRushData() : nullptr;
    if (!row || row->propIDs.empty())
        return std::nullopt;

    std::vector<PrePropType> boosters;
    std::vector<engine::Sprite> icons;
    std::vector<int> counts;
    for (const KnapsackItemRow* pack : PropIDsToKnapsackItemPacks(row->propIDs)) {
        boosters.insert(boosters.end(), std::max(pack->count, 0), KnapItemType2PrePropType(pack->Kind()));
        icons.push_back(SpriteData().GetSprite(pack->icon));
        counts.push_back(pack->count);
    }
    return EliminateRushRewardData({std::move(boosters), {}, false}, rush.RushLevel(), std::move(icons),
                                   std::move(counts));
}

void GameStart::InitGameBuiltInTools() {
    for (const PropType booster : {PropType::Hammer, PropType::Cross})
        Eliminate::instance().ChangePropCount(booster, KnapsackService().GetItemCount(PropType2KnapItemType(booster)));
}

// Not as the level loads: a booster is the player's until the board has it, and a game that ends in the loading screen
// or the opening banner, or a level left or one that has no room for it, keeps it.
void GameStart::UsePreProps(int level, const EliminatePrePropData& placed) {
    for (const PrePropType booster : placed.SelectedPreProps())
        KnapsackService().ChangeItemCount(PrePropType2KnapItemType(booster), -1,
                                          {.Level = level, .EventPage = "level", .ResSource = "level_start"});
    // One owed for another level waits for that one.
    if (placed.IsWatch())
        SetFreeBoosterOwed(PlayerPrefService(), level, false);
}

void GameStart::OnUseOneProp(PropType propType) {
    if (propType != PropType::Hammer && propType != PropType::Cross)
        return;
    const char* name = propType == PropType::Hammer ? "hammer" : "cross";
    const Eliminate& board = Eliminate::instance();
    KnapsackService().ChangeItemCount(PropType2KnapItemType(propType), -1,
                                      {.EventPage = "level", .ResSource = "level"});
    OrvelSatisticUtil::ReportUIPropUsed(name, board.GetInteractionUsedCount(), board.GetInteractionLeftCount());
    SDKService().TrackEvent(engine::Format("2_{}_item_use_act", name), true);
}

bool GameStart::IsNormalGameState() const {
    return Eliminate::instance().IsNormalGameState();
}

std::shared_ptr<const EliminateLevelData> GameStart::GetCurrentLevelData() const {
    return Eliminate::instance().GetCurrentLevelData();
}

std::shared_ptr<const EliminateLevelData> GameStart::GetEliminateLevelData(int level) const {
    return Eliminate::instance().GetEliminateLevelData(level);
}

std::shared_ptr<GameStart::Statistics> GameStart::LastEliminateStatisticsData() const {
    try {
        return std::make_shared<Statistics>(Eliminate::instance().InstantiateStatisticsData());
    } catch (const std::exception&) {
        return nullptr;
    }
}

PrePropType GameStart::ChangeToEliminateModulePrePropType(KnapItemType type) {
    return KnapItemType2PrePropType(type);
}

KnapItemType GameStart::ChangePrePropToCommonType(PrePropType type) {
    return PrePropType2KnapItemType(type);
}

PropType GameStart::ChangeToEliminateModuleUIPropType(KnapItemType type) {
    return KnapItemType2PropType(type);
}

KnapItemType GameStart::ChangeUIPropToCommmonType(PropType type) {
    return PropType2KnapItemType(type);
}

} // namespace Tessel::Framework::MatchGame
