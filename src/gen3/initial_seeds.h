// The initial seeds of the Game Boy Advance games. Emerald always starts
// from 0; Ruby and Sapphire from their cartridge clock (0x5A0 when its
// battery is dry); FireRed and LeafGreen from a 16-bit timer value. The
// frame of any state is its distance from the initial seed, and for the
// games with a 16-bit seed, the seeds that reach a state are listed nearest
// first.
#pragma once

#include <cstdint>
#include <vector>

#include "core/calendar.h"
#include "core/prng.h"

namespace velmora::gen3 {

inline constexpr u32 kEmeraldSeed = 0;
inline constexpr u32 kRubySapphireDryBattery = 0x5A0;

// Ruby/Sapphire's day count: days from 2000-01-01 counted from 1, less 366
// from 2001 on (the clock's day counter leaves year 2000 out then).
int rsDayCount(int year, int month, int day);
// M = 1440·days + 60·BCD(hour) + BCD(minute), the hour and minute read as
// their BCD bytes; the seed is (M >> 16) xor (M & 0xFFFF).
u32 rsClockSeed(int days, int hour, int minute);
u32 rsClockSeedAt(const ClockTime& t);
// Every minute of the year whose clock gives the 16-bit seed, in time order.
std::vector<ClockTime> rsSeedToTimes(u32 seed, int year);

struct Origin {
  u32 seed;  // 16 bits
  u32 frame;
};
// The 16-bit initial seeds that reach the state within maxFrame frames,
// fewest frames first (seed order among equals), at most `limit`.
std::vector<Origin> originSeeds(u32 state, u32 maxFrame = 0xFFFFFFFFu, std::size_t limit = 65536);

// The frame of a state after an initial seed. Several states stand for
// one creature's PID.
struct StateFrame {
  u32 initial, state, frame;
};
// Each state's frame after each initial seed, fewest frames first.
std::vector<StateFrame> framesAfter(const std::vector<u32>& initials, const std::vector<u32>& states);
// The 16-bit initial seeds that reach any of the states within maxFrame
// frames, fewest frames first, at most `limit` in all.
std::vector<StateFrame> nearestOrigins(const std::vector<u32>& states, u32 maxFrame, std::size_t limit);

}  // namespace velmora::gen3
