/*
 * Holds the three balances and turns souls into soul stones. Balance changes, loading included, go
 * through setters that store the value and raise its event. Income is also reported to Statistics,
 * which keeps the number of stones ever taken. The stock is the stones that all souls cover less
 * that number, so a conversion lowers it by recording the stones there, not by spending souls.
 */
#include "economy/wallet/CurrencyController.h"

#include <fmt/format.h>

#include "core/helpers/Extensions.h"
#include "core/save/SaveComponent.h"
#include "core/save/SaveSystem.h"
#include "economy/statistics/Statistics.h"
#include "engine/scene/Log.h"

namespace soulstride {

namespace {

/// The most soul stones that so many souls pay for, counted from the very first.
LargeNumber SoulStonesCoveredBy(LargeNumber souls) {
    // Solves SumSouls for the number of stones: n cost n * (n + 1) / 2 souls. For 6 souls, the
    // root of 12.25 less 0.5 is 3; for 5 it is about 2.7, which is cut to 2.
    const LargeNumber estimate = LargeNumber::Floor(LargeNumber::Sqrt(souls * 2 + 0.25) - 0.5);
    // At a threshold the root may be rounded to either side.
    if (CurrencyController::SumSouls(estimate + 1) <= souls) {
        return estimate + 1;
    }
    // If rounding made 3 out of 5 souls, the cost of 6 would exceed them and the result drops to
    // 2.
    return CurrencyController::SumSouls(estimate) > souls ? estimate - 1 : estimate;
}

}  // namespace

void CurrencyController::SaveData::Members(Record& record) {
    record("coins", coins);
    record("souls", souls);
    record("soulStones", soulStones);
    record.Require(coins >= 0 && souls >= 0 && soulStones >= 0, "a balance is negative");
}

void CurrencyController::OnCreated() {
    GetObject().Get<SaveComponent>()->Bind(this, &CurrencyController::OnSave, &CurrencyController::OnLoad);
    SaveSystem::Instance()->onDataPassed.Subscribe(this, &CurrencyController::OnDataPassed);
}

void CurrencyController::OnDataPassed() {
    // Uses the setters and not AddGold or AddSouls: listeners learn of the loaded balances, but
    // Statistics doesn't count them as income again.
    if (const auto data = std::exchange(_saveData, std::nullopt)) {
        SetCoins(data->coins);
        SetSouls(data->souls);
        SetSoulStones(data->soulStones);
    }
}

void CurrencyController::SetCoins(LargeNumber coins) {
    _coins = coins;
    onCoinsChanged.Raise();
}

void CurrencyController::SetSouls(LargeNumber souls) {
    _souls = souls;
    onSoulsChanged.Raise();
}

void CurrencyController::SetSoulStones(LargeNumber soulStones) {
    _soulStones = soulStones;
    onSoulStonesChanged.Raise();
}

void CurrencyController::AddGold(LargeNumber amount) {
    Statistics::Instance()->IncCoins(amount);
    SetCoins(_coins + amount);
}

void CurrencyController::AddSouls(LargeNumber amount) {
    Statistics::Instance()->IncSouls(amount);
    SetSouls(_souls + amount);
}

void CurrencyController::RefundSoulStones(double value) {
    // Not reported to Statistics, where a refund would count as newly taken stones, lowering the
    // stock and raising the coin bonus.
    SetSoulStones(_soulStones + value);
    Log::Info(fmt::format("Refunded SoulStones: {}", value));
}

void CurrencyController::Purchase(LargeNumber price, Currency currency, const std::function<void()>& success) {
    // An enum can hold a value without a name, for example after a cast. Below, such a value would
    // be charged as soul stones.
    if (currency != Currency::COINS && currency != Currency::SOUL_STONES) {
        Log::Warning("Currency not available");
        return;
    }
    const bool inCoins = currency == Currency::COINS;
    // A balance equal to the price is enough and leaves 0. The payment and its event come before
    // the callback, which therefore sees the reduced balance.
    if (const LargeNumber balance = inCoins ? _coins : _soulStones; balance >= price) {
        inCoins ? SetCoins(balance - price) : SetSoulStones(balance - price);
        if (success) {
            success();
        }
    }
}

LargeNumber CurrencyController::GetSoulStoneStock() const {
    // 21 souls cover 6 stones, so with 4 taken the stock is 2. The lower bound applies when more
    // stones were taken than the souls cover.
    return LargeNumber::Max(0, SoulStonesCoveredBy(_souls) - Statistics::Instance()->Lifetime().soulStones);
}

LargeNumber CurrencyController::SoulsNeededForNextSoulStone() const {
    // Taken and stock together are the stones covered, and the n-th costs n souls: with 4 taken
    // and 2 in stock, the seventh costs 7.
    return Statistics::Instance()->Lifetime().soulStones + GetSoulStoneStock() + 1;
}

LargeNumber CurrencyController::WithCoinBonus(LargeNumber coins) {
    return Extensions::ScaleWithSoulStones(coins, static_cast<float>(COIN_BONUS_PER_SOUL_STONE));
}

void CurrencyController::ConvertSoulsToSoulStones() {
    // Read once, before anything changes: recording the stones brings the stock down, so a second
    // reading would pay out nothing.
    const LargeNumber stock = GetSoulStoneStock();
    Statistics::Instance()->IncSoulStones(stock);
    SetSoulStones(_soulStones + stock);
}

void CurrencyController::DebugGetSoulStones(int amount) {
    // Passes through AddSouls, so these souls count in the statistics and towards the stock like
    // any others.
    AddSouls(SoulsNeededForNextSoulStone() * amount * 10);
}

void CurrencyController::DebugGetSouls() {
    AddSouls(1'000'000'000);
}

void CurrencyController::DebugGetCoins() {
    AddGold(10'000);
}

}  // namespace soulstride
