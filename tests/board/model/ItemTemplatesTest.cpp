#include "board/model/items/EliminateItem.h"
#include "board/model/level/EliminateItemData.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"
#include "support/board/ItemKinds.h"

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
    ASSERT_EQ(test::KindsWithTemplates().size(), 177u + 11u);
    for (const Kind kind : test::KindsWithTemplates())
        EXPECT_EQ(TraitsOf(kind).itemType, kind) << EnumName(kind);
}

TEST_F(ItemTemplatesTest, WhateverCountsHasAnIconAndWhateverFliesAPicture) {
    for (const Kind kind : test::KindsWithTemplates()) {
        SCOPED_TRACE(EnumName(kind));
        const auto traits = TraitsOf(kind);
        for (const auto& [target, flies] :
             {std::pair{traits.targetType[0], traits.enableTargetFly[0]}, {traits.destroyTargetType, true}}) {
            if (target == Kind::None)
                continue;
            const auto icon = Template::Load(EliminateItemData::TargetPath(target)).Instantiate();
            EXPECT_TRUE(icon->Find("show") && icon->Find("heart"));
            if (flies) {
                EXPECT_TRUE(Template::Load(EliminateItemData::GetFlyItemName(target)).Instantiate()->Find("show"));
            }
        }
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
        EXPECT_FALSE(items.back()->CanInterrupt() && items.front()->CanInterrupt());
        engine::test::StepSeconds(0.5f);
        for (const auto& item : items)
            EXPECT_TRUE(item->CanInterrupt() && item->CanFall()) << EnumName(item->GetItemType());
    }
}

} // namespace
} // namespace EliminateModule
