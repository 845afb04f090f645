/*
 * Builds the board once, then builds and tears down levels on it. InitialManager makes what
 * outlives a level: camera, pool, resources and lose handlers. ShowGame stores the request and
 * starts Show, which loads the data, resets the state, builds the level over several frames and
 * reports to the listeners. Whatever belongs to one level is recorded in levelObjects or hangs
 * below such an object, and Close destroys it. A failure while building also ends in Close.
 */
#include "board/model/BoardRoutines.h"
#include "board/model/cells/EliminatePage.h"
#include "board/model/effects/EliminatePopBase.h"
#include "board/model/items/EliminateCollectionItemCreator.h"
#include "board/model/items/EliminateItem.h"
#include "board/model/items/EliminateItemGenerator.h"
#include "board/model/level/EliminateConst.h"
#include "board/model/resources/EliminatePool.h"
#include "board/model/resources/EliminateResource.h"
#include "board/play/EliminateInteraction.h"
#include "board/play/EliminateLevelSetupInfo.h"
#include "board/play/EliminateManager.h"
#include "board/play/boosters/EliminateMagicCharge.h"
#include "board/play/lose/CountdownLoseHandler.h"
#include "board/play/lose/GhosLoseHandler.h"
#include "board/play/movement/EliminateMove.h"
#include "board/play/results/EliminateStatistics.h"
#include "board/play/results/GameScorer.h"
#include "board/presentation/EliminateSceneUtility.h"
#include "board/presentation/SceneObjectExtension.h"
#include "board/presentation/cells/EliminateGrassShowModule.h"
#include "board/presentation/hud/EliminateCoverUI.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "board/presentation/scenery/EliminateBackground.h"
#include "board/presentation/scenery/GameMissionCompleteAnimation.h"
#include "board/presentation/sound/EliminateSound.h"
#include "board/presentation/texts/EliminateLocalization.h"
#include "board/presentation/texts/EliminateLocalizedText.h"
#include "board/presentation/tutorial/EliminateTutoral.h"
#include "board/rules/EliminateMoveConfig.h"
#include "board/rules/EliminateRule.h"
#include "board/rules/reactions/EliminateReact.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sorting.h"
#include "engine/render/SpriteMask.h"

#include <algorithm>

namespace EliminateModule {

using namespace engine;

using EliminateUtility::NewSceneObject;

namespace {

// The bar's last stretch, during which the pool could be filled. Templates are preloaded, so it only lets frames pass.
constexpr int POOL_STEPS = 20;
// The 20 steps add 0.3 to the bar; the last call in Show fills whatever is left.
constexpr float PROGRESS_STEP = 0.015f;
// Far from the board, so that each camera sees only its own.
constexpr Vec2 OVERLAY_POSITION{-200, -200};

// Gives the canvas camera the size of the main one, so that lengths match between them. The canvas
// must have a child of that name.
Handle<Camera> CameraOf(const Object& canvas, std::string_view name, float size) {
    const auto camera = canvas.Find(name)->Get<Camera>();
    camera->SetOrthographicSize(size);
    return camera;
}

} // namespace

EliminateManager::EliminateManager() = default;

// Destroying a unique_ptr's content needs the complete type, and the includes above provide it.
EliminateManager::~EliminateManager() = default;

// To be called once, before any level is shown. The component stays disabled until InitGameStates,
// so it is not updated while there is no board.
EliminateManager& EliminateManager::InitialManager(IResourcesManager& resourcesManager,
                                                   ResourceLoadingListener onResourceLoading) {
    SetEnabled(false);
    collectionItemCreator = std::make_unique<EliminateCollectionItemCreator>();
    gameRoot = NewSceneObject("game", Owner());
    gameMissionCompleteAnimation = std::make_unique<GameMissionCompleteAnimation>();
    gameMissionCompleteAnimation->Initialize(this);
    poolRoot = NewSceneObject("pool", Owner());
    pool = std::make_unique<EliminatePool>();
    pool->InitialManager(poolRoot);
    resources = Owner().Add<EliminateResource>();
    // Localization is made by the callback and not here, since its template is itself a resource.
    // A language chosen earlier waits in the language field.
    resources->InitialManager(resourcesManager, std::move(onResourceLoading), [this] { InitializeLocalization(); });
    EliminateMoveConfig::SetInstance(Owner().Add<EliminateMoveConfig>());

    gameLoseHandlers.push_back(std::make_unique<CountdownLoseHandler>(*this));
    gameLoseHandlers.push_back(std::make_unique<GhosLoseHandler>(*this));
    // TestLose takes the first handler that reports a loss, so this order decides between them.
    // Handlers of equal priority keep the order in which they were added.
    std::ranges::stable_sort(gameLoseHandlers, {}, &GameLoseHandlerBase::Priority);

    InitialCamera();
    itemScoreConfig = std::make_unique<ItemScoreConfig>(resources->LoadItemScoreConfig());
    return *this;
}

void EliminateManager::InitialCamera() {
    mainCamera = Camera::Main();
    if (!mainCamera)
        throw Error("the board needs a main camera");
    const float size = EliminateUtility::GetAdaptiveCameraSize();
    mainCamera->SetOrthographicSize(size);
    // The main camera gains the page mask layer and loses the tutorial mask and EUI layers, which
    // would otherwise be drawn by it too.
    const std::uint32_t seenByOthers = 1u << BoardLayer::TutoralMask | 1u << BoardLayer::EUI;
    mainCamera->SetCullingMask((mainCamera->CullingMask() | 1u << BoardLayer::PageMask) & ~seenByOthers);
    // Keeps the board at a constant distance from the lower edge of the view. If CAMERA_SIZE were
    // 10 and the adapted size 12, the root would move to -2 and still lie 10 above the edge at
    // -12.
    gameRoot->SetLocalPosition({0, EliminateConst::CAMERA_SIZE - size});
}

void EliminateManager::InitializeLocalization() {
    const auto object = resources->GetResource(EliminateConst::FUNCTION_LOCALIZATION).Instantiate(Owner());
    localization = object->Get<EliminateLocalization>();
    localization->InitialLocalization(resources);
    if (language)
        localization->SetLanguage(*language);
}

// Works before and after localization exists: the value is stored for InitializeLocalization and
// applied at once if it can be.
void EliminateManager::SetLocalLanguage(SystemLanguage value) {
    language = value;
    if (localization)
        localization->SetLanguage(value);
}

// Returns null when the level has no data. The result is shared, so a routine can hold on to it
// while the manager lets go.
std::shared_ptr<const EliminateLevelData> EliminateManager::GetEliminateLevelData(int level, int times) {
    auto levelData = resources->LoadLevelData(level, times);
    return levelData ? std::make_shared<const EliminateLevelData>(std::move(*levelData)) : nullptr;
}

// Can also be called ahead of ShowGame, which then reuses the data. The level and times are stored
// even if loading fails; the empty currentLevelData is what tells that nothing is held.
LoadingState EliminateManager::LoadLevelData(int level, int times) {
    if (!resources->IsResourcesLoadDone())
        return LoadingState::RESOURCE_NOT_READY;
    currentLevel = level;
    currentLevelPlayTimes = times;
    currentLevelData = GetEliminateLevelData(level, times);
    return currentLevelData ? LoadingState::OK : LoadingState::LEVEL_DATA_ERROR;
}

// A call during a shown level answers just the new completion listener and leaves the running
// level, with its own listeners, untouched.
void EliminateManager::ShowGame(const EliminateLevelSetupInfo& setupInfo, LoadListener onLoading,
                                LoadListener onLoadCompleted) {
    if (isShowing)
        return Tell(onLoadCompleted, EliminateGameLoadInfo(1, LoadingState::AREADY_SHOWING));
    onGameLoading = std::move(onLoading);
    onGameLoadCompleted = std::move(onLoadCompleted);
    // A copy, because the level reads the setup long after this call has returned.
    setup = std::make_unique<EliminateLevelSetupInfo>(setupInfo);
    SetMuteMusic(setup->MuteMusic);
    SetMuteSound(setup->MuteSound);
    // The pointer goes into the stored copy, so it does not depend on the caller's object staying
    // alive.
    collectionItemCreator->SetCollectionData(setup->CollectionInfo ? &*setup->CollectionInfo : nullptr);
    StartRoutine(Show(setup->Level, setup->Times));
}

Routine EliminateManager::Show(int level, int times) {
    // Data loaded in advance is reused only if both the level and the play count agree.
    const bool isHeld = currentLevelData && currentLevel == level && currentLevelPlayTimes == times;
    if (const auto state = isHeld ? LoadingState::OK : LoadLevelData(level, times); state != LoadingState::OK)
        co_return FireGameLoadCompletedEvent(state);

    // Sets isShowing, without which the Close in the handler below would return without cleaning
    // up.
    InitGameStates();
    try {
        co_await InitialCurrentLevel();
    } catch (const std::exception& error) {
        Log::Error("level {} cannot be built: {}", level, error.what());
        // Closed before the listener is told, so that it finds the board free to show another
        // level.
        Close();
        co_return FireGameLoadCompletedEvent(LoadingState::LEVEL_DATA_ERROR);
    }
    // Remembers the moves the level starts with, read from the HUD once that has been built.
    interactionLeftCount = gamingUI->InteractionCountDown();
    co_await NextFrame();

    // Any of the three listeners may close the level.
    const auto page = currentPage;
    FireGameLoadingProcessChanged(1);
    if (!page)
        co_return;
    // Loading ends before the completion listener runs, so it already meets a level in play.
    isLoading = false;
    FireGameLoadCompletedEvent(LoadingState::OK);
    if (page)
        Tell(listeners.onGameStart, level);
}

// The argument is an increment, not a position. After the pool's 0.3, a call with 1 gives 1.3,
// which is cut to 1.
void EliminateManager::FireGameLoadingProcessChanged(float process) {
    curGameLoadingProcess = Clamp01(curGameLoadingProcess + process);
    Tell(onGameLoading, EliminateGameLoadInfo(curGameLoadingProcess, LoadingState::LOADING));
}

void EliminateManager::FireGameLoadCompletedEvent(LoadingState state) {
    Tell(onGameLoadCompleted, EliminateGameLoadInfo(1, state));
}

// Resets what play changes. The win and loss flags are not among them, as Close has cleared those.
void EliminateManager::InitGameStates() {
    SetEnabled(true);
    isShowing = isLoading = true;
    curGameLoadingProcess = 0;
    RigUpdate.Clear();
    syntheticCounter.ResetCounts();

    isPause = interactSucceed = wasIdle = refreshGridFaild = false;
    isStartShow = shouldCheckGridReaction = shouldCheckFall = shouldHint = true;
    comboCount = refreshCount = ghostSwitchingCount = interactionUsedCount = 0;
    destroyedTypesInThisTurn.clear();
    healthReducedInThisTurn.clear();
}

// Recording the object is what gets it destroyed in Close. Anything made for one level should come
// from here or from CreateLevelObject, or be placed under such an object.
ObjectHandle EliminateManager::CreateLevelRoot(std::string name, ObjectHandle parent) {
    return levelObjects.emplace_back(NewSceneObject(std::move(name), parent));
}

// A missing template throws, which Show turns into a LEVEL_DATA_ERROR and a closed level.
ObjectHandle EliminateManager::CreateLevelObject(std::string_view path, ObjectHandle parent) {
    const auto source = resources->GetResource(path);
    if (!source)
        throw Error("there is no template {}", path);
    return levelObjects.emplace_back(source.Instantiate(parent));
}

// The order matters. The UI reports to components made before it, the mask needs a page, the magic
// charge and background need the HUD, and the prompt ends by calling the tutorial. Too many
// targets are refused before anything is created.
Routine EliminateManager::InitialCurrentLevel() {
    if (std::ssize(currentLevelData->targets) > EliminateGamingUI::MAX_TARGETS)
        throw Error("it has more than {} targets", EliminateGamingUI::MAX_TARGETS);
    InitialComponents();
    InitialUI();
    co_await InitialPages();
    co_await InitialPool();
    InitialMagicCharge();
    InitialTutoral();
    InitialTargetPromptWithTutoral();
    gamingUI->SetFunctionMask(currentPage->GetMaskGO()->Get<SpriteMask>()->GetSprite());
    InitialBackground();
    InitCollection();
    co_await NextFrame();
    gamingUI->SetTargetSite(background->TargetTransform());
    gamingUI->SetBonusRootSite(background->BounsTransform());
}

void EliminateManager::InitialComponents() {
    pageRoot = CreateLevelRoot("pages", gameRoot);
    pageRoot->Add<SortingGroup>();
    effectRoot = CreateLevelRoot("effects", Owner());
    effectRoot->Add<SortingGroup>()->SetSortingOrder(1);
    backgroundShow = CreateLevelRoot("backgroundShow", gameRoot);

    componentGo = CreateLevelRoot("component", Owner());
    interaction = componentGo->Add<EliminateInteraction>()->InitialInteraction(this);
    rules = componentGo->Add<EliminateRule>()->InitialRule(this);
    reactions = componentGo->Add<EliminateReact>()->InitialReact(this);
    itemGenerator = componentGo->Add<EliminateItemGenerator>();
    itemGenerator->Initialized(this);
    mover = CreateLevelObject(EliminateConst::FUNCTION_MOVER, Owner())->Get<EliminateMove>()->InitialMove(this);

    // The sound object is made for the first level and then kept. It is not recorded in
    // levelObjects, so Close just clears it.
    if (!sounds)
        sounds = resources->GetResource(EliminateConst::FUNCTION_SOUND).Instantiate(Owner())->Get<EliminateSound>();
    sounds->InitialSound();
    sounds->PrepareSounds(*currentLevelData);

    statistics = std::make_unique<EliminateStatistics>();
    gameScorer = std::make_unique<GameScorer>(*itemScoreConfig);
    // The scorer is new for each level, so subscriptions do not pile up. The callback uses
    // gamingUI, which InitialUI creates later, so no score may change before then.
    gameScorer->OnGameScoreChanged.Subscribe(this, [this](int, int score) {
        gamingUI->OnScoreChanged(static_cast<float>(score), setup->OneStarScore, setup->TwoStarScore,
                                 setup->ThreeStarScore);
    });
}

// Needs the component root's systems and the localization. The texts are translated last, when the
// HUD already hangs below uiRoot and is covered with it.
void EliminateManager::InitialUI() {
    const float cameraSize = mainCamera->OrthographicSize();
    const auto uiCover = CreateLevelObject(EliminateConst::UI_OVERLAY, Owner());
    uiCover->SetPosition(OVERLAY_POSITION);
    CameraOf(*uiCover, "Camera", cameraSize);
    coverUI = uiCover->Get<EliminateCoverUI>();

    const auto uiRoot = CreateLevelObject(EliminateConst::UI_ROOT, Owner());
    uiCamera = CameraOf(*uiRoot, "Camera", cameraSize);
    maskCamera = CameraOf(*uiRoot, "maskCamera", cameraSize);

    gamingUI = CreateLevelObject(EliminateConst::UI_GAMING, uiRoot->Find("Canvas"))->Get<EliminateGamingUI>();
    gamingUI->InitialTargets(&currentLevelData->targets, currentLevelData->countDown, this, uiCamera, currentLevel);
    gamingUI->InitialUIProps(coverUI.Get(), currentLevel);
    gamingUI->InitializeGameSettings();
    gamingUI->FixUI();

    pop = CreateLevelObject(EliminateConst::FUNCTION_POP, Owner())->Get<EliminatePopBase>();
    pop->InitialPop(this);
    for (const auto& root : {uiCover, uiRoot, ObjectHandle(pop->Owner())})
        EliminateLocalizedText::TranslateAll(*root, *localization);
}

Routine EliminateManager::InitialPages() {
    // Holds the data across the waits below, so the list of pages stays valid even if
    // currentLevelData is reset in between.
    const auto levelData = currentLevelData;
    for (std::size_t i = 0; i < levelData->pages.size(); ++i) {
        currentPage = NewSceneObject(Format("page_{}", i), pageRoot)->Add<EliminatePage>();
        co_await currentPage->InitialPage(levelData->pages[i], this);
        InitialPageGrassShowModule(*currentPage);
    }
    // During the loop currentPage is the page being built; play starts on the first one. An empty
    // page list leaves no child to take.
    currentPage = pageRoot->Child(0).Get<EliminatePage>();
}

// Gives the page one show module for each kind of ground cover. Each is marked dirty first, so
// that the update at the end draws its starting state.
void EliminateManager::InitialPageGrassShowModule(EliminatePage& page) {
    const auto add = [&](Kind kind, std::unique_ptr<IEliminateGrassShowLogic> logic) {
        page.AddGrassShowModule(kind, std::make_unique<EliminateGrassShowModule>(std::move(logic)));
        page.SetGrassShowModuleDirty(kind);
    };
    add(Kind::Grass, std::make_unique<EliminateGrassShowLogic>());
    add(Kind::Virus, std::make_unique<EliminateVirusShowLogic>());
    add(Kind::UnderVirus, std::make_unique<EliminateUnderVirusShowLogic>());
    page.UpdateGrassShowModule();
}

Routine EliminateManager::InitialPool() {
    for (int step = 0; step < POOL_STEPS; ++step) {
        FireGameLoadingProcessChanged(PROGRESS_STEP);
        co_await NextFrame();
    }
}

// A level without charge data gets default data, so the component exists in every level and its
// callers need no check.
void EliminateManager::InitialMagicCharge() {
    magicCharge = componentGo->Add<EliminateMagicCharge>();
    magicCharge->Initialize(this, itemGenerator,
                            currentLevelData->magicChargeData.value_or(EliminateMagicChargeData{}));
    magicCharge->SetShootPoint(gamingUI->MagicChargeTrans());
    magicCharge->SetPoint(gamingUI->MagicChargePoint());
    magicCharge->AddMagicChargeValueChangedEvent(this,
                                                 [this](float value) { gamingUI->OnMagicChargeValueChanged(value); });
}

// Completion of the tutorial is what starts the boosters, so they are not placed while a lesson is
// running.
void EliminateManager::InitialTutoral() {
    tutoral = CreateLevelObject(EliminateConst::FUNCTION_TUTORAL, Owner())->Get<EliminateTutoral>();
    tutoral->InitialTutoral(currentLevelData->tutoralData, this, localization.Get(), coverUI.Get());
    tutoral->AddOnTutoralCompletedEvent([this] { StartRoutine(SetPrePropCor()); });
}

// Moves stay locked while the targets are presented. When the animation is done, the lock goes
// first and then the current step is shown without moving on.
void EliminateManager::InitialTargetPromptWithTutoral() {
    isTargetPropAnimaPlaying = true;
    LockInteractionCount();
    coverUI->InitialTargetPrompt(this, currentLevelData->targets);
    coverUI->AddTargetPromptAnimaDoneListenerOnce([this] {
        isTargetPropAnimaPlaying = false;
        UnLockInteractionCount();
        ShowTutoral(false, 1);
    });
}

void EliminateManager::InitialBackground() {
    background = CreateLevelObject(EliminateConst::LEVEL_BACKGROUND, gameRoot)->Get<EliminateBackground>();
    background->Initialized(*this, *gamingUI);
    background->SetBackgroundRandom();
}

// Runs after the pages, whose basic pieces are the candidates. Each chosen piece is taken out of
// the list, so none gets two collectibles. With 5 to hand out and 3 pieces, 3 are attached and the
// loop ends.
void EliminateManager::InitCollection() {
    int count = collectionItemCreator->GetInitialCollectionCount();
    if (count <= 0)
        return;
    ItemList candidates = GetAllBaseMatchItems();
    Random::Seed(static_cast<std::uint32_t>(Clock::Now().Ticks()));
    for (; count > 0 && !candidates.empty(); --count) {
        const auto piece = TakeAt(candidates, Random::Range(0, static_cast<int>(candidates.size())));
        collectionItemCreator->Attach(piece, this);
        piece->BornCollection();
    }
}

// Undoes a level, finished or half built, and does nothing if none is shown. What InitialManager
// made stays for the next one.
void EliminateManager::Close() {
    if (!isShowing)
        return;
    // Comes first, so that no routine resumes on objects that are destroyed below.
    StopAllRoutines();
    isShowing = isLoading = isPause = isTargetPropAnimaPlaying = false;
    isWin = isWinLoop = canSkipWinLopping = isWinInteractToPropDone = isWinBonusTimeEnd = false;
    // Listeners of OnGameLoseChanged are told here if the level closes in a lost state.
    SetLose(false);
    gameMissionCompleteAnimation->Initialize(this);
    if (sounds) {
        sounds->ClearBackground();
        sounds->Clear();
    }

    pool->Clear();
    // Copied before anything is destroyed, since destroying a child changes the list it is read
    // from.
    std::ranges::copy(poolRoot->Children(), std::back_inserter(levelObjects));
    // The member list is emptied before the loop, so a callback that touches it cannot upset the
    // iteration. Objects that went down with their parent, as the HUD does with uiRoot, have empty
    // handles by then and are skipped.
    for (const auto& object : std::exchange(levelObjects, {}))
        if (object)
            object->DestroyNow();

    currentLevel = 0;
    // Without held data the next Show has to load again, even for the same level.
    currentLevelData.reset();
    SetEnabled(false);
}

} // namespace EliminateModule
