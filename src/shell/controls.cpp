/*
 * Holds the window as data: one row per control with its name, kind, parent, text, position and
 * size, plus the tab order and the combo box items. buildTable fills the rows once, on the first
 * call of controlTable, and findControl searches that same table. Names tie it all together: the
 * form handlers read and write fields by these strings and tabOrder repeats them, so a control has
 * to be renamed in all those places at once. The compiler does not notice a misspelt name.
 */
#include "shell/controls.h"

#include <deque>

#include "rng/traits.h"

namespace velmora {
namespace {

using K = ControlKind;

// A row of six IV labels over six fields, in the display order HP, 攻撃, 防御,
// 特攻, 特防, 素早 (the Speed field, whose name ends in Agi, comes last).
void ivRow(std::vector<ControlSpec>& t, const char* parent, const char* const names[6], const char* labelPrefix,
           int x, int labelY, int fieldY, int stride, int width, const char* startText) {
  static const char* const captions[6] = {"HP", "攻撃", "防御", "特攻", "特防", "素早"};
  // The rows keep bare c_str pointers. A deque leaves its elements where they are on push_back,
  // while a growing vector could move short strings and leave earlier rows with dangling pointers.
  static std::deque<std::string> labelNames;  // keeps the generated names alive, in place
  for (int k = 0; k < 6; ++k) {
    labelNames.push_back(std::string(labelPrefix) + names[k]);
  }
  // The deque is shared by all calls and only grows, so this call's names are the last six: on the
  // second call it holds 12 and first is 6.
  const std::size_t first = labelNames.size() - 6;
  for (int k = 0; k < 6; ++k) {
    t.push_back({labelNames[first + k].c_str(), K::Label, parent, captions[k], x + k * stride, labelY, width, 16});
    t.push_back({names[k], K::Edit, parent, startText, x + k * stride, fieldY, width, 22});
  }
}

// Each group is pushed before the controls that name it as parent, and positions count from the
// parent's corner, or from the window's when the parent is empty. GroupBox9 at 10, 56 inside
// GroupBox8 at 10, 58 inside GroupBox7 at 28, 104 thus starts near 48, 218 in the window.
std::vector<ControlSpec> buildTable() {
  std::vector<ControlSpec> t;
  t.reserve(200);

  // STEP-1.
  t.push_back({"GroupBox6", K::Group, "", "STEP-1 捕まえたポケモンの個体値をもとに現在の乱数シードを特定する", 28, 20, 582, 78});
  t.push_back({"LabelListIvs", K::Label, "GroupBox6", "個体値", 10, 46, 44, 16});
  static const char* const step1[6] = {"ListHP", "ListAtk", "ListDef", "ListSAtk", "ListSDef", "ListAgi"};
  ivRow(t, "GroupBox6", step1, "Label", 58, 24, 42, 48, 40, "0");
  t.push_back({"ListIVNature", K::Combo, "GroupBox6", "がんばりや", 354, 42, 110, 22, ItemSet::Natures});
  t.push_back({"Button19", K::Button, "GroupBox6", "計算", 480, 40, 84, 26});

  // STEP-2.
  t.push_back({"GroupBox7", K::Group, "", "STEP-2 特定した乱数から以降出現する可能性のある個体値リストを出力する", 28, 104, 582, 342});
  t.push_back({"LabelListSeed", K::Label, "GroupBox7", "シード", 12, 28, 44, 16});
  t.push_back({"ListSeed", K::Edit, "GroupBox7", "0", 58, 24, 150, 22});
  t.push_back({"LabelListType", K::Label, "GroupBox7", "タイプ", 222, 28, 44, 16});
  // Button16Click compares the text of this box with literals to choose the list, so the wording
  // here, in that handler and in itemsOf has to stay the same.
  t.push_back({"ListType", K::Combo, "GroupBox7", "シンクロ有り", 266, 24, 112, 22, ItemSet::ListTypes});
  t.push_back({"LabelListSync", K::Label, "GroupBox7", "シンクロ", 390, 28, 52, 16});
  t.push_back({"ListSync", K::Combo, "GroupBox7", "ようき", 444, 24, 120, 22, ItemSet::SyncNatures});
  t.push_back({"GroupBox8", K::Group, "GroupBox7", "フィルタ", 10, 58, 562, 176});
  t.push_back({"LabelListNature", K::Label, "GroupBox8", "性格", 10, 28, 32, 16});
  t.push_back({"ListNatureFilter", K::Combo, "GroupBox8", "ようき", 44, 24, 112, 22, ItemSet::NaturesOrAny});
  t.push_back({"LabelListAbility", K::Label, "GroupBox8", "特性", 170, 28, 32, 16});
  t.push_back({"ListAbilityFilter", K::Combo, "GroupBox8", "指定無し", 204, 24, 96, 22, ItemSet::Abilities});
  t.push_back({"LabelListGender", K::Label, "GroupBox8", "性別値", 314, 28, 46, 16});
  // With 以下 beside it, 255 is the top of the range genderValue can give. readFilterFields keeps
  // only the low byte, so a typed 256 turns into 0.
  t.push_back({"ListGenderFilter", K::Edit, "GroupBox8", "255", 362, 24, 50, 22});
  t.push_back({"LabelListGenderBound", K::Label, "GroupBox8", "以下", 416, 28, 32, 16});
  t.push_back({"GroupBox9", K::Group, "GroupBox8", "個体値", 10, 56, 420, 70});
  static const char* const listFilters[6] = {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter",
                                             "ListIVSAtkFilter", "ListIVSDefFilter", "ListIVAgiFilter"};
  // The row shows Speed last, but readFilterFields fills ivMin in slot order with Speed fourth;
  // the list of names in Button16Click does the reordering.
  ivRow(t, "GroupBox9", listFilters, "Label", 10, 22, 40, 56, 44, "0");
  t.push_back({"LabelListIvBound", K::Label, "GroupBox9", "以上", 346, 44, 32, 16});
  t.push_back({"LabelListHidden", K::Label, "GroupBox8", "めざめるパワー", 10, 142, 100, 16});
  t.push_back({"ListHiddenTypeFilter", K::Combo, "GroupBox8", "指定無し", 112, 138, 104, 22, ItemSet::HiddenPowerTypes});
  t.push_back({"ListHiddenValueFilter", K::Edit, "GroupBox8", "0", 224, 138, 44, 22});
  t.push_back({"LabelListHiddenBound", K::Label, "GroupBox8", "以上", 272, 142, 32, 16});
  t.push_back({"Button16", K::Button, "GroupBox7", "リスト出力", 440, 290, 124, 32});

  // The two frame offsets, drawn over the lower part of STEP-2.
  t.push_back({"GroupBox11", K::Group, "", "回数の微調整", 47, 342, 302, 90});
  t.push_back({"LabelOffsetA", K::Label, "GroupBox11", "個体値生成後～戦闘開始まで", 12, 28, 176, 16});
  t.push_back({"ListOffsetA", K::Edit, "GroupBox11", "1", 192, 24, 96, 22});
  t.push_back({"LabelOffsetB", K::Label, "GroupBox11", "出現判定がかかったとき", 12, 60, 176, 16});
  t.push_back({"ListOffsetB", K::Edit, "GroupBox11", "0", 192, 56, 96, 22});

  t.push_back({"ListMemo", K::Memo, "", "ListMemo", 28, 452, 582, 237});

  // The group 乱数, right of the first view.
  t.push_back({"GroupBox10", K::Group, "", "乱数", 679, 8, 632, 710});
  t.push_back({"LabelGIvs", K::Label, "GroupBox10", "個体値", 8, 40, 44, 16});
  static const char* const giv[6] = {"GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"};
  // Six IVs of 31 pack to 0x3FFFFFFF, all 30 bits set, which is the start text of Edit1 below, so
  // both sides of the arrows agree at the start.
  ivRow(t, "GroupBox10", giv, "Label", 54, 18, 36, 42, 36, "31");
  t.push_back({"Button15", K::Button, "GroupBox10", "→", 310, 14, 32, 22});
  t.push_back({"Button1", K::Button, "GroupBox10", "←", 310, 40, 32, 22});
  t.push_back({"Edit1", K::Edit, "GroupBox10", "0x3FFFFFFF", 348, 27, 104, 22});
  t.push_back({"Velmora", K::Button, "GroupBox10", "個体値から性格値を逆算", 462, 12, 162, 26});
  t.push_back({"Button9", K::Button, "GroupBox10", "性格値から個体値を逆算", 462, 40, 162, 26});
  t.push_back({"LabelTID", K::Label, "GroupBox10", "ID", 8, 76, 20, 16});
  t.push_back({"TIDEdit", K::Edit, "GroupBox10", "34132", 30, 72, 64, 22});
  t.push_back({"LabelSID", K::Label, "GroupBox10", "裏ID", 100, 76, 30, 16});
  t.push_back({"SIDEdit", K::Edit, "GroupBox10", "20589", 132, 72, 64, 22});
  t.push_back({"LabelGPID", K::Label, "GroupBox10", "性格値", 204, 58, 60, 16, ItemSet::None, false, false});
  t.push_back({"GPID", K::Edit, "GroupBox10", "2034429810", 204, 72, 98, 22});
  t.push_back({"z", K::Button, "GroupBox10", "個体値とIDからポケトレ産色違い性格値を逆算", 310, 70, 314, 24});
  t.push_back({"checkIV", K::Button, "GroupBox10", "個体値と性格値の整合性チェック（未完成）", 310, 96, 314, 24});
  t.push_back({"CheckMemo", K::Memo, "GroupBox10", "計算間違いがあるかも", 8, 124, 597, 550});
  t.push_back({"Button7", K::Button, "GroupBox10", "テキストをクリア", 394, 677, 104, 21});
  // Belongs to the window, not to the group, yet lines up with Button7: that one is at 679 + 394 =
  // 1073 and 8 + 677 = 685 in window terms and ends at 1177, and this one starts 14 pixels further
  // right. Moving GroupBox10 does not move it.
  t.push_back({"Button4", K::Button, "", "クリップボードにコピー", 1191, 685, 104, 21});

  // Settings of the IV-to-PID calculation.
  t.push_back({"GroupBox2", K::Group, "", "個体値から性格値を逆算の設定", 1317, 8, 293, 298});
  t.push_back({"LabelNature", K::Label, "GroupBox2", "性格", 10, 28, 36, 16});
  t.push_back({"NatureList", K::Combo, "GroupBox2", "指定無し", 50, 24, 124, 22, ItemSet::NaturesOrAny});
  t.push_back({"LabelAbility", K::Label, "GroupBox2", "特性", 10, 56, 36, 16});
  t.push_back({"AblityList", K::Combo, "GroupBox2", "指定無し", 50, 52, 124, 22, ItemSet::Abilities});
  t.push_back({"LabelGender", K::Label, "GroupBox2", "性別値", 10, 84, 46, 16});
  t.push_back({"GenderValue", K::Edit, "GroupBox2", "0", 58, 80, 52, 22});
  t.push_back({"LabelGenderBound", K::Label, "GroupBox2", "以上", 114, 84, 32, 16});
  t.push_back({"GroupBox1", K::Group, "GroupBox2", "パターン", 8, 108, 277, 166});
  // Top to bottom: 1, 2, 3, 5, 6, 7, 4, 8.
  t.push_back({"Check1", K::CheckBox, "GroupBox1", "Normal D/P or GBA", 10, 20, 186, 18, ItemSet::None, true});
  t.push_back({"Check2", K::CheckBox, "GroupBox1", "Non-Event D/P or GBA", 10, 38, 186, 18, ItemSet::None, true});
  t.push_back({"Check3", K::CheckBox, "GroupBox1", "Normal GBA", 10, 56, 186, 18, ItemSet::None, true});
  t.push_back({"Check5", K::CheckBox, "GroupBox1", "Rare GBA", 10, 74, 186, 18});
  t.push_back({"Check6", K::CheckBox, "GroupBox1", "Ultra Rare GBA", 10, 92, 186, 18});
  t.push_back({"Check7", K::CheckBox, "GroupBox1", "Uncommon GBA Event", 10, 110, 186, 18});
  t.push_back({"Check4", K::CheckBox, "GroupBox1", "Rare GBA Event", 10, 128, 186, 18});
  t.push_back({"Check8", K::CheckBox, "GroupBox1", "Ultra Rare GBA Event", 10, 146, 186, 18});
  t.push_back({"Button3", K::Button, "GroupBox1", "全部", 204, 114, 62, 44});
  t.push_back({"Label6", K::Label, "GroupBox2", "項目を変えると再計算されます", 10, 278, 270, 16});

  // The shiny PID search.
  t.push_back({"GroupBox3", K::Group, "", "IDから色違い性格値と正規の個体値候補を逆算", 1317, 314, 297, 405});
  t.push_back({"LabelShinyNature", K::Label, "GroupBox3", "性格", 10, 28, 36, 16});
  // Starting on a nature keeps the search short: by the message of Button6Click, 指定無し takes about
  // 25 times as long.
  t.push_back({"ShinyNatureFilter", K::Combo, "GroupBox3", "ようき", 50, 24, 124, 22, ItemSet::NaturesOrAny});
  t.push_back({"LabelShinyAbility", K::Label, "GroupBox3", "特性", 10, 56, 36, 16});
  t.push_back({"ShinyAbilityFilter", K::Combo, "GroupBox3", "指定無し", 50, 52, 124, 22, ItemSet::Abilities});
  t.push_back({"LabelShinyGender", K::Label, "GroupBox3", "性別値", 10, 84, 46, 16});
  t.push_back({"ShinyGenderFilter", K::Edit, "GroupBox3", "0", 58, 80, 52, 22});
  t.push_back({"LabelShinyGenderBound", K::Label, "GroupBox3", "以上", 114, 84, 32, 16});
  t.push_back({"GroupBox4", K::Group, "GroupBox3", "個体値", 8, 108, 281, 66});
  static const char* const shiny[6] = {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter",
                                       "ShinyIVSAtkFilter", "ShinyIVSDefFilter", "ShinyIVAgiFilter"};
  // The start value 16 is also the default that readFilterFields passes for each IV minimum.
  ivRow(t, "GroupBox4", shiny, "Label", 8, 20, 38, 42, 36, "16");
  t.push_back({"LabelShinyIvBound", K::Label, "GroupBox4", "以上", 254, 42, 24, 16});
  t.push_back({"LabelShinyHidden", K::Label, "GroupBox3", "めざめるパワー", 10, 186, 96, 16});
  t.push_back({"ShinyIVHiddenPowerTypeFilter", K::Combo, "GroupBox3", "指定無し", 108, 182, 96, 22, ItemSet::HiddenPowerTypes});
  t.push_back({"ShinyIVHiddenPowerValueFilter", K::Edit, "GroupBox3", "0", 210, 182, 40, 22});
  t.push_back({"LabelShinyHiddenBound", K::Label, "GroupBox3", "以上", 254, 186, 30, 16});
  t.push_back({"GroupBox5", K::Group, "GroupBox3", "パターン", 8, 210, 281, 110});
  // Left column 1, 2, 3, 5; right column 6, 4, 7, 8.
  t.push_back({"ShinyCheck1", K::CheckBox, "GroupBox5", "Normal D/P or GBA", 4, 16, 137, 18, ItemSet::None, true});
  t.push_back({"ShinyCheck2", K::CheckBox, "GroupBox5", "Non-Event D/P or GBA", 4, 34, 137, 18, ItemSet::None, true});
  t.push_back({"ShinyCheck3", K::CheckBox, "GroupBox5", "Normal GBA", 4, 52, 137, 18, ItemSet::None, true});
  t.push_back({"ShinyCheck5", K::CheckBox, "GroupBox5", "Rare GBA", 4, 70, 137, 18});
  t.push_back({"ShinyCheck6", K::CheckBox, "GroupBox5", "Ultra Rare GBA", 142, 16, 137, 18});
  t.push_back({"ShinyCheck4", K::CheckBox, "GroupBox5", "Rare GBA Event", 142, 34, 137, 18});
  t.push_back({"ShinyCheck7", K::CheckBox, "GroupBox5", "Uncommon GBA Event", 142, 52, 137, 18});
  t.push_back({"ShinyCheck8", K::CheckBox, "GroupBox5", "Ultra Rare GBA Event", 142, 70, 137, 18});
  t.push_back({"Button2", K::Button, "GroupBox5", "全部", 8, 88, 64, 20});
  t.push_back({"sefEF", K::Label, "GroupBox3", "左上の箱にIDを入力してください", 10, 330, 200, 16});
  t.push_back({"Button6", K::Button, "GroupBox3", "注意！", 218, 326, 70, 22});
  t.push_back({"Button5", K::Button, "GroupBox3", "計算開始（かなり時間がかかります）", 8, 350, 281, 24});
  // Reuses the filters above, but Button8Click switches patterns 1, 2, 3, 5 and 6 off, so of the
  // pattern boxes only 4, 7 and 8 have an effect.
  t.push_back({"Button8", K::Button, "GroupBox3", "Restrictedの性格値を検索（上の設定を流用します）", 8, 376, 281, 24});

  // The date row and the test controls, below the first view.
  static const char* const dateFields[6] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};
  // Multiplying before dividing keeps the rounding small: the offsets are 0, 62, 125, 188, 251 and
  // 314. With k * (314 / 5) the last field would land at 357 instead of 361. The first field, the
  // year, is wider for its four digits.
  for (int k = 0; k < 6; ++k)
    t.push_back({dateFields[k], K::Edit, "", "", 47 + k * 314 / 5, 749, k == 0 ? 56 : 48, 22});  // x 47 to 361
  t.push_back({"Button11", K::Button, "", "seed生成", 495, 747, 75, 25});
  t.push_back({"Button12", K::Button, "", "現在の日付", 575, 747, 84, 25});
  t.push_back({"Button13", K::Button, "", "test3", 665, 749, 44, 25});
  t.push_back({"ListAreaChangeShake", K::Edit, "", "0xED4", 79, 776, 58, 22});
  t.push_back({"LabelEdit3", K::Label, "", "セーブ読み込み直後の乱数消費回数", 8, 803, 196, 16});
  t.push_back({"Edit3", K::Edit, "", "0", 209, 782, 40, 22});
  t.push_back({"LabelEdit2", K::Label, "", "誤差の範囲", 256, 806, 70, 16});
  t.push_back({"Edit2", K::Edit, "", "-10", 328, 779, 40, 22});
  t.push_back({"r4value", K::Edit, "", "", 443, 791, 60, 22});
  t.push_back({"Button10", K::Button, "", "test", 714, 798, 44, 25});
  t.push_back({"Button17", K::Button, "", "R", 837, 767, 28, 25});
  // Absent from tabOrder, unlike the other buttons, and its click handler does nothing.
  t.push_back({"Button14", K::Button, "", "PIDCheck", 698, 107, 75, 25, ItemSet::None, false, false, false});
  return t;
}

}  // namespace

// Built on the first call and kept until the program ends, so references and pointers into it stay
// valid. Calling buildTable directly instead would add 24 more label names to the deque each time.
const std::vector<ControlSpec>& controlTable() {
  static const std::vector<ControlSpec> table = buildTable();
  return table;
}

// Walks the rows from the front and compares whole names, case included. An unknown name gives
// nullptr, which callers have to check before use.
const ControlSpec* findControl(std::string_view name) {
  for (const auto& c : controlTable())
    if (name == c.name) return &c;
  return nullptr;
}

// Lists the input controls by name, without labels, groups or Button14. The order departs from the
// table in places: ListOffsetA and ListOffsetB stand before Button16 though their rows come later.
// A new input control needs an entry here as well as a row in buildTable.
const std::vector<const char*>& tabOrder() {
  static const std::vector<const char*> order = {
      // STEP-1.
      "ListHP", "ListAtk", "ListDef", "ListSAtk", "ListSDef", "ListAgi", "ListIVNature", "Button19",
      // STEP-2 with its filter and the two offsets, then its button.
      "ListSeed", "ListType", "ListSync", "ListNatureFilter", "ListAbilityFilter", "ListGenderFilter",
      "ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVSAtkFilter", "ListIVSDefFilter",
      "ListIVAgiFilter", "ListHiddenTypeFilter", "ListHiddenValueFilter", "ListOffsetA", "ListOffsetB", "Button16",
      "ListMemo",
      // 乱数: the IV row and its arrows (→ reads the row, ← reads Edit1), the
      // ID row, then the buttons that read them, the memo and its buttons.
      "GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi", "Button15", "Edit1", "Button1", "Velmora",
      "TIDEdit", "SIDEdit", "GPID", "Button9", "z", "checkIV", "CheckMemo", "Button7", "Button4",
      // The settings of the IV-to-PID calculation.
      "NatureList", "AblityList", "GenderValue", "Check1", "Check2", "Check3", "Check5", "Check6", "Check7",
      "Check4", "Check8", "Button3",
      // The shiny search.
      "ShinyNatureFilter", "ShinyAbilityFilter", "ShinyGenderFilter", "ShinyIVHPFilter", "ShinyIVAtkFilter",
      "ShinyIVDefFilter", "ShinyIVSAtkFilter", "ShinyIVSDefFilter", "ShinyIVAgiFilter",
      "ShinyIVHiddenPowerTypeFilter", "ShinyIVHiddenPowerValueFilter", "ShinyCheck1", "ShinyCheck2", "ShinyCheck3",
      "ShinyCheck5", "ShinyCheck6", "ShinyCheck4", "ShinyCheck7", "ShinyCheck8", "Button2", "Button6", "Button5",
      "Button8",
      // The date row (r4value is read by seed生成) and the test controls.
      "Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss", "r4value", "Button11", "Button12", "Button13",
      "ListAreaChangeShake", "Edit3", "Edit2", "Button10", "Button17",
  };
  return order;
}

// Builds a fresh list for each call; None gives an empty one. The position of an item matters
// wherever a handler reads an index, and its wording wherever a handler reads the text.
std::vector<std::string> itemsOf(ItemSet set) {
  std::vector<std::string> items;
  switch (set) {
    case ItemSet::None:
      break;
    // Puts 指定無し at index 0 and falls through for the names, so nature n sits at n + 1: ようき, nature
    // 13, is item 14.
    case ItemSet::NaturesOrAny:
      items.emplace_back("指定無し");
      [[fallthrough]];
    case ItemSet::Natures:
      items.insert(items.end(), natureNames.begin(), natureNames.end());
      break;
    // The extra item goes last, at 25, so that indexes 0 to 24 remain nature numbers when
    // Button16Click passes the index to writeSyncList.
    case ItemSet::SyncNatures:
      items.assign(natureNames.begin(), natureNames.end());
      items.emplace_back("全て出力");
      break;
    // These are literals, not abilityNames, which is a writable array; a change there does not
    // reach this list.
    case ItemSet::Abilities:
      items = {"指定無し", "特性１", "特性２"};
      break;
    case ItemSet::HiddenPowerTypes:
      items.emplace_back("指定無し");
      items.insert(items.end(), hiddenPowerTypeNames.begin(), hiddenPowerTypeNames.end());
      break;
    case ItemSet::ListTypes:
      items = {"シンクロ無し", "シンクロ有り", "徘徊"};
      break;
  }
  return items;
}

}  // namespace velmora
