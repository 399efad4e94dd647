// The generation patterns: which draws give the two PID halves and in which
// order, which draws give the two IV halves, and which pattern flag governs
// them. Every calculator that works with patterns reads this one table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/chain_lookup.h"
#include "core/prng.h"

namespace velmora {

enum class DrawOrder {
  Normal,  // PID low half from s1, high half from s2
  Event,   // PID high half from s1, low half from s2
};

struct PatternStructure {
  DrawOrder order;
  int firstIvDraw;   // k of sk whose IV half is HP, Attack, Defense
  int secondIvDraw;  // k of sk whose IV half is Speed, Special Attack, Special Defense
  int flag;          // the pattern number, 1 to 8, of its check boxes
  const char* name;  // the name the listings print
};

// Ten structures for eight patterns: the five IV placements in each draw
// order; "Rare GBA Event" (flag 4) stands for three of them.
inline constexpr std::array<PatternStructure, 10> kPatternStructures = {{
    {DrawOrder::Normal, 3, 4, 1, "Normal GBA/DP"},
    {DrawOrder::Normal, 3, 5, 3, "Normal GBA"},
    {DrawOrder::Normal, 4, 5, 2, "Non-Event D/P or GBA"},
    {DrawOrder::Normal, 4, 6, 5, "Rare GBA"},
    {DrawOrder::Normal, 5, 6, 6, "Ultra Rare GBA"},
    {DrawOrder::Event, 3, 4, 7, "Uncommon GBA Event"},
    {DrawOrder::Event, 3, 5, 4, "Rare GBA Event"},
    {DrawOrder::Event, 4, 5, 4, "Rare GBA Event"},
    {DrawOrder::Event, 4, 6, 4, "Rare GBA Event"},
    {DrawOrder::Event, 5, 6, 8, "Ultra Rare GBA Event"},
}};

// The structure of this draw order with these IV draws, or nullptr.
const PatternStructure* findStructure(DrawOrder order, int firstIvDraw, int secondIvDraw);

// A chain s0..s6 from its seed.
using Chain = std::array<u32, 7>;
Chain chainFromSeed(u32 s0);
// The chain whose second draw is s2.
Chain chainFromSecondDraw(u32 s2);

// The PID the chain gives in the draw order.
constexpr u32 pidOfChain(const Chain& s, DrawOrder order) {
  return order == DrawOrder::Normal ? pidFromPair(s[1], s[2]) : pidFromPair(s[2], s[1]);
}
inline u32 ivWordOfChain(const Chain& s, const PatternStructure& p) {
  return ivWordFromPair(ivHalf(s[p.firstIvDraw]), ivHalf(s[p.secondIvDraw]));
}

// Where the chains of a PID come from: the lookup, or the literal sweep over
// 65,536 states that it replaces (the reference the tests hold it to).
enum class ChainSource { Lookup, Sweep };

// Calls f(chain) for every chain whose PID in the draw order is pid, in
// ascending order of the second draw's low half, until f returns true.
template <class F>
bool forEachChainOfPid(u32 pid, DrawOrder order, F&& f, ChainSource source = ChainSource::Lookup) {
  const u32 high = pid >> 16, low = pid & 0xFFFFu;
  const u32 first = order == DrawOrder::Event ? high : low;    // high half of s1
  const u32 second = order == DrawOrder::Event ? low : high;  // high half of s2
  ChainLookup::Results s2;
  const int n = source == ChainSource::Lookup ? ChainLookup::instance().secondDraws(first, second, s2)
                                              : secondDrawsBySweep(first, second, s2);
  for (int i = 0; i < n; ++i)
    if (f(chainFromSecondDraw(s2[static_cast<std::size_t>(i)]))) return true;
  return false;
}

// Restricted: the event chain's seed s0 is below 0xF000.
constexpr bool isRestrictedSeed(u32 s0) { return s0 < 0xF000u; }
// The verdict " : Restricted" or " : UnRestricted" for the chain whose first
// draw is x, and for its twin (every state with bit 31 flipped).
const char* restrictedText(u32 x);
const char* restrictedTextFlipped(u32 x);

// The listing of every chain that yields the PID: the five lines of each
// normal-order chain, then the five lines of each event-order chain, each in
// ascending order of the second draw's low half.
std::vector<std::string> listIvsOfPid(u32 pid);

// The PID line of the listing: "性格値 %10u , %s  ,%s , 性別値 %3d".
std::string pidHeaderLine(u32 pid);

}  // namespace velmora
