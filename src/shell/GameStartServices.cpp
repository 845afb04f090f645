// The settings, the services in the order of their creation, and the tables.
#include "activities/bonus/DailyBonusData.h"
#include "activities/bonus/SevenDailyBonusService.h"
#include "activities/collection/CollectionService.h"
#include "activities/collection/MissionData.h"
#include "activities/core/ActivityService.h"
#include "activities/core/ActivityTrackEventHandler.h"
#include "activities/free/FreeGiftsService.h"
#include "activities/lottery/LotteryService.h"
#include "activities/offer/OnSaleService.h"
#include "activities/rush/RushLevelService.h"
#include "activities/starbox/StarBoxService.h"
#include "activities/video/VideoTaskService.h"
#include "board/play/Eliminate.h"
#include "economy/ads/AdData.h"
#include "economy/ads/AdsService.h"
#include "economy/ads/FreeToolsService.h"
#include "economy/inventory/ItemTypeData.h"
#include "economy/inventory/KnapsackItemData.h"
#include "economy/inventory/KnapsackItemMgr.h"
#include "economy/inventory/RewardItemData.h"
#include "economy/leaderboard/RankService.h"
#include "economy/lives/PlayerLifeService.h"
#include "economy/progress/FunctionUnlockService.h"
#include "economy/progress/LevelData.h"
#include "economy/progress/LevelGiftService.h"
#include "economy/progress/LevelService.h"
#include "economy/sdk/SDKMessageHandle.h"
#include "economy/sdk/SDKService.h"
#include "economy/shop/InAppPurchaseService.h"
#include "economy/shop/StorePackageData.h"
#include "engine/app/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Global.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/storage/KeyValueStore.h"
#include "screens/map/MapService.h"
#include "shell/GameSettings.h"
#include "shell/GameStart.h"
#include "shell/account/AccountService.h"
#include "shell/audio/AudioService.h"
#include "shell/config/ConfigDataService.h"
#include "shell/config/FunctionUnlockData.h"
#include "shell/config/PrePropData.h"
#include "shell/config/SpriteData.h"
#include "shell/language/LanguageData.h"
#include "shell/language/LanguageService.h"
#include "shell/prefs/PresistentService.h"
#include "shell/resources/ResourcesDataProvider.h"
#include "shell/resources/ResourcesService.h"
#include "shell/time/CountdownService.h"
#include "shell/tools/EventCenterSimple.h"
#include "shell/ui/MaterialService.h"
#include "shell/windows/BundleUIViewLocator.h"
#include "shell/windows/ResourcesViewLocator1.h"
#include "shell/windows/WindowPopupCounter.h"
#include "shell/windows/WindowRejectService.h"
#include "shell/windows/WindowService.h"

namespace Tessel::Framework::MatchGame {

using namespace engine;
using namespace PublicTools_Kelvast;

// Constructors fetch earlier services through Instance(), so the order matters throughout.
void GameStart::InitializeGame() {
    // This check comes before any service is registered, so a scene without the window manager
    // stops start-up with nothing half built.
    if (!Owner().GetInChildren<GlobalWindowManager>())
        throw Error("Can't find the GlobalWindowManager.");
    // Every table getter goes through ConfigDataService(), so it is registered ahead of the
    // tables. It takes the resources service, which has to be registered before this function
    // runs: none of the steps here does it.
    services.Register<MatchGame::ConfigDataService>(ResourcesService());
    LoadTables();
    // The tables are needed from here on: the language service is initialized with LanguageData(),
    // and the repair of the player level compares with the number of rows in LevelMapData().
    InitializeBaseServices();
    InitializePlayerServices();
    // The login is recorded after the activities are built, so their constructors still find the
    // launch count as the launch before this one left it.
    RecordLogin();
    InitializeProgressServices();
    InitializeBusinessServices();
}

// Asking for a table loads it, or stops start-up with the reason.
void GameStart::LoadTables() {
    // The returned references are dropped, since only the loading matters here. A table that has a
    // getter but no line in this list would fail at its first use in the game instead of at
    // start-up.
    LevelMapData();
    LanguageData();
    PrePropData();
    DailyBonusData();
    StorePackageData();
    RewardItemData();
    KnapsackItemData();
    SpriteData();
    FunctionUnlockData();
    ItemTypeData();
    ADsData();
    MissionData();
}

void GameStart::InitializeBaseServices() {
    SDKMessageHandle& messages = services.Register<MatchGame::SDKService>().GetSDKMessageHandle();
    // Both callbacks keep a plain pointer to this object, so it has to outlive their use by the
    // message handle.
    messages.ChannelInterstitialStateCallBack = std::bind_front(&GameStart::InterstitialShowStateListener, this);
    messages.ChannelInterstitialCloseCallBack = std::bind_front(&GameStart::InterstitialCloseListener, this);

    // Both calls work without an instance: KnapsackItemMgr itself is registered later, with the
    // player services. They run before the preferences service is built.
    KnapsackItemMgr::NameTheCounts();
    KnapsackItemMgr::SetAsideASaveOfAnotherKey();
    auto& prefs = services.Register<MatchGame::PlayerPrefService>();
    // The repairs stand between the registration and Init(). They look the service up through
    // PlayerPrefService(), so it must be registered, and Init() should meet values that are
    // already put right.
    RestorePlayerLevel();
    RestoreLoginTimes();
    RestoreVipLevel();
    prefs.Init();
    // Before the activities are built: those for new players count their days from it.
    if (prefs.GetLoginTimes() == 0)
        prefs.SetFirstLaunchDateTimeTicks(Clock::Now().Ticks());
    services.Register<MatchGame::PresistentService>(prefs);

    // The language service builds on the preferences and the language table, so it follows both.
    auto& language = services.Register<MatchGame::LanguageService>(prefs);
    language.Initialize(LanguageData(), LanguageOfCode(Application::Current().SystemLanguage()));
    // Subscribed once Initialize is done, so the handler hears of the changes from then on. The
    // lambda uses nothing of this object, which is passed only as the subscriber.
    language.OnLanguageChanged().Subscribe(
        this, [](SystemLanguage, SystemLanguage chosen) { Eliminate::instance().SetLanguage(chosen); });

    // The window service takes ownership of the locator, which finds its views through the
    // resources service.
    services.Register<MatchGame::WindowService>().SetUIViewLocator(
        std::make_unique<BundleUIViewLocator>(ResourcesService()));
    services.Register<MatchGame::CountdownService>();
}

namespace {

// A player level that can't be read, or a number that no game writes: a new player has none, and every other one has a
// level of the game. Either way the save as it was is kept, and the player is told.
bool IsPlayerLevelDamaged(Preferences& prefs, int levels) {
    constexpr std::string_view key = "PlayerLevel";
    // An unreadable value has no number to compare or to report, so it is settled before Get.
    if (prefs.IsDamaged<int>(key))
        return true;
    // A missing key answers false whatever Get returned, because that is a new player. With 500
    // levels, a stored 1 or 500 is accepted, while a stored 0 or 501 counts as damaged.
    const int level = prefs.Get<int>(key);
    if (!prefs.ContainsKey(key) || (level >= 1 && level <= levels))
        return false;
    // The copy has to be made here, before the caller writes a new level over the same key.
    Global<KeyValueStore>().KeepCopy(Format("the saved player level {} is no level of the game", level),
                                     prefs.FullKey(key));
    return true;
}

} // namespace

// Without a player level the game would take the player for a new one, and give level 1 and the starting coins over
// what is readable. A level that was won has a record, and the player has gone past it.
void GameStart::RestorePlayerLevel() {
    // The saved level is compared with the number of existing levels and not with MaxLevel().
    // Otherwise a lower limit in the settings would turn a higher level, honestly reached, into
    // damage.
    auto& prefs = PlayerPrefService();
    if (!IsPlayerLevelDamaged(prefs.UserPrefs(), LevelMapData().ItemCount()))
        return;
    // The search runs from the top down and stops at the first valid record, so gaps among the
    // lower levels don't matter. It may read one record for each level, but only when the saved
    // level is damaged.
    int won = MaxLevel();
    while (won > 0 && prefs.GetObject<PassLevelInfo>(LevelService::PassLevelInfoKey(won)).IsInvaild())
        --won;
    // With 300 levels and 41 as the highest valid record, the player resumes at 42. Without any
    // record the loop ends at 0 and gives level 1, and a record for 300 stays at 300 instead of
    // pointing past the end.
    prefs.SetPlayerLevel(std::min(won + 1, MaxLevel()));
}

// A count of launches that can't be read was written by an earlier launch, so this one is not the first: the time of
// the first launch stays, and nothing for new players is sent again.
void GameStart::RestoreLoginTimes() {
    // The value has to be 1 and not 0, because InitializeBaseServices takes 0 for the first launch
    // and would then overwrite the time of that launch. This must therefore run before that test.
    auto& prefs = PlayerPrefService();
    if (prefs.UserPrefs().IsDamaged<int>("Player_LoginTimes"))
        prefs.SetInt("Player_LoginTimes", 1);
}

// Without the mark a player who has paid would see interstitials again. Every purchase is also counted, apart from it.
void GameStart::RestoreVipLevel() {
    // Only a damaged mark is rebuilt; a missing one is left alone. Three counted payments give 1,
    // and no payment gives 0. A higher VIP level can't be recovered from the count, so 1 is the
    // most that this restores.
    auto& prefs = PlayerPrefService();
    if (prefs.UserPrefs().IsDamaged<int>(PresistentKey::PlayerVipLevel))
        prefs.SetInt(PresistentKey::PlayerVipLevel, prefs.GetInt(PresistentKey::PlayerPayTimes) > 0 ? 1 : 0);
}

// These services may rely on everything from InitializeBaseServices, above all the repaired
// preferences. Among themselves the order counts too, so a new one belongs after those that its
// constructor asks for.
void GameStart::InitializePlayerServices() {
    const GameSettings& settings = Global<GameSettings>();
    services.Register<MatchGame::AdsService>();
    services.Register<KnapsackItemMgr>();
    services.Register<MatchGame::SevenDailyBonusService>();
    services.Register<MatchGame::FunctionUnlockService>().Init(FunctionUnlockData());
    services.Register<FreeToolsService>().Init();
    services.Register<PublicTools_Kelvast::RankService>();
    // Filed under ViewLocator, so it is found by that type only. A lookup of ResourcesViewLocator1
    // would find nothing.
    services.Register<ResourcesViewLocator1, ViewLocator>();
    // This takes its texts from JSON documents and starts from the system language. It is a
    // service of its own beside the language service, and the language handler above doesn't reach
    // it.
    services.Register<Localization>(
        ResourcesDataProvider("LocalizationExamples", ResourcesDataProvider::ParseJsonDocument),
        Application::Current().SystemLanguage());
    services.Register<MatchGame::PlayerLifeService>();
    services.Register<MatchGame::AudioService>(ResourcesService(), PlayerPrefService());
    // Filed under its interface, and it takes ownership of the repository. When the settings give
    // both a sample name and a password, the repository's constructor waits until that password is
    // hashed, so start-up waits as well.
    services.Register<AccountService, IAccountService>(
        std::make_unique<AccountRepository>(settings.SampleAccountName, settings.SampleAccountPassword));
    // The time of the first launch is already stored at this point, and the activities for new
    // players depend on that.
    services.Register<MatchGame::ActivityService>();
}

void GameStart::RecordLogin() {
    auto& prefs = PlayerPrefService();
    // Today's count is worked out while LastLoginTime still holds the previous login. The next
    // statement replaces it, so the two must not change places.
    prefs.ComputeLoginTimesToday();
    prefs.SetObject("LastLoginTime", Clock::Now());
    // Until this call a count of 0 marks the first launch. Moved ahead of InitializeBaseServices,
    // it would hide the first launch from the test there.
    prefs.ComputeLoginTimes(1);

    auto& sdk = SDKService();
    sdk.TrackVideoPlayerActive();
    sdk.TrackPlayerActive();
    sdk.TrackPayPlayerActive();
    // The SDK is given the level once by hand, because the subscription that follows reports only
    // later changes.
    sdk.SetLevel(CurPlayerLevel());
    prefs.PlayerLevelChanged().Subscribe(&sdk, &MatchGame::SDKService::SetLevel);
}

// Runs after RecordLogin, so the SDK already listens for level changes while these services start.
void GameStart::InitializeProgressServices() {
    EventCenterSimple::instance().AddListener(EventTypeDefine::BuyToolsInGame, this, &GameStart::InitGameBuiltInTools);
    services.Register<MatchGame::RushLevelService>(PlayerPrefService()).Initialize();
    // With this setting on, the saved level itself is overwritten at every start, and turning the
    // setting off doesn't bring the old one back. It happens before LevelService is built, so that
    // service starts from the raised level.
    if (Global<GameSettings>().FullLevel)
        PlayerPrefService().SetInt("PlayerLevel", MaxLevel());
    services.Register<ActivityTrackEventHandler>().Initialize();
    services.Register<MatchGame::LotteryService>();
    services.Register<MatchGame::MaterialService>();
    services.Register<MatchGame::StarBoxService>();
    services.Register<MatchGame::LevelService>().Initialize();
}

void GameStart::InitializeBusinessServices() {
    services.Register<MatchGame::MapService>();
    // The shop needs the SDK service for its payments and the package table for what it sells, and
    // both exist since the earlier steps.
    services.Register<InAppPurchaseService>(SDKService(), StorePackageData());
    // Set before OnSaleService is built, so that a constructor which reads the flag through
    // GameStart already finds it true.
    isOnSaleAvailable = true;
    services.Register<MatchGame::OnSaleService>();
    auto& collection = services.Register<MatchGame::CollectionService>();
    // The missions are handed over before the subscription below, so no change of an activity can
    // reach the collection while it has none.
    collection.SetMissionData(MissionData());
    ActivityService().OnActivityStateChanged().Subscribe(&collection,
                                                         &MatchGame::CollectionService::OnActivityStateChanged);
    services.Register<MatchGame::WindowPopupCounter>();
}

// This getter and the next ones read the global settings at each call, so a change of a setting
// shows at once.
bool GameStart::UseSDK() const {
    return Global<GameSettings>().UseSDK;
}
bool GameStart::DebugMode() const {
    return Global<GameSettings>().DebugMode;
}
bool GameStart::DebugLevelMode() const {
    return Global<GameSettings>().DebugLevelMode;
}
int GameStart::EnterTimesForDebugMode() const {
    return Global<GameSettings>().EnterTimesForDebugMode;
}
// Changes the settings object in memory, which the getter above reads again. Nothing is written to
// the player's save here.
void GameStart::SetEnterTimesForDebugMode(int times) {
    Global<GameSettings>().EnterTimesForDebugMode = times;
}

// The setting can lower the number of levels but never raise it. With 500 existing levels, a
// setting of 300 gives 300, one of 800 gives 500, and 0 or a negative number means no limit and
// gives 500. The level table must be loaded by then.
int GameStart::MaxLevel() const {
    const int existing = LevelMapData().ItemCount();
    const int setting = Global<GameSettings>().MaxLevel;
    return setting > 0 ? std::min(setting, existing) : existing;
}

// Null when there is no UI camera object, so callers have to check the result.
Camera* GameStart::UiCamera() {
    return UICameraObj ? UICameraObj->Get<Camera>().Get() : nullptr;
}

// clang-format off
ResourcesService& GameStart::ResourcesService() const { return GetService<MatchGame::ResourcesService>(); }
// Many getters here have the name of the type they return, and inside the class that name means
// the function. MatchGame:: in the template argument reaches the type again; without it those
// lines would not compile.
ConfigDataService& GameStart::ConfigDataService() const { return GetService<MatchGame::ConfigDataService>(); }
SDKService& GameStart::SDKService() const { return GetService<MatchGame::SDKService>(); }
PlayerPrefService& GameStart::PlayerPrefService() const { return GetService<MatchGame::PlayerPrefService>(); }
PresistentService& GameStart::PresistentService() const { return GetService<MatchGame::PresistentService>(); }
LanguageService& GameStart::LanguageService() const { return GetService<MatchGame::LanguageService>(); }
WindowService& GameStart::WindowService() const { return GetService<MatchGame::WindowService>(); }
CountdownService& GameStart::CountdownService() const { return GetService<MatchGame::CountdownService>(); }
AdsService& GameStart::AdsService() const { return GetService<MatchGame::AdsService>(); }
KnapsackItemMgr& GameStart::KnapsackService() const { return GetService<KnapsackItemMgr>(); }
SevenDailyBonusService& GameStart::SevenDailyBonusService() const { return GetService<MatchGame::SevenDailyBonusService>(); }
FunctionUnlockService& GameStart::FunctionUnlockService() const { return GetService<MatchGame::FunctionUnlockService>(); }
FreeToolsService& GameStart::FreeToolService() const { return GetService<FreeToolsService>(); }
PublicTools_Kelvast::RankService& GameStart::RankService() const { return GetService<PublicTools_Kelvast::RankService>(); }
Localization& GameStart::LocalizationService() const { return GetService<Localization>(); }
PlayerLifeService& GameStart::PlayerLifeService() const { return GetService<MatchGame::PlayerLifeService>(); }
AudioService& GameStart::AudioService() const { return GetService<MatchGame::AudioService>(); }
ActivityService& GameStart::ActivityService() const { return GetService<MatchGame::ActivityService>(); }
RushLevelService& GameStart::RushLevelService() const { return GetService<MatchGame::RushLevelService>(); }
LotteryService& GameStart::LotteryService() const { return GetService<MatchGame::LotteryService>(); }
MaterialService& GameStart::MaterialService() const { return GetService<MatchGame::MaterialService>(); }
StarBoxService& GameStart::StarBoxService() const { return GetService<MatchGame::StarBoxService>(); }
LevelService& GameStart::LevelService() const { return GetService<MatchGame::LevelService>(); }
MapService& GameStart::MapService() const { return GetService<MatchGame::MapService>(); }
InAppPurchaseService& GameStart::IAPService() const { return GetService<InAppPurchaseService>(); }
OnSaleService& GameStart::OnSaleService() const { return GetService<MatchGame::OnSaleService>(); }
CollectionService& GameStart::CollectionService() const { return GetService<MatchGame::CollectionService>(); }
WindowPopupCounter& GameStart::WindowPopupCounter() const { return GetService<MatchGame::WindowPopupCounter>(); }
WindowRejectService& GameStart::WindowRejectService() const { return GetService<MatchGame::WindowRejectService>(); }
// This service and the two below are made at their first use, which is why these getters are not
// const. Made late, they also end before the services that were registered ahead of them.
VideoTaskService& GameStart::VideoTaskService() { return services.ResolveOrMake<MatchGame::VideoTaskService>(); }
LevelGiftService& GameStart::LevelGiftService() { return services.ResolveOrMake<MatchGame::LevelGiftService>(); }
FreeGiftsService& GameStart::FreeGiftsService() { return services.ResolveOrMake<MatchGame::FreeGiftsService>(); }

// The table getters need a registered ConfigDataService. Require asks for the table by its type,
// so every type stands for one table.
const LevelData& GameStart::LevelMapData() const { return ConfigDataService().Require<LevelData>(); }
const LanguageData& GameStart::LanguageData() const { return ConfigDataService().Require<MatchGame::LanguageData>(); }
const PrePropData& GameStart::PrePropData() const { return ConfigDataService().Require<MatchGame::PrePropData>(); }
const DailyBonusData& GameStart::DailyBonusData() const { return ConfigDataService().Require<MatchGame::DailyBonusData>(); }
const StorePackageData& GameStart::StorePackageData() const { return ConfigDataService().Require<MatchGame::StorePackageData>(); }
const RewardItemData& GameStart::RewardItemData() const { return ConfigDataService().Require<MatchGame::RewardItemData>(); }
const KnapsackItemData& GameStart::KnapsackItemData() const { return ConfigDataService().Require<MatchGame::KnapsackItemData>(); }
const SpriteData& GameStart::SpriteData() const { return ConfigDataService().Require<MatchGame::SpriteData>(); }
const FunctionUnlockData& GameStart::FunctionUnlockData() const { return ConfigDataService().Require<MatchGame::FunctionUnlockData>(); }
const ItemTypeData& GameStart::ItemTypeData() const { return ConfigDataService().Require<MatchGame::ItemTypeData>(); }
const AdData& GameStart::ADsData() const { return ConfigDataService().Require<AdData>(); }
const MissionData& GameStart::MissionData() const { return ConfigDataService().Require<MatchGame::MissionData>(); }
// clang-format on

} // namespace Tessel::Framework::MatchGame
