// The names of the controls that the window logic reads and writes, spelled
// once as the control table spells them. Rows of six IV fields are listed in
// IV-slot order (HP, Atk, Def, Agi, SAtk, SDef), the order they are read in.
#pragma once

#include <array>

namespace velmora::ctl {

using IvRow = std::array<const char*, 6>;

// STEP-1 and STEP-2.
inline constexpr IvRow ListIvs = {"ListHP", "ListAtk", "ListDef", "ListAgi", "ListSAtk", "ListSDef"};
inline constexpr const char* ListIVNature = "ListIVNature";
inline constexpr const char* ListSeed = "ListSeed";
inline constexpr const char* ListType = "ListType";
inline constexpr const char* ListSync = "ListSync";
inline constexpr const char* ListOffsetA = "ListOffsetA";
inline constexpr const char* ListOffsetB = "ListOffsetB";
inline constexpr const char* ListMemo = "ListMemo";

// The filter fields of a group: STEP-2's and the shiny search's.
struct FilterFields {
  const char* nature;
  const char* ability;
  const char* gender;
  IvRow ivMin;
  const char* hiddenPowerType;
  const char* hiddenPowerMin;
};
inline constexpr FilterFields ListFilters = {
    "ListNatureFilter",
    "ListAbilityFilter",
    "ListGenderFilter",
    {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVAgiFilter", "ListIVSAtkFilter",
     "ListIVSDefFilter"},
    "ListHiddenTypeFilter",
    "ListHiddenValueFilter",
};
inline constexpr FilterFields ShinyFilters = {
    "ShinyNatureFilter",
    "ShinyAbilityFilter",
    "ShinyGenderFilter",
    {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter", "ShinyIVAgiFilter", "ShinyIVSAtkFilter",
     "ShinyIVSDefFilter"},
    "ShinyIVHiddenPowerTypeFilter",
    "ShinyIVHiddenPowerValueFilter",
};
// The pattern boxes, by pattern number 1 to 8 ([0] unused).
inline constexpr std::array<const char*, 9> ShinyChecks = {"",            "ShinyCheck1", "ShinyCheck2",
                                                           "ShinyCheck3", "ShinyCheck4", "ShinyCheck5",
                                                           "ShinyCheck6", "ShinyCheck7", "ShinyCheck8"};

// The group 乱数 and the settings of the IV-to-PID calculation.
inline constexpr IvRow GIvs = {"GIVHP", "GIVAtk", "GIVDef", "GIVAgi", "GIVSAtk", "GIVSDef"};
inline constexpr const char* Edit1 = "Edit1";
inline constexpr const char* TIDEdit = "TIDEdit";
inline constexpr const char* SIDEdit = "SIDEdit";
inline constexpr const char* GPID = "GPID";
inline constexpr const char* CheckMemo = "CheckMemo";
inline constexpr const char* NatureList = "NatureList";
inline constexpr const char* AblityList = "AblityList";
inline constexpr const char* GenderValue = "GenderValue";
inline constexpr std::array<const char*, 9> Checks = {"",       "Check1", "Check2", "Check3", "Check4",
                                                      "Check5", "Check6", "Check7", "Check8"};

// The date row.
inline constexpr std::array<const char*, 6> DateFields = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};
inline constexpr const char* r4value = "r4value";

}  // namespace velmora::ctl
