// usage: soulstride_playthrough [HOURS [SEED]]
//
// The bot plays from a fresh install, and is away for eight hours after every two of play. Milestones go to the
// standard output as "name seconds-of-play", a diary and the faults to the standard error. It fails if there is a
// fault.

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "combat/classes/ClassController.h"
#include "combat/enemies/Enemy.h"
#include "combat/fight/CombatController.h"
#include "combat/health/HealthSystem.h"
#include "core/helpers/Extensions.h"
#include "economy/energy/EnergyController.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Clock.h"
#include "engine/widgets/Text.h"
#include "items/alchemy/AlchemyController.h"
#include "items/alchemy/AlchemyUpgradeSO.h"
#include "items/inventory/Inventory.h"
#include "progression/hardmode/HardmodeController.h"
#include "run/hero/Player.h"
#include "run/powerups/PowerUpController.h"
#include "run/worlds/WorldController.h"
#include "support/Bot.h"
#include "support/BotJudgement.h"
#include "support/Rig.h"
#include "support/UnsyncedFiles.h"

namespace soulstride {
namespace {

constexpr double MINUTE = 60;
constexpr double HOUR = 60 * MINUTE;
constexpr double SITTING = 2 * HOUR;
constexpr double ABSENCE = 8 * HOUR;
constexpr double DIARY_INTERVAL = 30 * MINUTE;
constexpr double STUCK = 5 * MINUTE;
constexpr int FRAMES_PER_SECOND = 20;

constexpr const char* FRESH_START_LINES[] = {"Error reading filePath", "No data loaded.", "No lastDateTime saved"};

const Statistics::StatisticData& Lifetime() {
    return Statistics::Instance()->Lifetime();
}

template <ItemName tool>
bool Holds() {
    return Inventory::Instance()->HasItem(tool, 1);
}

template <WorldName world>
bool IsIn() {
    return WorldController::Instance()->GetCurrentWorld() == world;
}

bool HasAllGenerators() {
    for (int tier = 1; tier <= EnergyController::GENERATOR_COUNT; ++tier) {
        if (!EnergyController::Instance()->Generator(tier).IsUnlocked()) {
            return false;
        }
    }
    return true;
}

struct Milestone {
    const char* name;
    /// Seconds of play.
    double earliest;
    double latest;
    bool (*isReached)();
};

constexpr Milestone MILESTONES[] = {
    {"first_purchase", 0, MINUTE, [] { return !Lifetime().highestPurchaseCosts.empty(); }},
    {"first_equipment", 0, 5 * MINUTE, [] { return !Player::Instance()->equipments.empty(); }},
    // A player who ascends at the first offer does so before five minutes: the first fight and the first piece
    // pin how fast the first souls come, and the price of a stone is fixed.
    {"stones_offered", 0, 30 * MINUTE,
     [] { return Lifetime().soulStones + CurrencyController::Instance()->GetSoulStoneStock() >= 10; }},
    {"first_ascension", 5 * MINUTE, 30 * MINUTE, [] { return Lifetime().soulStones >= 10; }},
    {"pickaxe", 0, 90 * MINUTE, Holds<ItemName::Pickaxe>},
    {"first_class", 0, 90 * MINUTE,
     [] { return ClassController::Instance()->CurrentClass().Type() != ClassType::NONE; }},
    {"coast", HOUR, 4 * HOUR, IsIn<WorldName::COAST>},
    {"hammer", 0, 6 * HOUR, Holds<ItemName::Hammer>},
    {"cauldron", 0, 6 * HOUR, Holds<ItemName::Cauldron>},
    {"hardmode_won", 0, 6 * HOUR, [] { return HardmodeController::Instance()->TotalSoulBonusFactor() > 1; }},
    {"cavern", 4 * HOUR, 12 * HOUR, IsIn<WorldName::CAVERN>},
    {"all_generators", 10 * HOUR, 24 * HOUR, HasAllGenerators},
    {"tree_complete", 10 * HOUR, 24 * HOUR, [] { return BotJudgement::NodesLeft() == 0; }},
};

/// From the kernel's count in kilobytes: statm counts in the kernel's pages, whose size a WebAssembly program under
/// Node can't ask for (it is told the size of its own memory's pages).
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) {
            return std::atof(line.c_str() + std::size("VmRSS:") - 1) / 1024;
        }
    }
    return 0;
}

int AlchemyUpgradesBought() {
    int count = 0;
    for (const AlchemyUpgradeSO* upgrade : AlchemyController::Instance()->Upgrades()) {
        count += AlchemyController::Instance()->GetUpgradeCount(*upgrade);
    }
    return count;
}

std::string Short(LargeNumber value) {
    return Extensions::ToStringFormatted(value, true, 2);
}

/// The median, the tenth and ninetieth percentile, the share of instant kills, which are given as 0, and the count.
std::string Spread(std::vector<double> seconds) {
    const std::size_t kills = seconds.size();
    const std::size_t instant = std::erase(seconds, 0.0);
    if (seconds.empty()) {
        return "no fights";
    }
    std::ranges::sort(seconds);
    const auto at = [&](std::size_t percent) { return seconds[seconds.size() * percent / 100]; };
    return fmt::format("{:.1f} s ({:.1f} to {:.1f}, {}% instant, {} kills)", at(50), at(10), at(90),
                       100 * instant / kills, kills);
}

/// Times the won fights against ordinary enemies at a world's highest level.
class FrontierWatch final : public Component {
public:
    /// Seconds of game time, since they were last cleared. An instant kill counts as 0.
    std::map<WorldName, std::vector<double>> fights;
    /// Fights and instant kills that a stomp opened, and all kills.
    int stomped = 0;
    int kills = 0;
    /// Power-ups begun, picked up or bought.
    int powerUps = 0;

private:
    void OnCreated() override {
        CombatController& combat = *CombatController::Instance();
        combat.onCombatStart.Subscribe(this, [this] {
            _start = Time().Elapsed();
            _isStomped = Player::Instance()->IsStomping();
        });
        combat.onEnemyDied.Subscribe(this, [this](const auto& kill) { OnKill(*kill.enemy); });
        PowerUpController::Instance()->onPowerUpCollected.Subscribe(this, [this](const auto&) { ++powerUps; });
    }

    void OnKill(const Enemy& enemy) {
        const WorldController& worlds = *WorldController::Instance();
        const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(worlds.GetCurrentWorld());
        if (!enemy.IsBoss() && !HardmodeController::Instance()->IsHardmode() &&
            worlds.GetCurrentWorldLevel() >= highest) {
            const bool isFight = CombatController::Instance()->IsState(CombatState::FIGHT);
            ++kills;
            stomped += (isFight ? _isStomped : Player::Instance()->IsStomping()) ? 1 : 0;
            fights[worlds.GetCurrentWorld()].push_back(isFight ? Time().Elapsed() - _start : 0);
        }
    }

    double _start = 0;
    bool _isStomped = false;
};

class Playthrough final {
public:
    explicit Playthrough(std::uint64_t seed)
        : _rig({.seed = seed, .framesPerSecond = FRAMES_PER_SECOND, .tutorial = true, .files = &_files}),
          _bot(_rig),
          _watch(&CombatController::Instance()->GetObject().Add<FrontierWatch>()) {
        std::erase_if(_rig.log, [](const Rig::LogLine& line) {
            return std::ranges::any_of(FRESH_START_LINES,
                                       [&](const char* fresh) { return line.text.starts_with(fresh); });
        });
        _bot.Finger().onPressed = [this] { ReadScreen(_rig.Root()); };
    }

    /// Ends early once every milestone is reached. False if there was a fault.
    bool Run(double seconds) {
        while (Now() < seconds && _reached.size() < std::size(MILESTONES) && !IsStuck()) {
            const double before = Now();
            _bot.Play(1);
            Observe();
            if (HasPassed(before, DIARY_INTERVAL)) {
                WriteDiary();
            }
            if (HasPassed(before, SITTING)) {
                Note(fmt::format("memory {:.1f} MB, {} objects", ResidentMegabytes(), TheStage().CountObjects()));
                _rig.Suspend(ABSENCE);
            }
        }
        SumUp();
        return _faults.empty();
    }

private:
    double Now() const { return _rig.SecondsRun(); }
    bool HasPassed(double before, double interval) const {
        return std::floor(Now() / interval) > std::floor(before / interval);
    }

    void Note(const std::string& text) const { fmt::print(stderr, "[{:5.2f} h] {}\n", Now() / HOUR, text); }

    void Fault(const std::string& text) {
        if (_faults.insert(text).second) {
            Note("FAULT: " + text);
        }
    }

    bool IsStuck() {
        const LargeNumber kills = Lifetime().EnemiesKilled() + Lifetime().deaths;
        if (std::exchange(_kills, kills) != kills) {
            _lastKill = Now();
        } else if (Now() - _lastKill > STUCK) {
            Fault("the bot is stuck");
            return true;
        }
        return false;
    }

    void Observe() {
        CheckMilestones();
        CheckProgress();
        CheckWayBack();
        for (const Rig::LogLine& line : std::exchange(_rig.log, {})) {
            if (line.level != LogLevel::INFO) {
                Fault("logged: " + line.text);
            }
        }
    }

    void CheckMilestones() {
        for (const Milestone& milestone : MILESTONES) {
            if (_reached.contains(milestone.name)) {
                continue;
            }
            if (Now() > milestone.latest) {
                Fault(fmt::format("{} is late", milestone.name));
            }
            if (milestone.isReached()) {
                Reach(milestone);
            }
        }
    }

    void Reach(const Milestone& milestone) {
        _reached.insert(milestone.name);
        fmt::print("{} {:.0f}\n", milestone.name, Now());
        std::fflush(stdout);
        if (Now() < milestone.earliest) {
            Fault(fmt::format("{} is early", milestone.name));
        }
    }

    void CheckProgress() {
        const LargeNumber progress = Statistics::Instance()->CombinedWorldLevels() - BotJudgement::NodesLeft();
        if (std::exchange(_progress, progress) != progress) {
            _lastProgress = Now();
        }
        _longestLull = std::max(_longestLull, Now() - _lastProgress);
        if (Now() - _lastProgress > HOUR) {
            Fault(fmt::format("an hour without a new node or highest level, from {:.2f} h", _lastProgress / HOUR));
        }
    }

    /// Notes each ascension, and how long the Forest then takes to regain its highest level.
    void CheckWayBack() {
        const LargeNumber highest = Statistics::Instance()->GetLifetimeHighestWorldLevel(WorldName::FOREST);
        if (std::exchange(_stones, Lifetime().soulStones) != _stones) {
            _ascendedAt = Now();
        } else if (_ascendedAt && WorldController::Instance()->GetWorldLevel(WorldName::FOREST) >= highest) {
            Note(fmt::format("back at level {} in {:.1f} minutes, after ascending to {} stones", Short(highest),
                             (Now() - *std::exchange(_ascendedAt, std::nullopt)) / MINUTE, Short(_stones)));
        }
    }

    void ReadScreen(const Object& object) {
        if (const auto* text = object.Get<Text>(); text && text->GetText().find("XXX") != std::string::npos) {
            Fault("XXX is shown by " + object.Name());
        }
        for (const Object* child : object.Children()) {
            if (child->IsActive()) {
                ReadScreen(*child);
            }
        }
    }

    void WriteDiary() {
        const auto highest = [](WorldName world) {
            return Short(Statistics::Instance()->GetLifetimeHighestWorldLevel(world));
        };
        const Player& hero = *Player::Instance();
        std::string fights;
        for (const auto& [world, seconds] : std::exchange(_watch->fights, {})) {
            fights += fmt::format(", {} {}", EnumName(world), Spread(seconds));
            _fights.insert(_fights.end(), seconds.begin(), seconds.end());
        }
        const int stomped = std::exchange(_watch->stomped, 0);
        const int frontierKills = std::exchange(_watch->kills, 0);
        Note(fmt::format(
            "levels {}/{}/{}, stones {:.0f}, nodes left {}, kills {}, deaths {}, stomps {} ({}% of frontier "
            "kills), power-ups {}, alchemy upgrades {}, damage {}, health {}{}",
            highest(WorldName::FOREST), highest(WorldName::COAST), highest(WorldName::CAVERN),
            (Lifetime().soulStones + CurrencyController::Instance()->GetSoulStoneStock()).ToDouble(),
            BotJudgement::NodesLeft(), Short(_kills - Lifetime().deaths), Short(Lifetime().deaths),
            Lifetime().stompAttacks, frontierKills ? 100 * stomped / frontierKills : 0,
            std::exchange(_watch->powerUps, 0), AlchemyUpgradesBought(), Short(hero.Damage()),
            Short(hero.GetHealthSystem()->MaxHP()), fights));
    }

    void SumUp() {
        WriteDiary();
        Note(fmt::format("fights at the frontier: {}; longest time without progress: {:.0f} minutes; faults: {}",
                         Spread(_fights), _longestLull / MINUTE, _faults.size()));
    }

    UnsyncedFiles _files;
    Rig _rig;
    Bot _bot;
    FrontierWatch* _watch;
    std::set<std::string> _reached;
    std::set<std::string> _faults;
    std::vector<double> _fights;
    LargeNumber _kills;
    LargeNumber _progress;
    LargeNumber _stones;
    double _lastKill = 0;
    double _lastProgress = 0;
    double _longestLull = 0;
    std::optional<double> _ascendedAt;
};

}  // namespace
}  // namespace soulstride

int main(int count, char** arguments) {
    const double hours = count > 1 ? std::atof(arguments[1]) : 24;
    if (count > 3 || !(hours > 0)) {
        fmt::print(stderr, "usage: {} [HOURS [SEED]]\n", arguments[0]);
        return 2;
    }
    soulstride::Playthrough playthrough(count > 2 ? std::strtoull(arguments[2], nullptr, 10) : 1);
    return playthrough.Run(hours * soulstride::HOUR) ? 0 : 1;
}
