// Tries to break the game for some minutes. Every trial runs in a process of its own, so that a crash or a hang ends
// only that trial and is reported with its seed.

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

#include "support/Trials.h"

using namespace soulstride;

namespace {

using Steady = std::chrono::steady_clock;

struct Kind {
    std::string_view name;
    /// Of the time.
    double share;
    unsigned secondsToHang;
    /// One of the two.
    void (Trials::*alone)(std::uint64_t) const;
    void (Trials::Loader::*onLoader)(std::uint64_t);
    int casesPerTrial = 1;

    int runs = 0;
    int failures = 0;
    double seconds = 0;
};

/// Trials that share one start of the game.
constexpr int BATCH = 20;

double SecondsSince(Steady::time_point start) {
    return std::chrono::duration<double>(Steady::now() - start).count();
}

[[noreturn]] void RunInChild(const Kind& kind, const std::function<void()>& trial) {
    alarm(kind.secondsToHang);
    int status = EXIT_SUCCESS;
    try {
        trial();
    } catch (const std::exception& error) {
        fmt::print("  {}\n", error.what());
        status = EXIT_FAILURE;
    }
    // A loader's game is its parent's to end. Any other trial has ended its own, and is checked for leaks on the way
    // out.
    kind.onLoader ? _exit(status) : std::exit(status);
}

void Isolate(Kind& kind, std::uint64_t seed, const std::function<void()>& trial) {
    const pid_t child = fork();
    if (child == 0) {
        RunInChild(kind, trial);
    }
    int status = -1;
    if (child > 0) {
        waitpid(child, &status, 0);
    }
    ++kind.runs;
    if (status != 0) {
        ++kind.failures;
        const bool hung = WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM;
        fmt::print("{}: scripts/soak --replay {} {}\n", hung ? "HUNG" : "FAILED", kind.name, seed);
    }
}

/// Runs the kind's next trial, or up to `most` of those that share a start.
void Run(const Trials& trials, Kind& kind, std::uint64_t firstSeed, int most) {
    const Steady::time_point start = Steady::now();
    std::uint64_t seed = firstSeed + kind.runs;
    if (kind.alone) {
        Isolate(kind, seed, [&] { (trials.*kind.alone)(seed); });
    } else {
        Trials::Loader loader(trials);
        for (; most > 0; --most, ++seed) {
            Isolate(kind, seed, [&] { (loader.*kind.onLoader)(seed); });
        }
    }
    kind.seconds += SecondsSince(start);
}

void Soak(const Trials& trials, std::vector<Kind>& kinds, double minutes, std::uint64_t firstSeed) {
    fmt::print("first_seed {}\n", firstSeed);
    for (const Steady::time_point start = Steady::now();;) {
        Kind& next = *std::ranges::min_element(kinds, {}, [](const Kind& kind) { return kind.seconds / kind.share; });
        if (next.runs > 0 && SecondsSince(start) > minutes * 60) {
            return;
        }
        Run(trials, next, firstSeed, BATCH);
    }
}

}  // namespace

// A small quarantine keeps the process small, and so cheap to copy.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:malloc_context_size=8";
}

// SDL leaves its connection to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

int main(int count, char** arguments) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    setenv("SDL_VIDEODRIVER", "dummy", true);
    std::vector<Kind> kinds{{"monkey", 0.3, 600, &Trials::MonkeyAround, nullptr},
                            {"disk", 0.03, 120, &Trials::FailDisk, nullptr},
                            {"kill", 0.05, 120, &Trials::KillWhileSaving, nullptr},
                            {"preferences", 0.04, 60, &Trials::DamagePreferences, nullptr},
                            {"graph", 0.08, 30, nullptr, &Trials::Loader::DamageGraph},
                            {"save", 0.3, 30, nullptr, &Trials::Loader::DamageSave},
                            {"save-form", 0.1, 30, nullptr, &Trials::Loader::DamageSaveForm},
                            {"backups", 0.08, 30, nullptr, &Trials::Loader::DamageBackup},
                            {"reload", 0.2, 300, &Trials::ReloadDamagedSaves, nullptr, Trials::RELOADS},
                            {"first-start", 0.03, 60, &Trials::KillFirstStart, nullptr},
                            {"first-real", 0.03, 120, &Trials::KillRealFirstStart, nullptr},
                            {"clock", 0.04, 120, &Trials::RoundTripClock, nullptr},
                            {"two-copies", 0.03, 180, &Trials::StartTwoCopies, nullptr},
                            {"folder", 0.04, 120, &Trials::BreakFolder, nullptr}};
    const auto seed = [&](int index) {
        return count > index ? std::strtoull(arguments[index], nullptr, 10) : std::random_device()();
    };
    const double minutes = count > 1 ? std::atof(arguments[1]) : 30;
    const auto replayed = count == 4 && std::strcmp(arguments[1], "--replay") == 0
                              ? std::ranges::find(kinds, arguments[2], &Kind::name)
                              : kinds.end();
    if (replayed != kinds.end()) {
        Run(Trials(), *replayed, seed(3), 1);
    } else if (minutes > 0) {
        Soak(Trials(), kinds, minutes, seed(2));
    } else {
        fmt::print(stderr,
                   "usage: soulstride_soak [MINUTES [FIRST-SEED]]\n       soulstride_soak --replay TRIAL SEED\n");
        return EXIT_FAILURE;
    }
    for (const Kind& kind : kinds) {
        if (kind.runs > 0) {
            fmt::print("{:<12}{:>6} cases {:>4} failed {:>6.0f} s\n", kind.name, kind.runs * kind.casesPerTrial,
                       kind.failures, kind.seconds);
        }
    }
    return std::ranges::any_of(kinds, &Kind::failures) ? EXIT_FAILURE : EXIT_SUCCESS;
}
