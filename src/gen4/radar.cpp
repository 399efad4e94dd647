/*
 * Rolls the four patches forward from a generator state, and works the other way from chain
 * shinies to the trainer's SID. The draws form one sequence, so an added, dropped or reordered
 * draw changes every later result. shinyPatchChance and radarPatches each compute the shiny range,
 * and the two formulas must stay equal.
 */
#include "gen4/radar.h"

#include <algorithm>

#include "gen4/chain_shiny.h"

namespace velmora::gen4 {
namespace {

// Needs a 16-bit r and a non-zero m, and then gives 0 to m − 1: for m = 100 the divisor is 656,
// and 65535 / 656 is 99.
u32 bounded(u32 r, u32 m) { return r / (0xFFFFu / m + 1u); }

constexpr std::array<int, 4> kContinueRate = {88, 68, 48, 28};
constexpr std::array<int, 4> kContinueRateAfterCapture = {98, 78, 58, 38};

}  // namespace

int shinyPatchChance(int chain) {
  if (chain <= 0) return 0;
  const int range = std::max(200, 8200 - 200 * std::min(chain, kMaxChain));
  // The divisor of bounded is also the number of draws that give 0: chain 1 has range 8000 and 9
  // draws, chain 40 and above range 200 and 328.
  return static_cast<int>(0xFFFFu / static_cast<u32>(range) + 1u);
}

std::array<RadarPatch, 4> radarPatches(u32 state, const RadarSetup& setup) {
  u32 s = state;
  const auto draw = [&s] {
    s = prngNext(s);
    return s >> 16;
  };
  std::array<RadarPatch, 4> patches{};
  for (int k = 0; k < 4; ++k) {
    RadarPatch& p = patches[static_cast<std::size_t>(k)];
    const int side = 9 - 2 * k;
    const int v = static_cast<int>(bounded(draw(), static_cast<u32>(4 * (side - 1))));
    p.ring = k;
    if (v / side == 0) {
      p.x = k + v % side;
      p.z = k;
    } else if (v / side == 1) {
      p.x = k + v % side;
      p.z = k + side - 1;
    } else {
      // Past the two rows, even w is the left side and odd w the right, with the corners left out:
      // ring 0 with v = 20 gives w = 2, so x = 0, z = 2.
      const int w = v - 2 * side;
      p.x = w % 2 == 0 ? k : k + side - 1;
      p.z = k + w / 2 + 1;
    }
    p.active = setup.grass[static_cast<std::size_t>(k)];
  }
  const auto& rates = setup.afterCapture ? kContinueRateAfterCapture : kContinueRate;
  // Runs after all four placement draws. An inactive patch draws nothing, so the next active ring
  // takes the draw it would have used.
  for (RadarPatch& p : patches) {
    if (!p.active) continue;
    p.continues = static_cast<int>(bounded(draw(), 100)) < rates[static_cast<std::size_t>(p.ring)];
    if (p.continues) {
      if (setup.chain > 0) {
        const int range = std::max(200, 8200 - 200 * std::min(setup.chain, kMaxChain));
        p.shiny = bounded(draw(), static_cast<u32>(range)) == 0;
      }
    } else {
      p.softShake = bounded(draw(), 100) < 50;
    }
  }
  return patches;
}

std::optional<std::uint16_t> chainedSidOfPids(std::uint16_t tid, const std::vector<u32>& pids) {
  std::optional<std::uint16_t> sid;
  for (const u32 pid : pids) {
    // A shiny PID's halves, TID and SID XOR to below 8, so the top 13 bits of the other three are
    // the SID's.
    const auto bits = static_cast<std::uint16_t>(((pid >> 16) ^ (pid & 0xFFFFu) ^ tid) & 0xFFF8u);
    if (sid && *sid != bits) return std::nullopt;
    sid = bits;
  }
  return sid;
}

std::vector<std::uint16_t> chainedSidOfCatches(std::uint16_t tid, int genderThreshold,
                                               const std::vector<ChainedCatch>& catches) {
  // One flag per multiple of 8. Readings of one catch are joined in here, catches are intersected
  // in possible; with no catches all 8,192 SIDs remain.
  std::vector<bool> possible(0x10000 / 8, true);
  for (const ChainedCatch& c : catches) {
    std::vector<bool> here(0x10000 / 8, false);
    IvRanges exact{};
    for (std::size_t k = 0; k < 6; ++k) {
      const int iv = static_cast<int>(c.ivs[static_cast<std::size_t>(kDisplayOrder[k])]);
      exact[k] = {iv, iv};
    }
    const SearchControl none;
    WorkMeter meter(none, 1);
    forEachIvDrawPair(exact, meter, [&](u32 ivState, u32) {
      // The chain-shiny PID's fifteen draws sit just before the IVs, whatever the lead.
      u32 start = ivState;
      for (int d = 0; d < kChainShinyDraws + 1; ++d) start = prngPrev(start);
      u32 s = start;
      const auto draw = [&s] {
        s = prngNext(s);
        return s >> 16;
      };
      u32 low = draw() & 7u;
      const u32 highBits = draw() & 7u;
      for (int bit = 3; bit < 16; ++bit) low |= (draw() & 1u) << bit;
      if (static_cast<int>(low & 1u) != c.ability || genderLetter(genderThreshold, low) != c.gender) return true;
      for (u32 sid = 0; sid < 0x10000u; sid += 8) {
        // Choosing the high half this way makes the PID shiny for the SID under test, leaving only
        // the nature to check.
        const u32 high = ((low ^ tid ^ sid) & 0xFFF8u) | highBits;
        if ((high << 16 | low) % 25u == static_cast<u32>(c.nature)) here[sid / 8] = true;
      }
      return true;
    });
    for (std::size_t i = 0; i < possible.size(); ++i) possible[i] = possible[i] && here[i];
  }
  std::vector<std::uint16_t> sids;
  for (std::size_t i = 0; i < possible.size(); ++i)
    if (possible[i]) sids.push_back(static_cast<std::uint16_t>(i * 8));
  return sids;
}

}  // namespace velmora::gen4
