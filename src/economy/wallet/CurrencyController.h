#pragma once

#include <functional>
#include <optional>

#include "core/numbers/LargeNumber.h"
#include "economy/wallet/Currency.h"
#include "engine/scene/Component.h"

namespace soulstride {

struct CoinsCollectedEventArgs {
    /// What the coins were worth.
    LargeNumber amount;
};

struct SoulsCollectedEventArgs {
    LargeNumber amount;
};

/// The wallet: coins, souls and soul stones. Every purchase in the game is paid here.
///
/// Souls are never spent. Their running total decides how many soul stones the next ascension pays (the stock), by the
/// rule that the n-th soul stone ever taken costs n souls.
class CurrencyController final : public Component, public Single<CurrencyController> {
public:
    /// What each soul stone ever taken adds to the coin value, the coins per hit and the coins per second, as a
    /// fraction.
    static constexpr double COIN_BONUS_PER_SOUL_STONE = 0.01;

    struct SaveData {
        LargeNumber coins;
        LargeNumber souls;
        LargeNumber soulStones;

        void Members(Record& record);
    };

    Event<> onCoinsChanged;
    Event<> onSoulsChanged;
    Event<> onSoulStonesChanged;
    /// For the pickup display. Raised by whoever collects, never by the wallet.
    Event<const CoinsCollectedEventArgs&> onCoinsCollected;
    Event<const SoulsCollectedEventArgs&> onSoulsCollected;

    LargeNumber Coins() const { return _coins; }
    LargeNumber Souls() const { return _souls; }
    LargeNumber SoulStones() const { return _soulStones; }
    /// Doesn't count as income in the statistics.
    void SetCoins(LargeNumber coins);

    void AddGold(LargeNumber amount);
    void AddSouls(LargeNumber amount);
    void RefundSoulStones(double value);
    /// Pays and then runs `success`, if the balance covers the price; otherwise does nothing.
    void Purchase(LargeNumber price, Currency currency, const std::function<void()>& success = {});

    /// How many more soul stones the souls pay for. Never negative.
    LargeNumber GetSoulStoneStock() const;
    /// The price, in souls, of the first soul stone that the souls don't cover yet.
    LargeNumber SoulsNeededForNextSoulStone() const;
    /// What the first `soulStones` soul stones cost together.
    static LargeNumber SumSouls(LargeNumber soulStones) { return (soulStones * soulStones + soulStones) / 2; }
    /// `coins` with what the soul stones ever taken add to every kind of income.
    static LargeNumber WithCoinBonus(LargeNumber coins);
    /// Takes the stock. The souls stay.
    void ConvertSoulsToSoulStones();

    void DebugGetSoulStones(int amount);
    void DebugGetSouls();
    void DebugGetCoins();

private:
    void OnCreated() override;
    void SetSouls(LargeNumber souls);
    void SetSoulStones(LargeNumber soulStones);

    SaveData OnSave() { return {_coins, _souls, _soulStones}; }
    void OnLoad(std::optional<SaveData> data) { _saveData = data; }
    void OnDataPassed();

    LargeNumber _coins;
    LargeNumber _souls;
    LargeNumber _soulStones;
    std::optional<SaveData> _saveData;
};

}  // namespace soulstride
