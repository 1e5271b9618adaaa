#include "Benchmark.h"
#include "base/time/LocalTimeZone.h"

#include <QCoreApplication>

#include <cstdio>

// Runs the benchmarks named on the command line, or all, and prints one line a figure. Exits with 1 when a figure
// is over its limit.
int main(int argc, char* argv[])
{
    kelvane::pinLocalTimeZone(); // as the program does
    QCoreApplication application(argc, argv);
    const QStringList wanted = application.arguments().mid(1);

    bool withinLimits = true;
    bool ranAny = false;
    for (const auto& benchmark : kelvane::bench::benchmarks()) {
        if (!wanted.isEmpty() && !wanted.contains(benchmark.name))
            continue;
        ranAny = true;
        for (const auto& figure : benchmark.run()) {
            const double ratio = figure.floor > 0 ? figure.measured / figure.floor : 0;
            const bool within = ratio <= figure.limit;
            withinLimits = withinLimits && within;
            std::printf("%s measured=%.1f%s floor=%.1f%s ratio=%.2f limit=%.2f%s\n", qPrintable(figure.name),
                        figure.measured, qPrintable(figure.unit), figure.floor, qPrintable(figure.unit), ratio,
                        figure.limit, within ? "" : " OVER");
            std::fflush(stdout);
        }
    }
    if (!ranAny) {
        std::fprintf(stderr, "No benchmark is named %s\n", qPrintable(wanted.join(u' ')));
        return 2;
    }
    return withinLimits ? 0 : 1;
}
