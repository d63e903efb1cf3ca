#pragma once

#include "core/time/TimeStop.h"
#include "engine/data/TimeValues.h"
#include "ui/kit/Kit.h"

namespace soulstride {

struct OfflineReport;

/// Tells what an absence has paid, and offers to double it for an advertisement. Game time stands still while it shows.
class OfflineProgressMenu final : public Component, public Single<OfflineProgressMenu> {
public:
    /// "1 day 2 hours 5 seconds": the parts that aren't 0.
    static std::string DescribeAbsence(TimeSpan away);
    /// "(Max. 1 hour 30 minutes)".
    static std::string DescribeLimit(float minutes);

    void Show(const OfflineReport& report);
    void Hide();
    bool IsShown() const { return _dialog.backdrop->IsVisible(); }

private:
    void OnCreated() override;
    void BuildCards(Widget& parent);
    void BuildButtons(Widget& parent);
    /// Hides the screen, and lets the totals float up over the road.
    void CloseWithTotals(int factor);

    Kit::Dialog _dialog;
    TimeStop _timeStop;
    Text* _offlineTimeUI = nullptr;
    Text* _maxOfflineTimeUI = nullptr;
    Text* _coinsTotalUI = nullptr;
    Text* _passiveCoinsUI = nullptr;
    Text* _coinsUI = nullptr;
    Text* _soulStoneBonusCoinsUI = nullptr;
    Text* _soulsUI = nullptr;
    Text* _killsUI = nullptr;
    Text* _expUI = nullptr;
    Text* _soulStonesTotalUI = nullptr;
};

}  // namespace soulstride
