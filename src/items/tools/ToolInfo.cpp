#include "items/tools/ToolInfo.h"

#include <fmt/format.h>

#include "engine/text/NumberFormat.h"
#include "items/tools/CauldronController.h"
#include "items/tools/HammerController.h"
#include "items/tools/PickaxeController.h"

namespace soulstride {

namespace {

std::string Percent(float fraction) {
    return FormatNumber(fraction * 100, "0.##") + "%";
}

}  // namespace

void ShowExperience(const Kit::LabeledBar& bar, const ToolController& tool) {
    bar.bar->SetValue(static_cast<float>(tool.CurrentXP() / tool.XpLimit()));
    bar.label->SetText(fmt::format("{}/{}", tool.CurrentXP(), tool.XpLimit()));
}

void ToolInfo::OnEnabled() {
    Widget& column = GetObject().Get<Widget>()->Gather(At::TOP);
    column.Clear();
    column.Add<Text>("Level", Theme::VALUE, Localize("Level/Current", {Tool().Level()})).Align(At::CENTER);
    ShowExperience(Kit::Bar(column, "Experience", Kit::Fill::EXPERIENCE), Tool());
    Widget& facts = Kit::Inset(column, "Facts").Column(6).Padding(14, 12).Gather(At::TOP).Grow();
    for (const auto& [icon, text] : Facts()) {
        const Kit::IconAmount line = Kit::Amount(facts, icon, Theme::BODY.Sized(22), 40);
        line.amount->SetText(text).Grow();
    }
}

const ToolController& PickaxeInfo::Tool() const {
    return *PickaxeController::Instance();
}

std::vector<ToolInfo::Fact> PickaxeInfo::Facts() const {
    const PickaxeController& pickaxe = *PickaxeController::Instance();
    const auto chance = [&pickaxe](const char* key, ItemName ore) {
        return Localize(key, {Named("percentage", static_cast<int>(pickaxe.GetItemDropChance(ore)))});
    };
    return {{"icons/features/ore", Localize("PickaxeInfo/Damage", {Named("value", pickaxe.Damage())})},
            {"icons/items/stone", chance("InventoryMenu/DropChanceNone", ItemName::None)},
            {"icons/items/copper_ore", chance("InventoryMenu/DropChanceCopper", ItemName::CopperOre)},
            {"icons/items/iron_ore", chance("InventoryMenu/DropChanceIron", ItemName::IronOre)},
            {"icons/items/gold_ore", chance("InventoryMenu/DropChanceGold", ItemName::GoldOre)}};
}

const ToolController& HammerInfo::Tool() const {
    return *HammerController::Instance();
}

std::vector<ToolInfo::Fact> HammerInfo::Facts() const {
    const HammerController& hammer = *HammerController::Instance();
    const auto chance = [&hammer](const char* key, RarityStars rarity) -> Fact {
        return {"icons/ui/star",
                Localize(key, {Named("percentage", FormatNumber(hammer.GetRarityChance(rarity), "0.##"))})};
    };
    return {{"icons/menu/repair", Localize("Tools/RepairDiscount", {Percent(1 - hammer.ReductionFactor())})},
            chance("InventoryMenu/RarityCommon", RarityStars::TWO),
            chance("InventoryMenu/RarityUncommon", RarityStars::FOUR),
            chance("InventoryMenu/RarityRare", RarityStars::SIX),
            chance("InventoryMenu/RarityEpic", RarityStars::NINE)};
}

const ToolController& CauldronInfo::Tool() const {
    return *CauldronController::Instance();
}

std::vector<ToolInfo::Fact> CauldronInfo::Facts() const {
    const float bonus = CauldronController::Instance()->ItemDropChanceFactor() - 1;
    return {{"icons/features/item_drop", Localize("Tools/DropBonus", {Percent(bonus)})},
            {"icons/currency/experience", Localize("Tools/CauldronLearns")}};
}

}  // namespace soulstride
