// Measures the large numbers' dearest steps, and prints `name value` lines, each the median nanoseconds of one call:
// a power, a logarithm, and a value beyond the plain range split into mantissa and exponent through its text and read
// back as a double. It needs nothing but the processor, so the browser's build makes the same program for Node:
// `ninja -C build/web-build soulstride_bench_numbers`, then
// `node --no-experimental-fetch build/web-build/node/soulstride_bench_numbers.js`.

#include <array>
#include <cstdint>
#include <vector>

#include "Stopwatch.h"
#include "core/numbers/LargeNumber.h"

using namespace soulstride;

namespace {

constexpr int ROUNDS = 31;
constexpr int CALLS = 20000;

/// Inputs that vary, so that no call is worked out once for all.
std::array<double, 64> Inputs(double from, double step) {
    std::array<double, 64> inputs{};
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        inputs[i] = from + step * static_cast<double>(i);
    }
    return inputs;
}

template <class Call>
void Measure(std::string_view name, Call call) {
    std::vector<double> samples;
    double sink = 0;
    for (int round = 0; round < ROUNDS; ++round) {
        samples.push_back(MillisecondsOf([&] {
                              for (int i = 0; i < CALLS; ++i) {
                                  sink += call(i);
                              }
                          }) *
                          1e6 / CALLS);
    }
    Report(name, Quantile(samples, 0.5));
    // Keeps the calls from being left out.
    if (sink == 0.125) {
        Report("sink", sink);
    }
}

}  // namespace

int main() {
    const auto bases = Inputs(1.01, 0.137);
    const auto powers = Inputs(3.5, 17.25);
    // Results below 10^17, held as a plain double, and far beyond.
    Measure("pow_plain_ns", [&](int i) { return LargeNumber::Pow(bases[i % 64], powers[i % 61] / 64).ToDouble(); });
    Measure("pow_large_ns", [&](int i) { return LargeNumber::Pow(bases[i % 64], powers[i % 61] * 40).IsFinite(); });
    const auto values = Inputs(1.5, 0.11);
    Measure("log10_ns",
            [&](int i) { return LargeNumber::Log10(LargeNumber(values[i % 64], static_cast<std::int64_t>(i % 500))); });
    const auto large = Inputs(1.234567e30, 3.1e28);
    Measure("text_round_trip_ns", [&](int i) { return LargeNumber(large[i % 64] * (1 + i % 7)).ToDouble(); });
}
