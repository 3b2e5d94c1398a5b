#include <cstdio>
#include <stdexcept>

#include <QGuiApplication>

#include "tests/bench/bench.h"

namespace zelvane::test {
namespace {

constexpr int long_draws = 3600;
constexpr int short_draws = 10;

void measure_start() {
    print_heading("Start to first frame");
    print_figure("the program", median_of([](int /*turn*/) {
                     const FirstFrame frame = run_to_first_frame({"--server", "http://127.0.0.1"});
                     if (!frame.complaints.isEmpty()) {
                         throw std::runtime_error(frame.complaints.toStdString());
                     }
                     return static_cast<double>(frame.milliseconds);
                 }),
                 {"ms", 300});
}

const std::pair<QString, void (*)()> parts[] = {
    {"start", measure_start},
    {"presses", [] { Bench(long_draws).measure_presses(); }},
    {"spins", [] { Bench(short_draws).measure_spins(); }},
    {"openings", [] { Bench(long_draws).measure_openings(); }},
    {"countdowns", [] { Bench(long_draws).measure_countdowns(); }},
    {"history", [] { Bench(long_draws).measure_history(); }},
    {"visits", [] { Bench(long_draws).measure_visits(); }},
};

} // namespace
} // namespace zelvane::test

// Measures the part that its argument names. With no argument it lists them, for each needs a
// process of its own: one part would warm the caches and swell the memory of the next.
int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QString wanted = QGuiApplication::arguments().value(1);
    try {
        for (const auto& [name, measure] : zelvane::test::parts) {
            if (wanted.isEmpty()) {
                std::puts(qPrintable(name));
            } else if (wanted == name) {
                measure();
                return EXIT_SUCCESS;
            }
        }
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    return wanted.isEmpty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
