#include "core/time/TimeStop.h"

#include "core/helpers/Lasting.h"
#include "engine/scene/Clock.h"

namespace soulstride {

class TimeStop::Holders final : public Component {
public:
    void Add(int holders) {
        _count += holders;
        Time().scale = _count > 0 ? 0 : 1;
    }

private:
    int _count = 0;
};

void TimeStop::Hold() {
    if (!_holders) {
        _holders = FindOrCreate<Holders>("TimeStops");
        _holders->Add(1);
    }
}

void TimeStop::Release() {
    if (Holders* holders = std::exchange(_holders, nullptr)) {
        holders->Add(-1);
    }
}

}  // namespace soulstride
