// The clock the plug-in reads: seconds since 1970 UTC, and their breakdown in
// UTC and in the process's local time zone. The host sets and advances it, so
// runs are deterministic; until set it stands at 2024-01-01 00:00:00 UTC (on
// Windows, where the real host never sets it, it is the machine's clock).
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

constexpr std::int64_t kDefaultClockSeconds = 1704067200;

std::int64_t CurrentSeconds();
void SetCurrentSeconds(std::int64_t seconds);
void AdvanceClock(std::int64_t seconds);
// Follows the machine's real clock from now on (until the next SetCurrentSeconds).
void UseSystemClock();

// Broken-down time; the daylight-saving field as the C library sets it.
std::tm UtcTime(std::int64_t seconds);
std::tm LocalTime(std::int64_t seconds);

}  // namespace platform
