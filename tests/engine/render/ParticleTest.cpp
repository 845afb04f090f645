/*
 * Checks when particle systems and trails start, last and end. System tests instantiate a
 * template, step the clock to just before and just after a computed moment, and look at IsPlaying.
 * The emitter test needs no scene: it samples an emitter at a chosen time and counts or locates
 * the particles alive.
 */
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

using ParticleTest = EngineTest;

TEST_F(ParticleTest, ASystemPlaysFromActivationUntilItsLastParticleAndItsChildrensAreGone) {
    // The parent's own particles are gone after 0.2 seconds. The child's emitter ends at 0.2 + 0.3
    // and its longest life is 0.5, so the whole effect is over at 1.0, between the two checks at
    // 0.95 and 1.05.
    const auto effect = Template::Parse("effect", R"({
        "ParticleSystem": {"emitters": [{"burst": 3, "life": 0.2}]},
        "children": {"late": {"ParticleSystem": {"emitters": [{"rate": 9, "delay": 0.2, "duration": 0.3, "life": [0.1, 0.5]}]}}}})")
                            .Instantiate();
    const auto system = effect->Get<ParticleSystem>();
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(system->IsPlaying());
        StepSeconds(0.95f);
        EXPECT_TRUE(system->IsPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(system->IsPlaying());
        // Switching off and on starts the effect afresh, so the second round must keep the same
        // times.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}

TEST_F(ParticleTest, ALoopPlaysOutAfterStop) {
    const auto system =
        Template::Parse("loop", R"({"ParticleSystem": {"emitters": [{"rate": 9, "loop": true, "life": 0.5}]}})")
            .Instantiate()
            ->Get<ParticleSystem>();
    StepSeconds(5);
    // No more births from here on, but particles already born live out their 0.5 seconds: still
    // playing after 0.4, over after 0.6.
    system->Stop();
    StepSeconds(0.4f);
    EXPECT_TRUE(system->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleTest, ParticlesAreBornOnTimeAndFollowTheirThrow) {
    const auto aliveAt = [](const Emitter& emitter, float time, float stopTime = 99) {
        std::vector<Emitter::Particle> alive;
        emitter.Sample(7, time, stopTime, alive);
        return alive;
    };
    // Births come at 1.0, 1.1, 1.2 and so on, so three are alive at 1.25. Later the count stays at
    // ten, as each lives one second. A stop at 49.55 leaves those born from 49.1 to 49.5.
    const Emitter fountain{.rate = 10, .delay = 1, .loop = true};
    EXPECT_EQ(aliveAt(fountain, 0.9f).size(), 0u);
    EXPECT_EQ(aliveAt(fountain, 1.25f).size(), 3u);
    EXPECT_EQ(aliveAt(fountain, 50.05f).size(), 10u);
    EXPECT_EQ(aliveAt(fountain, 50.05f, 49.55f).size(), 5u);

    // Two particles spread evenly over a full turn fly at 0 and 180 degrees. After half a second
    // each is 4 * 0.5 = 2 out and has fallen 8 * 0.5 * 0.5 / 2 = 1.
    const auto thrown = aliveAt({.burst = 2, .speed = {4, 4}, .angle = {-90, 270}, .even = true, .gravity = 8}, 0.5f);
    ASSERT_EQ(thrown.size(), 2u);
    EXPECT_LT(Distance(thrown[0].position, {2, -1}), 1e-4f);
    EXPECT_LT(Distance(thrown[1].position, {-2, -1}), 1e-4f);
}

TEST_F(ParticleTest, ATrailKeepsOnlyItsTimeAndForgetsWhenDeactivated) {
    const auto comet = Template::Parse("comet", R"({"TrailRenderer": {"time": 0.25}})").Instantiate();
    StepSeconds(1);
    // A quarter of a second is 15 frames at 60 a second.
    EXPECT_NEAR(comet->Get<TrailRenderer>()->PositionCount(), 15, 1);
    comet->SetActive(false);
    EXPECT_EQ(comet->Get<TrailRenderer>()->PositionCount(), 0);
}

} // namespace
} // namespace engine::test
