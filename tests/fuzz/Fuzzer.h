#pragma once

#include "engine/core/Log.h"
#include "support/EngineTest.h"

#include <cstdint>

// A fuzzer defines `Fuzz`. Bad input may throw and may be logged; it must not crash, hang, leak or break a `Require`.
namespace fuzz {

void Fuzz(std::string_view input);

inline void Require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// Starting an application takes far longer than one input, so a `Stage` serves many before it is made anew.
template <class Stage>
Stage& Reused() {
    constexpr int InputsPerStage = 500;
    static auto& stage = *new std::optional<Stage>; // Never destroyed: at exit, the statics that it needs may be gone.
    static int inputs = 0;
    if (inputs++ % InputsPerStage == 0)
        stage.emplace();
    return *stage;
}

struct Headless {
    engine::Application application{engine::test::HeadlessOptions()};
};

} // namespace fuzz

// Defined here because each fuzzer is a program of one source file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::LogCapture silence([](engine::LogLevel, std::string_view) {});
    engine::LogExceptions([&] { fuzz::Fuzz({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
