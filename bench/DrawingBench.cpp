/*
 * Times the engine drawing a scene of roughly the yardstick's load: a full-screen picture, the
 * same number of cells and a stream of particles. The scene is built once, after the application
 * and the display exist. Each measured frame then steps the application, draws it and waits for
 * the drawing to finish, in turn with a bare frame.
 */
#include "Yardstick.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace bench {
namespace {

using namespace engine;

// What the yardstick draws, as a scene.
void BuildScene() {
    const auto scene = Template::Parse("bench", R"({
        "Camera": {"size": 11, "clearColor": "#000000"},
        "SpriteRenderer": {"size": [12.375, 22]},
        "ParticleSystem": {"order": 1, "emitters": [{"sprite": "effects/sparkle", "rate": 200, "loop": true, "prewarm": true,
            "box": 11, "size": 0.5, "rotation": [0, 360], "speed": 1, "alpha": [1, 0], "additive": true}]}})")
                           .Instantiate();
    const auto picture = std::make_shared<Texture>([](Detail) { return Bitmap(1080, 1920); }, true);
    scene->Get<SpriteRenderer>()->SetSprite({"picture", picture, {{0, 0}, {1, 1}}, ScreenSize});
    for (int i = 0; i < Yardstick::CellCount; ++i) {
        const auto cell = Object::Create("cell", scene);
        // The indices wrap after 81, so 162 cells lie two deep on a 9 by 9 grid: cells 0 and 81
        // both land at (-5.12, -5.12).
        cell->SetLocalPosition(Vec2(i % 9 - 4, i / 9 % 9 - 4) * 1.28f);
        cell->Add<SpriteRenderer>()->SetSprite(Sprite::Load("items/fruit_red"));
    }
}

void EngineFrame(benchmark::State& state) {
    Application application(test::HeadlessOptions());
    Yardstick yardstick;
    Display display("bench", true);
    BuildScene();
    // The median engine frame may take one and a half bare ones: 3 ms where the bare one takes 2.
    yardstick.Compare(state, 1.5, [&] {
        application.Step();
        display.DrawFrame();
        Yardstick::FinishDrawing();
    });
}
BENCHMARK(EngineFrame)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bench
