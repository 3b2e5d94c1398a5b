/*
 * Takes time, processor load and memory from the system, reduces repeated samples to a median, and
 * prints each figure in one line with its target and a mark if it misses.
 */
#include "tests/bench/figures.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <QFile>
#include <unistd.h>

namespace zelvane::test {

void Stopwatch::restart() {
    wall_.start();
    processor_ = std::clock();
}

double Stopwatch::milliseconds() const {
    return static_cast<double>(wall_.nsecsElapsed()) / 1e6;
}

double Stopwatch::cores() const {
    // Processor milliseconds over wall milliseconds: two seconds of work within one second give 2.
    return 1000.0 * static_cast<double>(std::clock() - processor_) / CLOCKS_PER_SEC /
           milliseconds();
}

double resident_megabytes() {
    QFile pages("/proc/self/statm");
    pages.open(QFile::ReadOnly);
    // The second field of statm is the resident size in pages.
    return pages.readAll().split(' ').value(1).toDouble() * getpagesize() / (1 << 20);
}

double median_of(const std::function<double(int turn)>& measure) {
    std::array<double, 9> samples{};
    std::ranges::generate(samples, [&, turn = 0]() mutable { return measure(turn++); });
    std::ranges::sort(samples);
    // The fifth of nine sorted samples, so up to four outliers on one side cannot become the
    // result.
    return samples[samples.size() / 2];
}

void print_heading(const QString& text) {
    std::printf("\n%s\n", qPrintable(text));
}

void print_figure(const QString& what, double value, const Target& target) {
    const bool ceiling = target.side == Target::at_most;
    const bool met = ceiling ? value <= target.limit : value >= target.limit;
    // Limits below 1, such as 0.03 core, need three decimals to be compared by eye.
    std::printf("  %-36s %8.*f %-8s %-8s %4g%s\n", qPrintable(what), target.limit < 1 ? 3 : 1,
                value, target.unit, ceiling ? "at most" : "at least", target.limit,
                met ? "" : "   MISSED");
    std::fflush(stdout);
}

} // namespace zelvane::test
