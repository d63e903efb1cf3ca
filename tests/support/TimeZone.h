#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace soulstride {

/// Puts the program in another time zone, given as a rule ("NST3:30"), while it lives. Under Node, as in a browser,
/// the zone is the host's and this changes nothing: the host is then given the same zone.
class TimeZone final {
public:
    explicit TimeZone(const char* rule) {
        if (const char* before = std::getenv("TZ")) {
            _before = before;
        }
        setenv("TZ", rule, 1);
        tzset();
    }
    ~TimeZone() {
        _before ? setenv("TZ", _before->c_str(), 1) : unsetenv("TZ");
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _before;
};

}  // namespace soulstride
