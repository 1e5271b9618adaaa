#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace kelvane::bench {

/// One figure: what the program's own code took beside the floor measured in the same run, and the ratio allowed.
struct Figure
{
    QString name;
    double measured = 0;
    double floor = 0;
    double limit = 0;
    /// The unit of measured and floor, such as "ms" or "MB".
    QString unit = QStringLiteral("ms");
};

/// A benchmark gives one or more figures.
struct Benchmark
{
    QString name;
    std::function<std::vector<Figure>()> run;
};

/// Adds a benchmark to the program's list; used by a static Registration in each benchmark's file.
void registerBenchmark(Benchmark benchmark);
const std::vector<Benchmark>& benchmarks();

struct Registration
{
    Registration(QString name, std::function<std::vector<Figure>()> run)
    {
        registerBenchmark({std::move(name), std::move(run)});
    }
};

/// The median wall time of the runs, in milliseconds. Each run gets fresh state from `prepare`, which is not timed.
double medianMilliseconds(int runs, const std::function<void()>& prepare, const std::function<void()>& work);

} // namespace kelvane::bench
