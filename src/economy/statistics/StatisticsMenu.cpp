/*
 * Builds a page of cards in two columns and keeps the values on it current. OnCreated adds the
 * cards and each Build method fills one through AddLine, which stores every value's text widget
 * beside a function that makes its string. UpdateUI, run on enabling and then from Tick, calls
 * these functions and writes the results. They read the singletons at that moment, so a line
 * follows its value without subscribing to an event.
 */
#include "economy/statistics/StatisticsMenu.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/time/TimeController.h"
#include "economy/coins/CoinController.h"
#include "economy/properties/CpsProperty.h"
#include "economy/properties/SoulsProperty.h"
#include "economy/statistics/Statistics.h"
#include "economy/wallet/CurrencyController.h"
#include "engine/scene/Clock.h"
#include "engine/text/NumberFormat.h"
#include "ui/kit/Kit.h"

namespace soulstride {

using Extensions::ToStringFormatted;

namespace {

using StatisticData = Statistics::StatisticData;

constexpr float LINE_HEIGHT = 33;
// Shared by the column headings and the values, so that both line up.
constexpr float VALUE_WIDTH = 136;

const StatisticData& Lifetime() {
    return Statistics::Instance()->Lifetime();
}

const StatisticData& Current() {
    return Statistics::Instance()->CurrentAscension();
}

// Takes a fraction, so 0.25 is formatted as 25 before the sign is added.
std::string Percent(float fraction, std::string_view pattern) {
    return FormatNumber(fraction * 100, pattern) + "%";
}

// The days stand unpadded and the other parts take two digits: 93,784 seconds give 1:02:03:04.
std::string GetPlayTimeString(TimeSpan time) {
    time = std::max(time, TimeSpan{});  // The clock may have been set back.
    return fmt::format("{}:{:02}:{:02}:{:02}", time.Days(), time.Hours(), time.Minutes(), time.Seconds());
}

// The record is passed as a function, so it is looked up again on each refresh. Both pointers are
// captured by value, because the parameters are gone by the time the lambda runs.
auto Counter(const StatisticData& (*record)(), int StatisticData::*counter) {
    return [record, counter] { return std::to_string(record().*counter); };
}

// The lambda keeps only a view of the pattern, so the characters must outlive the page. String
// literals do.
auto SoulBonus(float (SoulsProperty::*bonus)() const, std::string_view pattern = "0.##") {
    return [bonus, pattern] { return Percent((SoulsProperty::Instance()->*bonus)(), pattern); };
}

/// A card with a heading, and perhaps headings for its columns of values.
Widget& AddCard(Widget& column, const std::string& name, Sprite icon,
                std::initializer_list<const char*> columnKeys = {}) {
    Widget& card = Kit::Card(column, name).Column(0);
    Widget& heading = Kit::Across(card, 8).Height(48);
    Kit::Icon(heading, icon, 42);
    // The caption takes up the free width, which pushes the column headings that follow to the
    // right edge, above the values.
    Kit::Caption(heading, "Statistics/" + name, Theme::HEADING).Grow();
    for (const char* key : columnKeys) {
        Kit::Caption(heading, key, Theme::NOTE.Sized(22)).Align(At::RIGHT).Width(VALUE_WIDTH);
    }
    return card;
}

}  // namespace

void StatisticsMenu::OnCreated() {
    Widget& columns = Kit::List(*GetObject().Get<Widget>(), "Statistics").Add("Columns").Grid(2, Theme::GAP);
    Widget& left = Kit::Down(columns);
    Widget& right = Kit::Down(columns);
    BuildJourney(AddCard(left, "Journey", "icons/stats/distance"));
    BuildSoulBonuses(AddCard(left, "SoulBonuses", "icons/stats/souls"));
    // The headings must keep the order in which BuildCoins and BuildSouls list their sources: this
    // ascension first, then the lifetime.
    BuildCoins(AddCard(right, "Coins", "icons/currency/coins", {"Statistics/ThisAscension", "Statistics/Lifetime"}));
    BuildSouls(AddCard(right, "Souls", "icons/currency/soul", {"Statistics/ThisAscension", "Statistics/Lifetime"}));
    BuildIncome(AddCard(right, "Income", "icons/stats/coin_value"));
}

void StatisticsMenu::BuildJourney(Widget& card) {
    // Runs on the clock since the first start, so time with the game closed counts too.
    AddLine(card, "PlayTimeTotal",
            {[] { return GetPlayTimeString(Statistics::Instance()->TimeSinceFirstAppStart()); }});
    // Asks the time controller, because playTime in the record moves on only when the game is
    // saved.
    AddLine(card, "PlayTimeActive", {[] {
                return GetPlayTimeString(TimeSpan::FromSeconds(TimeController::Instance()->TotalActivePlayTime()));
            }});
    AddLine(card, "Distance", {[] { return FormatNumber(Lifetime().traveledDistance, "0"); }});
    AddLine(card, "Kills", {[] { return Lifetime().EnemiesKilled().ToString(); }});
    AddLine(card, "Deaths", {[] { return Lifetime().deaths.ToString(); }});
    AddLine(card, "Jumps", {Counter(Lifetime, &StatisticData::jumps)});
    AddLine(card, "Stomps", {Counter(Lifetime, &StatisticData::stompAttacks)});
    AddLine(card, "Items", {Counter(Lifetime, &StatisticData::itemsObtained)});
    AddLine(card, "Equipment", {Counter(Lifetime, &StatisticData::equipmentObtained)});
    AddLine(card, "Ores", {Counter(Lifetime, &StatisticData::destroyedOres)});
    AddLine(card, "Quests", {Counter(Lifetime, &StatisticData::completedQuests)});
}

void StatisticsMenu::BuildCoins(Widget& card) {
    // The capture by reference serves only the calls below. The functions that stay behind come
    // from Counter and hold nothing local to this method.
    const auto addSource = [&](const std::string& name, int StatisticData::*counter) {
        AddLine(card, name, {Counter(Current, counter), Counter(Lifetime, counter)});
    };
    addSource("CoinsInWorld", &StatisticData::coinsCollectedInWorld);
    addSource("CoinsFromEnemies", &StatisticData::coinsCollectedFromEnemy);
    addSource("CoinsOffline", &StatisticData::coinsCollectedOffline);
    addSource("CoinsFromOther", &StatisticData::coinsCollectedFromOther);
    // With one source, the value stands in the last column, beneath the lifetime heading.
    AddLine(card, "CoinsTotal", {[] { return ToStringFormatted(Lifetime().CoinsCollectedTotal(), true, 0); }});
    // Sums what the coins were worth, whereas the lines above count the coins themselves.
    AddLine(card, "Earnings",
            {[] { return ToStringFormatted(Current().coins, true, 0); },
             [] { return ToStringFormatted(Lifetime().coins, true, 0); }});
}

void StatisticsMenu::BuildSouls(Widget& card) {
    AddLine(card, "SoulsGathered",
            {[] { return ToStringFormatted(Current().souls); }, [] { return ToStringFormatted(Lifetime().souls); }});
    // The columns differ in kind here: the first shows the stones that wait to be taken, the
    // second those already taken. With 12 taken and 5 waiting, a conversion changes 5 and 12 to 0
    // and 17.
    AddLine(card, "SoulStones",
            {[] { return ToStringFormatted(CurrencyController::Instance()->GetSoulStoneStock()); },
             [] { return ToStringFormatted(Lifetime().soulStones); }});
}

void StatisticsMenu::BuildSoulBonuses(Widget& card) {
    AddLine(card, "HardmodeForest", {SoulBonus(&SoulsProperty::BonusHardmodeForest)});
    AddLine(card, "HardmodeCoast", {SoulBonus(&SoulsProperty::BonusHardmodeCoast)});
    AddLine(card, "HardmodeTotal", {SoulBonus(&SoulsProperty::BonusHardmodesTotal)});
    AddLine(card, "Generators", {SoulBonus(&SoulsProperty::BonusEnergyGenerators, "0")});
    AddLine(card, "Alchemy", {SoulBonus(&SoulsProperty::BonusAlchemy)});
    // Adds the same three fractions as SoulValue, so 0.5, 0.2 and 0.1 show as 80%. The forest and
    // coast lines aren't added, since hard mode enters through its total. The power-up and the
    // companion bonus are left out as well, though SoulsPerEnemy includes them.
    const auto total = [] {
        const SoulsProperty& souls = *SoulsProperty::Instance();
        return Percent(souls.BonusHardmodesTotal() + souls.BonusEnergyGenerators() + souls.BonusAlchemy(), "0");
    };
    AddLine(card, "TotalBonus", {total});
}

void StatisticsMenu::BuildIncome(Widget& card) {
    // Counts the stones ever taken, not the balance, so spending them doesn't lower the figure.
    // 250 taken make 0.01 * 250 * 100 = 250 percent.
    const auto stoneBonus = [] {
        const LargeNumber percent = CurrencyController::COIN_BONUS_PER_SOUL_STONE * Lifetime().soulStones * 100;
        return ToStringFormatted(percent, false, 2) + "%";
    };
    AddLine(card, "CoinValue", {[] { return ToStringFormatted(CoinController::Instance()->CoinValue(), true, 0); }});
    AddLine(card, "Cps", {[] { return ToStringFormatted(CpsProperty::Instance()->Cps()); }});
    AddLine(card, "SoulStoneBonus", {stoneBonus});
    // Includes the passing bonuses, so the figure moves while a power-up runs or the companion
    // bonus wears off.
    AddLine(card, "SoulsPerEnemy", {[] { return ToStringFormatted(SoulsProperty::Instance()->SoulValue()); }});
}

void StatisticsMenu::AddLine(Widget& card, const std::string& name, std::initializer_list<Source> sources) {
    Widget& line = Kit::Across(card, 8, name).Height(LINE_HEIGHT);
    Kit::Caption(line, "Statistics/" + name, Theme::BODY.Sized(22)).Grow();
    for (const Source& source : sources) {
        // The elements of an initializer list lie in one array, so comparing addresses finds the
        // last. A line with a single source therefore has a "Value" and no "CurrentValue".
        const bool last = &source == std::prev(sources.end());
        Text& value = line.Add<Text>(last ? "Value" : "CurrentValue", Theme::VALUE.Sized(22)).Align(At::RIGHT);
        value.Limit({VALUE_WIDTH, 0}, {});
        // The function is copied, because the list's elements don't outlive the call. The text is
        // only pointed to, so it must exist for as long as UpdateUI runs.
        _values.emplace_back(&value, source);
    }
}

void StatisticsMenu::Tick() {
    _updateTimer += Time().RealDelta();
    if (_updateTimer >= 1) {
        UpdateUI();
    }
}

void StatisticsMenu::UpdateUI() {
    // Set to 0 instead of reduced by 1, so a frame of 3.5 seconds leads to one refresh and not to
    // several in a row. Enabling the page also starts a new second.
    _updateTimer = 0;
    for (const auto& [text, source] : _values) {
        text->SetText(source());
    }
}

}  // namespace soulstride
