/*
 * Looks up Unown letter names and Tanoby chamber slots in constant tables, both using the letter
 * numbers that unownLetter computes from a PID.
 */
#include "gen3/unown.h"

namespace velmora::gen3 {
namespace {

// The position is the letter number, so the order must stay: 26 is "!" and 27 is "?".
constexpr std::string_view kLetterNames = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!?";

constexpr int A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7, I = 8, J = 9, K = 10, L = 11, M = 12, N = 13,
              O = 14, P = 15, Q = 16, R = 17, S = 18, T = 19, U = 20, V = 21, W = 22, X = 23, Y = 24, Z = 25,
              kExclamation = 26, kQuestion = 27;

struct Chamber {
  std::string_view name;
  // Indexed by land slot: in Liptoo, slots 9 and 10 hold U (20) and slot 11 holds O (14).
  ChamberLetters letters;
};
// The game's table, chamber by chamber in map order; the data set spells
// Viapois "Viapos".
constexpr std::array<Chamber, 7> kChambers = {{
    {"Monean Chamber", {A, A, A, A, A, A, A, A, A, A, A, kQuestion}},
    {"Liptoo Chamber", {C, C, C, D, D, D, H, H, H, U, U, O}},
    {"Weepth Chamber", {N, N, N, N, S, S, S, S, I, I, E, E}},
    {"Dilford Chamber", {P, P, L, L, J, J, R, R, R, Q, Q, Q}},
    {"Scufib Chamber", {Y, Y, T, T, G, G, G, F, F, F, K, K}},
    {"Rixy Chamber", {V, V, V, W, W, W, X, X, M, M, B, B}},
    {"Viapos Chamber", {Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, Z, kExclamation}},
}};

}  // namespace

std::string_view unownLetterName(int letter) {
  // A negative number would otherwise become a huge position and make substr throw.
  if (letter < 0 || letter >= kUnownLetterCount) return {};
  return kLetterNames.substr(static_cast<std::size_t>(letter), 1);
}

std::optional<ChamberLetters> tanobyChamberLetters(std::string_view placeNameEn) {
  // The match is exact, so "Viapois Chamber" finds nothing.
  for (const Chamber& c : kChambers)
    if (c.name == placeNameEn) return c.letters;
  return std::nullopt;
}

}  // namespace velmora::gen3
