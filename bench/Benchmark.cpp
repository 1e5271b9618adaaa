/*
 * Collects the benchmarks that static Registration objects add at start-up, and times their work
 * by the median of repeated runs.
 */
#include "Benchmark.h"

#include <algorithm>

namespace kelvane::bench {

namespace {

std::vector<Benchmark>& registry()
{
    // Built on first use, since registrations in other files may run before this file's own
    // statics exist.
    static std::vector<Benchmark> all;
    return all;
}

} // namespace

void registerBenchmark(Benchmark benchmark)
{
    registry().push_back(std::move(benchmark));
}

const std::vector<Benchmark>& benchmarks()
{
    return registry();
}

double medianMilliseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& work)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Needs at least one run; 4 runs give index 2, the upper middle time.
    return times[times.size() / 2];
}

} // namespace kelvane::bench
