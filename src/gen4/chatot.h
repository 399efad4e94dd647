// Chatot's cry: each time it is heard the generator advances once, and the
// pitch of draw r (the high half of the new state) is ((r mod 8192) × 100)
// >> 13, 0 to 99, heard as one of five bands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prng.h"
#include "core/work/search_control.h"

namespace velmora::gen4 {

inline constexpr int kChatotBands = 5;

constexpr int chatotPitch(u32 state) { return static_cast<int>((((state >> 16) % 8192u) * 100u) >> 13); }
// 0 低 (below 20), 1 やや低, 2 中, 3 やや高, 4 高 (80 and above).
constexpr int chatotBand(int pitch) { return pitch < 80 ? pitch / 20 : 4; }
const char* chatotBandName(int band);  // 低, やや低, 中, やや高, 高
const char* chatotBandCode(int band);  // L, ML, M, MH, H

struct ChatotPitch {
  std::uint32_t advance;
  u32 state;  // the draw of this advance
  int pitch;
  int band;
};

// Advances 0 to `last` from the seed: the draw of advance k is the (k+1)-th
// state after the seed. Streamed (false when onPitch stopped it) or collected.
bool forEachChatotPitch(u32 seed, std::uint32_t last, const RowSink<ChatotPitch>& onPitch,
                        const SearchControl& control = {});
std::vector<ChatotPitch> chatotPitches(u32 seed, std::uint32_t last);

// Bands as the player typed them: 低/やや低/中/やや高/高 or L/ML/M/MH/H,
// separated by commas or blanks (the Japanese ones may also run together).
// Nothing for any other text.
std::optional<std::vector<int>> parseChatotBands(std::string_view typed);

// The advances 0 to `last` at which the heard sequence of bands starts.
std::vector<std::uint32_t> whereChatotBandsStart(u32 seed, std::uint32_t last, const std::vector<int>& bands);
// The pitch of each advance 0 to `last` at which the bands start (every
// advance when there are none), streamed with progress and cancel.
bool forEachChatotMatch(u32 seed, std::uint32_t last, const std::vector<int>& bands,
                        const RowSink<ChatotPitch>& onPitch, const SearchControl& control = {});

}  // namespace velmora::gen4
