#pragma once

#include <string>

#include "run/worlds/WorldName.h"

namespace soulstride {

class BotFinger;

/// The bot's trips into the menus. Each starts from the run, does what it can, and gives up quietly when something gets
/// in its way; the bot closes whatever is left open.
class BotErrands final {
public:
    explicit BotErrands(BotFinger& finger) : _finger(finger) {}

    /// Buys a level of each property and leaves the rest to auto-buy.
    void BuyProperties();
    void ClaimQuest();
    void Repair();
    void BuyNodes();
    void Ascend();
    void Travel(WorldName world);
    void StartHardmode(WorldName world);
    /// Crafting, companions, generators, alchemy, buffs and skills, as far as they are unlocked.
    void DoRounds();

private:
    bool OpenTab(const std::string& tab);
    /// One of the top bar's pages. False if it is still locked.
    bool OpenPage(const std::string& button);
    void Craft();
    void TendCompanions();
    void UpgradeGenerators();
    void DoAlchemy();
    void ActivateBuffs();
    void LearnSkills();

    BotFinger& _finger;
};

}  // namespace soulstride
