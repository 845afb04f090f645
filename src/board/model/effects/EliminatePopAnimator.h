#pragma once

#include "board/model/effects/EliminatePopBase.h"

namespace EliminateModule {

class EliminateParticle;

// The praise overlay in which each word is an inactive child that plays when it is activated, and then hides itself.
class EliminatePopAnimator : public EliminatePopBase {
public:
    void Describe(engine::Fields& fields) override;

    void InitialPop(ManagerHandle manager) override;
    int CoolCount() const override { return static_cast<int>(cools.size()); }
    void Cool(int index) override;
    void BigCool() override { Show(bigCool); }
    void SuperCool() override { Show(superCool); }
    void NoMoreMatch() override { Show(noMoreMatch); }
    void Refresh(float delay) override;
    // The lost-level window and the mission-completed animation announce these two.
    void NoMoreMove() override {}
    void BonusTime() override {}

private:
    using Word = engine::Handle<EliminateParticle>;

    static void Show(Word word);
    engine::Routine ShowLater(Word word, float delay);

    std::vector<Word> cools;
    Word bonusTime;
    Word bigCool;
    Word refresh;
    Word superCool;
    Word noMoreMatch;
    Word noMoreMove;
    ObjectHandle rootCanvas;
};

} // namespace EliminateModule
