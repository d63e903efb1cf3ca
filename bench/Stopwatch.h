/*
 * Times work on the steady clock, which changes to the system's time don't disturb, and turns the
 * samples into printed figures.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace soulstride {

class Stopwatch final {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Steady::now() - _start).count(); }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point _start = Steady::now();
};

template <class Work>
double MillisecondsOf(Work work) {
    const Stopwatch watch;
    work();
    return watch.Milliseconds();
}

/// `share` is 0.5 for the median.
inline double Quantile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // Needs at least one sample. The position is rounded down: for 400 samples, 0.99 gives 395.01,
    // so the fifth largest.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1))];
}

inline void Report(std::string_view name, double value) {
    fmt::print("{} {:.{}f}\n", name, value, value < 10 ? 2 : 0);
    // `std::_Exit`, which ends some of the measured processes, may drop buffered output.
    std::fflush(stdout);
}

}  // namespace soulstride
