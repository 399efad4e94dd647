/*
 * Answers questions about species from the generated tables, which hold species n at index n - 1.
 * Numbers are checked against the first and last species before a record is read, and a lookup by
 * text ends in the same lookup by number. When a text names nothing, closestSpeciesNames ranks
 * every name by editDistance, which compares code points so that a Japanese character counts once,
 * not as three bytes.
 */
#include "core/data/pokedex.h"

#include <algorithm>
#include <charconv>

#include "core/data/pokedata_tables.h"

namespace velmora::data {
namespace {

using tables::kSpecies;

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Code points of UTF-8 text (invalid bytes count as one each).
std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the sequence length; a stray continuation byte matches none
    // of them and counts as one.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    char32_t v = n == 1 ? c : c & (0x7F >> n);
    // The size check keeps a sequence cut off at the end of the text from reading past it.
    for (std::size_t k = 1; k < n && i + k < text.size(); ++k) v = v << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(v);
    i += n;
  }
  return out;
}

}  // namespace

std::optional<Species> species(int number) {
  if (number < kFirstSpecies || number > kLastSpecies) return std::nullopt;
  const tables::SpeciesRecord& r = kSpecies[number - 1];
  // Type numbers start at 1, hence the - 1; ability numbers index their table directly, with 0 as
  // the entry for none.
  Species s{number, r.nameJa, r.nameEn, {}, r.genderThreshold, tables::kTypeIds[r.type1 - 1],
            r.type2 != r.type1 ? tables::kTypeIds[r.type2 - 1] : "", {}, {}};
  for (std::size_t k = 0; k < 6; ++k) s.base[k] = r.base[k];
  for (std::size_t k = 0; k < 2; ++k) {
    s.abilitiesJa[k] = tables::kAbilities[r.abilities[k]].nameJa;
    s.abilitiesEn[k] = tables::kAbilities[r.abilities[k]].nameEn;
  }
  return s;
}

std::optional<int> eggSpecies(int parent, bool incense) {
  if (parent < kFirstSpecies || parent > kLastSpecies) return std::nullopt;
  const tables::SpeciesRecord& r = kSpecies[parent - 1];
  const int egg = incense ? r.eggWithIncense : r.egg;
  if (egg == 0) return std::nullopt;
  return egg;
}

bool eggNeedsIncense(int parent) {
  if (parent < kFirstSpecies || parent > kLastSpecies) return false;
  return kSpecies[parent - 1].egg != kSpecies[parent - 1].eggWithIncense;
}

std::optional<Species> findSpecies(std::string_view text) {
  int number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Only a text that is a number to its last character counts as one; with anything left over, or
  // a value too large for int, it is tried as a name.
  if (!text.empty() && ec == std::errc() && end == text.data() + text.size()) return species(number);
  // The games write Farfetch’d with a typographic apostrophe; a keyboard gives a plain one.
  std::string wanted = lower(text);
  // The loop ends because the replacement holds no plain apostrophe.
  for (std::size_t at; (at = wanted.find('\'')) != std::string::npos;) wanted.replace(at, 1, "\u2019");
  for (int n = kFirstSpecies; n <= kLastSpecies; ++n) {
    const tables::SpeciesRecord& r = kSpecies[n - 1];
    if (text == r.nameJa || wanted == lower(r.nameEn)) return species(n);
  }
  return std::nullopt;
}

std::size_t editDistance(std::string_view a, std::string_view b) {
  const std::vector<char32_t> x = codePoints(a), y = codePoints(b);
  // One row of the distance table is enough: before step i, row[j] is the distance from the first
  // i - 1 characters of x to the first j of y.
  std::vector<std::size_t> row(y.size() + 1);
  for (std::size_t j = 0; j <= y.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= x.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= y.size(); ++j) {
      const std::size_t above = row[j];
      // Deletion, insertion, or substitution, which is free for equal characters. From "ab" to "b"
      // the row goes from 0 1 to 1 1 to 2 1, so the distance is 1.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] == y[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[y.size()];
}

std::vector<std::string> closestSpeciesNames(std::string_view text, std::size_t count) {
  const std::string wanted = lower(text);
  std::vector<std::pair<std::size_t, std::string>> scored;
  for (int n = kFirstSpecies; n <= kLastSpecies; ++n) {
    const tables::SpeciesRecord& r = kSpecies[n - 1];
    scored.push_back({editDistance(text, r.nameJa), r.nameJa});
    scored.push_back({editDistance(wanted, lower(r.nameEn)), r.nameEn});
  }
  // Stable, so equal distances stay in national number order, with a species' Japanese name before
  // its English one.
  std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (std::size_t k = 0; k < scored.size() && names.size() < count; ++k) names.push_back(scored[k].second);
  return names;
}

}  // namespace velmora::data
