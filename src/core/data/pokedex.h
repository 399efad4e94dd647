// Species of Generations 3 and 4 (national numbers 1 to 493): names in
// Japanese and English, base stats, gender threshold, types and abilities as
// of Generation 4, read from the generated tables without allocating.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::data {

inline constexpr int kFirstSpecies = 1;
inline constexpr int kLastSpecies = 493;
inline constexpr int kDitto = 132;

struct Species {
  int number;
  std::string_view nameJa, nameEn;
  std::array<int, 6> base;  // HP, 攻撃, 防御, 特攻, 特防, 素早 (the window's order)
  // The games' gender threshold: 0 always male, 31, 63, 127, 191, 254 always
  // female, 255 genderless.
  int genderThreshold;
  std::string_view type1, type2;  // the source's identifiers ("steel"); type2 empty for a single type
  std::array<std::string_view, 2> abilitiesJa, abilitiesEn;  // the second empty when there is none
};

// Whether the species has the type (the source's identifier, "steel").
inline bool hasType(const Species& s, std::string_view type) { return s.type1 == type || s.type2 == type; }

// The species of a national number 1 to 493, or nothing.
std::optional<Species> species(int number);
// A species by its Japanese or English name (English in any case), or by
// its number written in digits.
std::optional<Species> findSpecies(std::string_view nameOrNumber);
// The names (Japanese and English) nearest to a text that names none, nearest first.
std::vector<std::string> closestSpeciesNames(std::string_view text, std::size_t count = 3);

// The egg a mother of the species gives (or the parent beside Ditto): the
// first stage of its family, Phione for Manaphy, a baby that needs an
// incense (Wynaut, Munchlax, …) only when a parent holds it. Nothing for a
// species that cannot breed (legendaries, babies, Ditto itself).
std::optional<int> eggSpecies(int parent, bool incense = false);
// Whether an incense changes the parent's egg.
bool eggNeedsIncense(int parent);

// The edit distance of two UTF-8 texts, counted in characters.
std::size_t editDistance(std::string_view a, std::string_view b);

}  // namespace velmora::data
