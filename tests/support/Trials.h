#pragma once

// The soak's attempts to break the game. Each is decided by its seed, and throws if the game doesn't stand up to it.

#include <array>
#include <cstdint>
#include <string>

#include "support/FaultyFiles.h"
#include "support/Rig.h"

namespace soulstride {

class Trials final {
public:
    /// Makes the early, the middle and the late game that the trials start from.
    Trials();

    /// Lets the monkey loose, and then has the bot play on.
    void MonkeyAround(std::uint64_t seed) const;
    /// Consecutive seeds go through every file operation of a save, failing once and for good.
    void FailDisk(std::uint64_t seed) const;
    /// Kills the real program as it writes its save. It needs an X display. The moment is not the seed's alone to
    /// decide.
    void KillWhileSaving(std::uint64_t seed) const;
    void DamagePreferences(std::uint64_t seed) const;
    /// Loads `RELOADS` damaged saves into one running game, which takes far less time than starting a game on each.
    void ReloadDamagedSaves(std::uint64_t seed) const;
    static constexpr int RELOADS = 100;

    /// Kills the game at a moment of its very first start: in the terms, on the title screen, while loading or in the
    /// first seconds of play. The rig's kill leaves the folder as it stood; the real program's may strike mid-write.
    void KillFirstStart(std::uint64_t seed) const;
    void KillRealFirstStart(std::uint64_t seed) const;
    /// Sets the clock back and right again around restarts, kills and absences in the background.
    void RoundTripClock(std::uint64_t seed) const;
    /// Starts a second copy of the real program on the folder of a first.
    void StartTwoCopies(std::uint64_t seed) const;
    /// Breaks the data folder under the game: it vanishes, a file or a folder stands where the other should, or it
    /// can't be written.
    void BreakFolder(std::uint64_t seed) const;

    /// A game that is about to read its save file and its graph. Starting one is slow, so copies of a process share it.
    class Loader final {
    public:
        explicit Loader(const Trials& trials);
        /// Each uses the game up.
        void DamageSave(std::uint64_t seed);
        void DamageGraph(std::uint64_t seed);
        /// Damage that leaves valid JSON, which must always be kept and told of.
        void DamageSaveForm(std::uint64_t seed);
        /// Damages "backup.bin" in the place of a missing save, or the tree's backup in the place of a lost tree.
        void DamageBackup(std::uint64_t seed);

    private:
        /// Reads the data folder's copy of the graph, if there is one.
        class GraphSwap final : public Files {
            int Open(const std::filesystem::path& path, int flags) override;
        };

        void Load(const std::string& save);
        void LoadWithBackup(const std::filesystem::path& file, const std::string& text, const std::string& save);

        const Trials& _trials;
        GraphSwap _files;
        Rig _rig;
    };

private:
    const std::string& SaveFor(std::uint64_t seed) const { return _saves[seed % _saves.size()]; }

    std::array<std::string, 3> _saves;
    std::string _preferences;
};

}  // namespace soulstride
