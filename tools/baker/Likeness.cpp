/*
 * Scores how alike two equally large bitmaps look by sliding a small window over both and
 * comparing means, variances and covariance inside it. Compare gathers one score per window that
 * has ink in either bitmap, averaged over four channels. Those scores are then reduced to their
 * mean and to a low percentile, which shows local damage that the mean would hide.
 */
#include "Likeness.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>

namespace soulstride {
namespace {

constexpr int WINDOW = 8;
// Half a window, so that neighbouring windows overlap and a change on the border of one lies
// inside another.
constexpr int STEP = 4;
// C1 and C2 keep the quotient defined where means or variances are 0, and steady where they are
// tiny. 255 is the range of the channels.
constexpr double C1 = (0.01 * 255) * (0.01 * 255);
constexpr double C2 = (0.03 * 255) * (0.03 * 255);

/// The channels that are compared: red, green and blue times the opacity, and the opacity.
std::array<double, 4> Channels(const Pixel& pixel) {
    // Weighting by opacity makes the colour stored under clear pixels count for nothing. Red 200
    // at alpha 51 compares as 40.
    const double opacity = pixel.alpha / 255.0;
    return {pixel.red * opacity, pixel.green * opacity, pixel.blue * opacity, static_cast<double>(pixel.alpha)};
}

}  // namespace

Likeness Compare(const Bitmap& original, const Bitmap& changed) {
    if (original.width != changed.width || original.height != changed.height) {
        throw std::invalid_argument("the two sheets differ in size");
    }
    std::vector<double> windows;
    for (int top = 0; top + WINDOW <= original.height; top += STEP) {
        for (int left = 0; left + WINDOW <= original.width; left += STEP) {
            std::array<double, 4> sumA{}, sumB{}, squaresA{}, squaresB{}, products{};
            bool inked = false;
            for (int y = top; y < top + WINDOW; ++y) {
                for (int x = left; x < left + WINDOW; ++x) {
                    inked = inked || original.At(x, y).alpha || changed.At(x, y).alpha;
                    const auto a = Channels(original.At(x, y));
                    const auto b = Channels(changed.At(x, y));
                    for (std::size_t c = 0; c < a.size(); ++c) {
                        sumA[c] += a[c];
                        sumB[c] += b[c];
                        squaresA[c] += a[c] * a[c];
                        squaresB[c] += b[c] * b[c];
                        products[c] += a[c] * b[c];
                    }
                }
            }
            if (!inked) {
                continue;
            }
            constexpr double n = WINDOW * WINDOW;
            double similarity = 0;
            for (std::size_t c = 0; c < sumA.size(); ++c) {
                const double meanA = sumA[c] / n, meanB = sumB[c] / n;
                // The variance is the mean of the squares less the square of the mean, so one pass
                // over the window is enough.
                const double varianceA = squaresA[c] / n - meanA * meanA;
                const double varianceB = squaresB[c] / n - meanB * meanB;
                const double covariance = products[c] / n - meanA * meanB;
                // Two equal windows give 1. A flat channel of 255 against a flat 0 gives C1 /
                // (255² + C1), about 0.0001.
                similarity += (2 * meanA * meanB + C1) * (2 * covariance + C2) /
                              ((meanA * meanA + meanB * meanB + C1) * (varianceA + varianceB + C2));
            }
            windows.push_back(similarity / static_cast<double>(sumA.size()));
        }
    }
    if (windows.empty()) {
        return {};
    }
    Likeness likeness;
    likeness.mean = std::accumulate(windows.begin(), windows.end(), 0.0) / static_cast<double>(windows.size());
    // The score at this rank, not an average of the lowest ones: of 250 windows the third lowest,
    // of fewer than 100 the lowest.
    const auto worst = windows.begin() + static_cast<std::ptrdiff_t>(windows.size() / 100);
    // This reorders the scores in place; `worst` keeps its position and afterwards points at the
    // score of that rank.
    std::nth_element(windows.begin(), worst, windows.end());
    likeness.worst = *worst;
    return likeness;
}

}  // namespace soulstride
