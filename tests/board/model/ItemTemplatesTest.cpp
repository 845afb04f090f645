/*
 * Loads the item templates one by one and checks that what the traits refer to really exists:
 * icons for targets, pictures that fly to a counter and effects for each life. TraitsOf reads the
 * traits from a fresh instance that was never initialised, while the tests for effects and birth
 * first call InitialItem. The kinds come from the shared list KindsWithTemplates, so a kind that
 * is absent there goes unchecked; its pinned size guards against that.
 */
#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateItemData.h"
#include "board/presentation/hud/EliminateGamingUI.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/board/ItemKinds.h"

#include <set>

namespace EliminateModule {
namespace {

using namespace engine;
using Kind = EliminateItemType;

class ItemTemplatesTest : public engine::test::EngineTest {
protected:
    static EliminateItemTraits TraitsOf(Kind kind) {
        return Template::Load(EliminateItemData::GetItemAssetPath(kind)).Instantiate()->Get<EliminateItem>()->Traits();
    }
};

TEST_F(ItemTemplatesTest, EveryKindHasATemplateOfItsOwnKind) {
    // A template that is added or dropped must change this number as well.
    ASSERT_EQ(test::KindsWithTemplates().size(), 177u + 11u);
    for (const Kind kind : test::KindsWithTemplates())
        EXPECT_EQ(TraitsOf(kind).itemType, kind) << EnumName(kind);
}

TEST_F(ItemTemplatesTest, EveryKindThatALevelMayCountHasAnIcon) {
    // Whatever an item counts for, and every kind of the HUD's folding, which holds kinds that stand on no board.
    std::set<Kind> targets{Kind::Letter4x8, Kind::Letter8x4};
    // Steps through the enumeration by value, with the last kind included, and takes both the kind
    // itself and the one it is merged into.
    for (Kind kind = EliminateGamingUI::FOLDED_KINDS.first; kind <= EliminateGamingUI::FOLDED_KINDS.last;
         kind = kind + 1)
        targets.insert({kind, EliminateGamingUI::MergeNoNessaryType(kind)});
    for (const Kind kind : test::KindsWithTemplates()) {
        const auto traits = TraitsOf(kind);
        targets.insert({traits.targetType[0], traits.destroyTargetType});
    }
    // None stands for "counts for nothing" and was gathered along with the real targets.
    targets.erase(Kind::None);

    for (const Kind target : targets) {
        SCOPED_TRACE(EnumName(target));
        const Template icon = Template::Find(EliminateItemData::TargetPath(target));
        EXPECT_TRUE(icon) << "no icon";
        // Without this the missing icon would be instantiated, and the remaining targets might not
        // be reported.
        if (!icon)
            continue;
        const auto instance = icon.Instantiate();
        for (const char* part : {"show", "heart"}) {
            // A missing child becomes a null image, so it fails the check below by name instead of
            // being dereferenced.
            const auto image = instance->Find(part) ? instance->Find(part)->Get<Image>() : nullptr;
            EXPECT_TRUE(image && image->GetSprite()) << part;
        }
    }
}

TEST_F(ItemTemplatesTest, WhateverFliesToItsCounterHasAPicture) {
    for (const Kind kind : test::KindsWithTemplates()) {
        SCOPED_TRACE(EnumName(kind));
        const auto traits = TraitsOf(kind);
        // The first target needs a flying picture only when its flag says so; the destroy target
        // needs one whenever it is set.
        for (const auto& [target, flies] :
             {std::pair{traits.targetType[0], traits.enableTargetFly[0]}, {traits.destroyTargetType, true}}) {
            if (target != Kind::None && flies) {
                EXPECT_TRUE(Template::Load(EliminateItemData::GetFlyItemName(target)).Instantiate()->Find("show"));
            }
        }
        // Entry 0 belongs to the last life and entry 1 to the one before it. If both were set, one
        // item with several lives would count more than once.
        if (!traits.oneType && traits.totalLifeCount > 1) {
            EXPECT_EQ(traits.targetType[1], Kind::None) << "an earlier life would count as well";
        }
    }
}

TEST_F(ItemTemplatesTest, EveryBreakEffectExists) {
    for (const Kind kind : test::KindsWithTemplates()) {
        SCOPED_TRACE(EnumName(kind));
        const auto item = Template::Load(EliminateItemData::GetItemAssetPath(kind)).Instantiate()->Get<EliminateItem>();
        item->InitialItem(nullptr);
        // An empty name means that this life breaks without an effect; only named effects have to
        // load.
        for (int life = 0; life < item->TotalLifeCount(); ++life)
            if (const auto effect = item->GetCrushEffectName(life); !effect.empty()) {
                EXPECT_TRUE(Template::Load(effect).Instantiate());
            }
    }
}

TEST_F(ItemTemplatesTest, ANewbornItemIsReleasedByItsAnimation) {
    for (const bool isPropBorn : {false, true}) {
        std::vector<ItemHandle> items;
        for (const Kind kind : test::KindsWithTemplates()) {
            items.push_back(
                Template::Load(EliminateItemData::GetItemAssetPath(kind)).Instantiate()->Get<EliminateItem>());
            items.back()->InitialItem(nullptr);
            items.back()->Born(isPropBorn);
        }
        // Taken right after birth. The condition rejects only the case where the first and the
        // last item are both free already; one of them may be.
        EXPECT_FALSE(items.back()->CanInterrupt() && items.front()->CanInterrupt());
        // All items are born before time moves, so one half second serves for every kind.
        engine::test::StepSeconds(0.5f);
        for (const auto& item : items)
            EXPECT_TRUE(item->CanInterrupt() && item->CanFall()) << EnumName(item->GetItemType());
    }
}

} // namespace
} // namespace EliminateModule
