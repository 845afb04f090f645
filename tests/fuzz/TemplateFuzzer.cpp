// A template made of the engine's components: loaded, built and run for a moment.
#include "Fuzzer.h"
#include "engine/scene/Template.h"

void fuzz::Fuzz(std::string_view input) {
    Reused<Headless>();
    const auto copy = engine::Template::Parse("templates/kit/fuzzed.json", input).Instantiate();
    engine::test::StepFrames(3);
    if (copy)
        copy->DestroyNow();
}
