// Runs the benchmarks, and fails when one of them reports a "ratio" over its "limit".

#include "Probes.h"

#include <benchmark/benchmark.h>

#include <iostream>

namespace {

class LimitReporter : public benchmark::ConsoleReporter {
public:
    LimitReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The ratio is looked up only where there is a limit, and a missing one would throw. A
            // ratio equal to its limit passes.
            const bool over = run.counters.contains("limit") && run.counters.at("ratio") > run.counters.at("limit");
            if (over)
                std::cerr << run.benchmark_name() << " is over its limit\n";
            // Once set it stays set, so a later good run can't hide an earlier failure.
            failed = failed || over || run.error_occurred;
        }
    }

    bool failed = false;
};

} // namespace

int main(int argc, char** argv) try {
    // Comes before the benchmark library sees the arguments, since it would reject the probe's as
    // unrecognized.
    if (argc == 3 && std::string_view(argv[1]) == bench::ProbeOption)
        return bench::RunProbe(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
} catch (const std::exception& error) {
    // Standard output is kept for a probe's JSON, which the parent process parses.
    std::cerr << error.what() << '\n';
    return 1;
}
