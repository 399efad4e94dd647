/*
 * Works out, from an initial seed, where the roamers went and which call letters follow, and lists
 * the seeds around a target whose letters begin as asked. The two steps are tied by one generator:
 * roamerRoutes counts its draws in skips, and callLetters has to start after exactly that many or
 * it reads the wrong states. parseCalls turns typed text into the same capital letters that
 * callPrefix is matched against.
 */
#include "gen4/hgss_calls.h"

#include "gen4/seed_times.h"

namespace velmora::gen4 {
namespace {

// The low four bits give 16 values for 16 routes: 0-10 become 29-39 and 11-15 become 42-46, so 11
// gives 42.
int johtoRoute(u32 r) {
  const u32 v = r & 15u;
  return static_cast<int>(v < 11 ? 29 + v : 31 + v);
}

// Remainders 0-21 become routes 1-22, and 22, 23 and 24 become 24, 26 and 28.
int kantoRoute(u32 r) {
  const u32 v = r % 25u;
  return v < 22 ? static_cast<int>(v) + 1 : static_cast<int>(24 + 2 * (v - 22));
}

struct CallName {
  char letter;
  std::string_view label;
};
constexpr std::array<CallName, 3> kCalls = {{{'E', "進化"}, {'K', "カントー"}, {'P', "ポケルス"}}};

}  // namespace

bool isRoamerRoute(Roamer roamer, int route) {
  if (roamer == Roamer::Lati) return (route >= 1 && route <= 22) || route == 24 || route == 26 || route == 28;
  return (route >= 29 && route <= 39) || (route >= 42 && route <= 46);
}

RoamerRoutes roamerRoutes(u32 seed, const RoamerSettings& settings) {
  RoamerRoutes out;
  u32 s = seed;
  for (int k = 0; k < kRoamerCount; ++k) {
    const auto& previous = settings[static_cast<std::size_t>(k)];
    if (!previous) continue;
    int route;
    // A repeat of the previous route costs another draw, which shifts the later roamers and the
    // calls. A previous route of 0 never matches, so that roamer takes one draw.
    do {
      s = prngNext(s);
      ++out.skips;
      route = k == static_cast<int>(Roamer::Lati) ? kantoRoute(s >> 16) : johtoRoute(s >> 16);
    } while (route == *previous);
    out.route[static_cast<std::size_t>(k)] = route;
  }
  return out;
}

std::string callLetters(u32 seed, int skips, int count) {
  std::string letters;
  letters.reserve(static_cast<std::size_t>(std::max(count, 0)));
  u32 s = jumpAhead(seed, static_cast<u32>(skips));
  for (int k = 0; k < count; ++k) {
    s = prngNext(s);
    letters += "EKP"[(s >> 16) % 3u];
  }
  return letters;
}

std::string_view callLabel(char letter) {
  for (const CallName& c : kCalls)
    if (c.letter == letter) return c.label;
  return {};
}

std::optional<std::string> parseCalls(std::string_view typed) {
  std::string calls;
  for (std::size_t i = 0; i < typed.size();) {
    const std::string_view rest = typed.substr(i);
    const char c = rest[0];
    if (c == 'E' || c == 'K' || c == 'P' || c == 'e' || c == 'k' || c == 'p') {
      // Clearing bit 0x20 makes a capital: 'e' (0x65) becomes 'E' (0x45).
      calls += static_cast<char>(c & ~0x20);
      ++i;
      continue;
    }
    if (c == ' ' || c == ',' || c == '-') {
      ++i;
      continue;
    }
    bool named = false;
    for (const CallName& name : kCalls)
      if (rest.starts_with(name.label)) {
        calls += name.letter;
        // The size is in bytes, so this steps over the whole multi-byte label.
        i += name.label.size();
        named = true;
        break;
      }
    if (!named) return std::nullopt;
  }
  return calls;
}

bool forEachCallCalibrationRow(const CallCalibrationRequest& r, const RowSink<CallCalibrationRow>& onRow,
                               const SearchControl& control) {
  return searchSeedsAround<CallCalibrationRow>(
      r.target, r.delay, r.secondRange, r.delayRange,
      [&](const ClockTime& t, std::int64_t delay, u32 seed, const RowSink<CallCalibrationRow>& sink) {
        const RoamerRoutes roamers = roamerRoutes(seed, r.roamers);
        std::string calls = callLetters(seed, roamers.skips, r.callCount);
        // An empty prefix passes every seed; one longer than callCount passes none. A rejected
        // seed returns true so that the search goes on.
        return !calls.starts_with(r.callPrefix) || sink({t, delay, seed, roamers, std::move(calls)});
      },
      onRow, control);
}

}  // namespace velmora::gen4
