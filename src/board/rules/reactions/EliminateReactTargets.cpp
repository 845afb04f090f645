// What becomes of a destroyed item as a level target, and its flight to a collector or to the HUD.
#include "board/rules/reactions/ReactionSupport.h"
#include "engine/render/SpriteRenderer.h"

namespace EliminateModule {

using namespace engine;

// The pose is read here, while the item still has it, so the flight can go on without asking the
// item again.
EliminateReact::FlyInfo EliminateReact::FlyInfo::From(ItemHandle item, Kind target, int orderLayer, float delay) {
    const auto pose = item->GetTargetFlyInfo();
    return {target, pose.position, pose.rotation, pose.scale, delay, orderLayer, item->EnableFlyShake()};
}

// An item counts as wanted if the level asks for its type or a collector on the board takes it,
// even when the level does not.
bool EliminateReact::IsCollectTarget(ItemHandle item) const {
    return manager->IsTarget(item->TargetType()) || GetTypeCollector(item->TargetType());
}

// The highest one, and of those the leftmost.
ItemHandle EliminateReact::GetTypeCollector(Kind kind) const {
    const CollectorMatrix& collectors = manager->GetCollectors();
    // None is refused first, so that an item without a target type can't be matched to a collector
    // that reports None.
    if (kind == Kind::None || collectors.begin() == collectors.end())
        return nullptr;
    for (int h = collectors.Height() - 1; h >= 0; --h)
        for (int w = 0; w < collectors.Width(); ++w)
            if (const ItemHandle collector = collectors.At(h, w); collector && collector->CollectType() == kind)
                return collector;
    return nullptr;
}

// Returns true only if the item flies off as its own target; a flight for its colour does not
// change the result. When nothing flies, the target is booked here with targetChange, otherwise on
// landing.
bool EliminateReact::TryCollectTarget(ItemHandle item, int lostLife, bool showCrushEffect, int targetChange) {
    if (!item)
        return false;
    constexpr float flightDelay = EliminateItem::delayDestroyTime;
    const Kind target = item->TargetType(lostLife);
    // A special piece also counts as a piece of its colour; once, if that is its target anyway.
    if (const Kind colour = item->GetMatchItemType(); colour != item->GetItemType() && colour != target)
        if (!TryFly(FlyInfo::From(item, colour, 0, flightDelay), manager->IsTarget(colour)))
            manager->FreshTarget(colour, targetChange, false);

    // This limits the flight to the HUD only. An item that may not fly there can still go to a
    // collector, which TryFly tries first.
    const bool mayFlyToHud = item->EnableTargetFly() && manager->IsTarget(target);
    if (TryFly(FlyInfo::From(item, target, 0, flightDelay), mayFlyToHud))
        return true;
    if (showCrushEffect)
        ShowBaseParticle(item->GetCrushEffectName(lostLife), item->Position());
    manager->FreshTarget(target, targetChange, false);
    return false;
}

// A collector on the board comes before the HUD.
bool EliminateReact::TryFly(const FlyInfo& flight, bool mayFlyToHud) {
    if (const ItemHandle collector = GetTypeCollector(flight.itemType)) {
        CollectFlyReaction(flight, collector);
        return true;
    }
    if (mayFlyToHud)
        TargetFlyReaction(flight);
    return mayFlyToHud;
}

// The producer is only the starting point of the flight. Collectors are not asked here, unlike in
// TryFly.
void EliminateReact::ItemGenerateTarget(ItemHandle producer, Kind target) {
    manager->PlaySound(producer->GetItemType(), producer->Position());
    TargetFlyReaction(FlyInfo::From(producer, target, 0, NO_DELAY));
}

// Inactive. A missing picture is logged, and the caller books the arrival at once.
ObjectHandle EliminateReact::TakeFlyPicture(Kind kind) {
    const std::string& path = EliminateItemData::GetFlyItemName(kind);
    const ObjectHandle picture = manager->GetEffect(path, false);
    if (!picture) {
        Log::Warning("找不到元素类型{}的flyitem【{}】", EnumName(kind), path);
        return nullptr;
    }
    // An earlier flight may have left its own scale on a reused picture, so scale and rotation
    // start afresh.
    picture->SetLocalScale(1);
    picture->SetLocalRotation(0);
    return picture;
}

void EliminateReact::CollectFlyReaction(const FlyInfo& flight, ItemHandle collector) {
    // Counted at take-off, before the picture arrives; OnCollected settles the rest on landing.
    collector->PreMinusCollectCount();
    somethingFlying = true;
    const ObjectHandle picture = TakeFlyPicture(flight.itemType);
    // Without a picture there is no landing to wait for, so the arrival is handled now; otherwise
    // the count taken above would never be followed up.
    if (!picture) {
        OnCollected(collector);
        return;
    }
    constexpr float timeCost = 2.5f;
    const Vec2 end = collector->Position();
    // In cells: the curve bends 1.5 to the right, and 3 down if the flight starts above the
    // collector, else 3 up. From y 4 to y 1 the offset is -3.
    const Vec2 cornerCells(1.5f, flight.position.y > end.y ? -3 : 3);
    manager->BesierMove(picture, flight.position, flight.position + cornerCells * EliminateConst::GRID_SIDE_SIZE, end,
                        timeCost, flight.delay, false, 1, 0, WhileFlying([=, this] {
                            manager->ReleaseEffect(picture);
                            OnCollected(collector);
                        }));
}

void EliminateReact::OnCollected(ItemHandle collector) {
    // Target and life are read before CollectDestroy, which may change them; the effects below
    // belong to the state before the hit.
    const Kind target = collector->TargetType();
    const bool isTarget = manager->IsTarget(target);
    const int life = collector->LifeIndex();
    // False means that the collector is not finished by this arrival, so no target is booked and
    // no fall lock starts.
    if (!collector->CollectDestroy(isTarget))
        return;
    if (isTarget) {
        TargetFlyReaction(FlyInfo::From(collector, target, 0, EliminateItem::delayDestroyTime));
    } else {
        ShowBaseParticle(collector->GetCrushEffectName(life), collector->Position());
        manager->FreshTarget(target, -1, false);
    }
    ShowHit(collector);
    collector->GetContainGrid()->FallLockCountDown(Tuning().itemDestroyLockGridFall);
}

void EliminateReact::TargetFlyReaction(const FlyInfo& flight) {
    somethingFlying = true;
    const Kind kind = flight.itemType;
    // A kind without a place in the HUD ends here, before anything is booked.
    const auto end = manager->GetTargetInfo(kind);
    if (!end)
        return;
    // Raised at take-off and lowered again in land, so the bookings made with true cancel out.
    // What remains after the landing is the single -1 made with false.
    manager->FreshTarget(kind, 1, true);
    const ObjectHandle picture = TakeFlyPicture(kind);
    // Captures by value, because the landing runs after this method has returned and its locals
    // are gone.
    const auto land = [=, this] {
        manager->ReleaseEffect(picture);
        manager->FreshTarget(kind, -1, true);
        manager->FreshTarget(kind, -1, false);
    };
    if (!picture) {
        land();
        return;
    }

    // The sorting order is optional: a picture without a "show" child, or one without a sprite
    // renderer, flies with the order it has.
    if (const auto show = picture->Find("show"); show && show->Get<SpriteRenderer>())
        show->Get<SpriteRenderer>()->SetSortingOrder(flight.orderLayer);
    picture->SetLocalScale(flight.scale);
    const auto& tuning = Tuning();
    const Vec2 corner = tuning.TargetCorner(flight.position, *end);
    constexpr float shakeTime = 1;
    if (flight.isShakeFly)
        manager->ShakeFly(picture, flight.delay, shakeTime, flight.eulerAngle, flight.scale, tuning.targetFlyTimeCost,
                          flight.position, corner, *end, WhileFlying(land));
    else
        manager->BesierMove(picture, flight.position, corner, *end, tuning.targetFlyTimeCost, flight.delay, false,
                            tuning.targetCornerScale, tuning.targetCornerAngle, WhileFlying(land));
}

} // namespace EliminateModule
