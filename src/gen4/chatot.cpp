/*
 * Walks the generator one advance at a time, turning each state into a pitch and band, and reports
 * where a heard sequence of bands begins. forEachChatotMatch does the walking; the full listing is
 * the same walk with no bands to match. parseChatotBands produces the band numbers, which index
 * the two name tables here.
 */
#include "gen4/chatot.h"

#include <algorithm>

namespace velmora::gen4 {
namespace {

constexpr const char* kNames[kChatotBands] = {"低", "やや低", "中", "やや高", "高"};
constexpr const char* kCodes[kChatotBands] = {"L", "ML", "M", "MH", "H"};

}  // namespace

const char* chatotBandName(int band) { return kNames[band]; }
const char* chatotBandCode(int band) { return kCodes[band]; }

bool forEachChatotPitch(u32 seed, std::uint32_t last, const RowSink<ChatotPitch>& onPitch,
                        const SearchControl& control) {
  return forEachChatotMatch(seed, last, {}, onPitch, control);
}

bool forEachChatotMatch(u32 seed, std::uint32_t last, const std::vector<int>& bands,
                        const RowSink<ChatotPitch>& onPitch, const SearchControl& control) {
  WorkMeter meter(control, static_cast<double>(last) + 1);
  // The pitches from advance k on, as many as the bands: a window that slides one advance at a time.
  const std::size_t n = std::max<std::size_t>(bands.size(), 1);
  std::vector<ChatotPitch> window(n);
  u32 state = seed;
  const auto pitchAt = [&](std::uint32_t advance) {
    state = prngNext(state);
    const int pitch = chatotPitch(state);
    return ChatotPitch{advance, state, pitch, chatotBand(pitch)};
  };
  for (std::size_t j = 0; j < n; ++j) window[j] = pitchAt(static_cast<std::uint32_t>(j));
  // The counter is 64 bits wide so that it can pass the largest `last` and end the loop.
  for (std::uint64_t k = 0; k <= last; ++k) {
    // The window is a ring whose entry k % n holds advance k. With three bands and k = 4, entries
    // 1, 2 and 0 hold advances 4, 5 and 6.
    const std::size_t at = static_cast<std::size_t>(k % n);
    bool match = true;
    for (std::size_t j = 0; j < bands.size() && match; ++j) match = window[(at + j) % n].band == bands[j];
    if (match && !onPitch(window[at])) return false;
    if (!meter.add(1)) return false;
    // Overwrites the oldest pitch only after it has been tested and reported. pitchAt steps the
    // shared state, so its calls must follow advance order. The window reads beyond `last`, which
    // lets a sequence start there.
    window[at] = pitchAt(static_cast<std::uint32_t>(k + n));
  }
  meter.finish();
  return true;
}

std::vector<ChatotPitch> chatotPitches(u32 seed, std::uint32_t last) {
  std::vector<ChatotPitch> pitches;
  pitches.reserve(static_cast<std::size_t>(last) + 1);
  forEachChatotPitch(seed, last, [&](const ChatotPitch& p) { pitches.push_back(p); });
  return pitches;
}

std::optional<std::vector<int>> parseChatotBands(std::string_view typed) {
  std::vector<int> bands;
  std::size_t i = 0;
  while (i < typed.size()) {
    const char c = typed[i];
    if (c == ',' || c == ' ' || c == '-' || c == '/') {
      ++i;
      continue;
    }
    int found = -1;
    std::size_t length = 0;
    // Longest first: やや低 before 低, ML before M (so "MLM" is ML, M).
    for (const int band : {1, 3, 0, 2, 4}) {
      for (const std::string_view word : {std::string_view(kNames[band]), std::string_view(kCodes[band])}) {
        // The first match wins, which is what makes the order of the bands count. Lengths are in
        // bytes, so the check stops a long name from reading past the end.
        if (found >= 0 || typed.size() - i < word.size()) continue;
        bool same = true;
        for (std::size_t k = 0; k < word.size() && same; ++k) {
          const char t = typed[i + k];
          same = (t >= 'a' && t <= 'z' ? static_cast<char>(t - 32) : t) == word[k];  // codes in either case
        }
        if (same) {
          found = band;
          length = word.size();
        }
      }
    }
    // One unknown piece rejects the whole text, whereas empty text or separators alone give an
    // empty list.
    if (found < 0) return std::nullopt;
    bands.push_back(found);
    i += length;
  }
  return bands;
}

std::vector<std::uint32_t> whereChatotBandsStart(u32 seed, std::uint32_t last, const std::vector<int>& bands) {
  std::vector<std::uint32_t> starts;
  // An empty list would match at every advance, so it is answered here with no starts.
  if (bands.empty()) return starts;
  forEachChatotMatch(seed, last, bands, [&](const ChatotPitch& p) { starts.push_back(p.advance); });
  return starts;
}

}  // namespace velmora::gen4
