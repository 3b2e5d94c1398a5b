#pragma once

#include <ctime>
#include <functional>

#include <QElapsedTimer>
#include <QString>

namespace zelvane::test {

/// Measures the time that has passed since it was made or restarted, and the work done in it.
class Stopwatch {
public:
    Stopwatch() { restart(); }

    void restart();
    double milliseconds() const;
    /// The cores that all threads of this process have kept busy on average.
    double cores() const;

private:
    QElapsedTimer wall_;
    std::clock_t processor_ = 0;
};

/// Of this process.
double resident_megabytes();

/// Measures nine times, giving each its turn from 0 on.
double median_of(const std::function<double(int turn)>& measure);

struct Target {
    const char* unit;
    double limit;
    enum { at_most, at_least } side = at_most;
};

void print_heading(const QString& text);
void print_figure(const QString& what, double value, const Target& target);

} // namespace zelvane::test
