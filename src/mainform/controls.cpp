/*
 * Describes the window as data: which controls it has, where they sit, what they start with and
 * which handler they call. Small builders each fill one ControlSpec, buildTable appends them group
 * by group, and the finished table is built on first use and then shared by every lookup. The tab
 * order and the drop-down texts are kept apart from it, tied to the table only by control name and
 * by ItemSet. Names and start texts are plain strings, so a spelling changed here has to change
 * wherever it is looked up.
 */
#include "mainform/controls.h"

#include <deque>

#include "mainform/candidate_filter.h"
#include "core/traits.h"
#include "mainform/tform1.h"

namespace velmora {
namespace {

using K = ControlKind;

// One builder per kind of control: the name, the group it sits in ("" for
// the window), its caption or start text, its box, and what else its kind has.
struct Box {
  // x and y count from the parent, not from the window: GroupBox10 stands at x 679, and its first
  // label at x 8 inside it.
  int x, y, width, height;
};

// The base of the other builders. The braces fill ControlSpec's leading members by position, so
// their order here has to follow the struct. Members not named here keep the struct's defaults,
// and a null handler means that the control calls nothing.
ControlSpec control(const char* name, ControlKind kind, const char* parent, const char* text, Box b,
                    EventHandler handler = nullptr) {
  ControlSpec c{name, kind, parent, text, b.x, b.y, b.width, b.height};
  c.handler = handler;
  return c;
}
ControlSpec group(const char* name, const char* parent, const char* caption, Box b) {
  return control(name, K::Group, parent, caption, b);
}
ControlSpec label(const char* name, const char* parent, const char* caption, Box b) {
  return control(name, K::Label, parent, caption, b);
}
ControlSpec edit(const char* name, const char* parent, const char* text, Box b, EventHandler onChange = nullptr) {
  return control(name, K::Edit, parent, text, b, onChange);
}
// Only the ItemSet is stored; itemsOf turns it into texts. The start text is given separately, so
// it has to be spelled as one of that set's items to agree with the list.
ControlSpec combo(const char* name, const char* parent, const char* text, Box b, ItemSet items,
                  EventHandler onChange = nullptr) {
  ControlSpec c = control(name, K::Combo, parent, text, b, onChange);
  c.items = items;
  return c;
}
ControlSpec check(const char* name, const char* parent, const char* caption, Box b, bool ticked,
                  EventHandler onClick = nullptr) {
  ControlSpec c = control(name, K::CheckBox, parent, caption, b, onClick);
  c.checked = ticked;
  return c;
}
ControlSpec button(const char* name, const char* parent, const char* caption, Box b, EventHandler onClick) {
  return control(name, K::Button, parent, caption, b, onClick);
}
ControlSpec memo(const char* name, const char* parent, const char* text, Box b) {
  return control(name, K::Memo, parent, text, b);
}
// Takes the spec by value and returns the changed copy, so it can wrap any builder's result, and
// hidden and disabled can be nested, as for Button14.
ControlSpec hidden(ControlSpec c) {
  c.visible = false;
  return c;
}
ControlSpec disabled(ControlSpec c) {
  c.enabled = false;
  return c;
}

// A row of six IV labels over six fields, in the display order HP, 攻撃, 防御,
// 特攻, 特防, 素早 (the Speed field, whose name ends in Agi, comes last).
void ivRow(std::vector<ControlSpec>& t, const char* parent, const char* const names[6], const char* labelPrefix,
           int x, int labelY, int fieldY, int stride, int width, const char* startText) {
  // The specs hold bare c_str() pointers, so the strings must neither move nor die. A deque's
  // push_back leaves existing elements where they are, while a growing vector would move them and
  // leave the pointers to short strings dangling. Being static, it lasts as long as the table
  // does.
  static std::deque<std::string> labelNames;  // keeps the generated names alive, in place
  for (int k = 0; k < 6; ++k) {
    labelNames.push_back(std::string(labelPrefix) + names[k]);
  }
  // Earlier rows stay in the deque, so this row's names are its last six: on the second call the
  // size is 12 and first is 6.
  const std::size_t first = labelNames.size() - 6;
  // Labels and fields share one x, a stride apart. For STEP-1, with x 58 and stride 48, they stand
  // at 58, 106, 154, 202, 250 and 298. The captions come from kDisplayLabels by position, so names
  // has to be in display order too, or a field would stand under the wrong caption.
  for (int k = 0; k < 6; ++k) {
    t.push_back(label(labelNames[first + k].c_str(), parent, kDisplayLabels[static_cast<std::size_t>(k)],
                      {x + k * stride, labelY, width, 16}));
    t.push_back(edit(names[k], parent, startText, {x + k * stride, fieldY, width, 22}));
  }
}

// Each group is appended before the controls that name it as parent, so a reader going from front
// to back has met the parent already. Keep that order when adding controls.
std::vector<ControlSpec> buildTable() {
  std::vector<ControlSpec> t;
  t.reserve(200);

  // STEP-1.
  t.push_back(group("GroupBox6", "", "STEP-1 捕まえたポケモンの個体値をもとに現在の乱数シードを特定する", {28, 20, 582, 78}));
  t.push_back(label("LabelListIvs", "GroupBox6", "個体値", {10, 46, 44, 16}));
  // Display order, with Agi last. ctl::ListIvs names the same fields in IV-slot order, with Agi
  // fourth, so the two arrays can't stand in for each other.
  static const char* const step1[6] = {"ListHP", "ListAtk", "ListDef", "ListSAtk", "ListSDef", "ListAgi"};
  ivRow(t, "GroupBox6", step1, "Label", 58, 24, 42, 48, 40, "0");
  t.push_back(combo("ListIVNature", "GroupBox6", "がんばりや", {354, 42, 110, 22}, ItemSet::Natures));
  t.push_back(button("Button19", "GroupBox6", "計算", {480, 40, 84, 26}, &TForm1::Button19Click));

  // STEP-2.
  t.push_back(group("GroupBox7", "", "STEP-2 特定した乱数から以降出現する可能性のある個体値リストを出力する", {28, 104, 582, 342}));
  t.push_back(label("LabelListSeed", "GroupBox7", "シード", {12, 28, 44, 16}));
  t.push_back(edit("ListSeed", "GroupBox7", "0", {58, 24, 150, 22}));
  t.push_back(label("LabelListType", "GroupBox7", "タイプ", {222, 28, 44, 16}));
  t.push_back(combo("ListType", "GroupBox7", "シンクロ有り", {266, 24, 112, 22}, ItemSet::ListTypes));
  t.push_back(label("LabelListSync", "GroupBox7", "シンクロ", {390, 28, 52, 16}));
  // SyncNatures offers one entry beyond the natures, 全て出力, and has no 指定無し, unlike the nature
  // filter below.
  t.push_back(combo("ListSync", "GroupBox7", "ようき", {444, 24, 120, 22}, ItemSet::SyncNatures));
  t.push_back(group("GroupBox8", "GroupBox7", "フィルタ", {10, 58, 562, 176}));
  t.push_back(label("LabelListNature", "GroupBox8", "性格", {10, 28, 32, 16}));
  // Starts on a nature and not on 指定無し, so the filter is already narrowed before the user touches
  // it.
  t.push_back(combo("ListNatureFilter", "GroupBox8", "ようき", {44, 24, 112, 22}, ItemSet::NaturesOrAny));
  t.push_back(label("LabelListAbility", "GroupBox8", "特性", {170, 28, 32, 16}));
  t.push_back(combo("ListAbilityFilter", "GroupBox8", "指定無し", {204, 24, 96, 22}, ItemSet::Abilities));
  t.push_back(label("LabelListGender", "GroupBox8", "性別値", {314, 28, 46, 16}));
  // This bound is 以下, an upper limit, so its open start value is 255, the most an eight-bit limit
  // can hold. The gender fields of the two PID searches are lower limits (以上) and start open at 0.
  t.push_back(edit("ListGenderFilter", "GroupBox8", "255", {362, 24, 50, 22}));
  t.push_back(label("LabelListGenderBound", "GroupBox8", "以下", {416, 28, 32, 16}));
  t.push_back(group("GroupBox9", "GroupBox8", "個体値", {10, 56, 420, 70}));
  static const char* const listFilters[6] = {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter",
                                             "ListIVSAtkFilter", "ListIVSDefFilter", "ListIVAgiFilter"};
  ivRow(t, "GroupBox9", listFilters, "Label", 10, 22, 40, 56, 44, "0");
  t.push_back(label("LabelListIvBound", "GroupBox9", "以上", {346, 44, 32, 16}));
  t.push_back(label("LabelListHidden", "GroupBox8", "めざめるパワー", {10, 142, 100, 16}));
  t.push_back(combo("ListHiddenTypeFilter", "GroupBox8", "指定無し", {112, 138, 104, 22}, ItemSet::HiddenPowerTypes));
  t.push_back(edit("ListHiddenValueFilter", "GroupBox8", "0", {224, 138, 44, 22}));
  t.push_back(label("LabelListHiddenBound", "GroupBox8", "以上", {272, 142, 32, 16}));
  t.push_back(button("Button16", "GroupBox7", "リスト出力", {440, 290, 124, 32}, &TForm1::Button16Click));

  // The two frame offsets, drawn over the lower part of STEP-2.
  t.push_back(group("GroupBox11", "", "回数の微調整", {47, 342, 302, 90}));
  // GroupBox11 is a child of the window although it lies within GroupBox7's area: it covers y 342
  // to 432, and GroupBox7 y 104 to 446. Its box is therefore in window coordinates, while the
  // controls here count from GroupBox11.
  t.push_back(label("LabelOffsetA", "GroupBox11", "個体値生成後～戦闘開始まで", {12, 28, 176, 16}));
  t.push_back(edit("ListOffsetA", "GroupBox11", "1", {192, 24, 96, 22}));
  t.push_back(label("LabelOffsetB", "GroupBox11", "出現判定がかかったとき", {12, 60, 176, 16}));
  t.push_back(edit("ListOffsetB", "GroupBox11", "0", {192, 56, 96, 22}));

  t.push_back(memo("ListMemo", "", "ListMemo", {28, 452, 582, 237}));

  // The group 乱数, right of the first view.
  t.push_back(group("GroupBox10", "", "乱数", {679, 8, 632, 710}));
  t.push_back(label("LabelGIvs", "GroupBox10", "個体値", {8, 40, 44, 16}));
  static const char* const giv[6] = {"GIVHP", "GIVAtk", "GIVDef", "GIVSAtk", "GIVSDef", "GIVAgi"};
  // The row starts at 31, the highest value an IV can have.
  ivRow(t, "GroupBox10", giv, "Label", 54, 18, 36, 42, 36, "31");
  t.push_back(button("Button15", "GroupBox10", "→", {310, 14, 32, 22}, &TForm1::Button15Click));
  t.push_back(button("Button1", "GroupBox10", "←", {310, 40, 32, 22}, &TForm1::Button1Click));
  // 0x3FFFFFFF is thirty one-bits, which is six IVs of 31 at five bits each, so this word and the
  // row beside it start out in agreement.
  t.push_back(edit("Edit1", "GroupBox10", "0x3FFFFFFF", {348, 27, 104, 22}));
  t.push_back(button("Velmora", "GroupBox10", "個体値から性格値を逆算", {462, 12, 162, 26}, &TForm1::VelmoraClick));
  t.push_back(button("Button9", "GroupBox10", "性格値から個体値を逆算", {462, 40, 162, 26}, &TForm1::Button9Click));
  t.push_back(label("LabelTID", "GroupBox10", "ID", {8, 76, 20, 16}));
  t.push_back(edit("TIDEdit", "GroupBox10", "34132", {30, 72, 64, 22}));
  t.push_back(label("LabelSID", "GroupBox10", "裏ID", {100, 76, 30, 16}));
  t.push_back(edit("SIDEdit", "GroupBox10", "20589", {132, 72, 64, 22}));
  // Hidden but still in the table, so findControl returns it like any other label.
  t.push_back(hidden(label("LabelGPID", "GroupBox10", "性格値", {204, 58, 60, 16})));
  t.push_back(edit("GPID", "GroupBox10", "2034429810", {204, 72, 98, 22}));
  t.push_back(button("z", "GroupBox10", "個体値とIDからポケトレ産色違い性格値を逆算", {310, 70, 314, 24}, &TForm1::zClick));
  t.push_back(button("checkIV", "GroupBox10", "個体値と性格値の整合性チェック（未完成）", {310, 96, 314, 24}, &TForm1::checkIVClick));
  t.push_back(memo("CheckMemo", "GroupBox10", "計算間違いがあるかも", {8, 124, 597, 550}));
  t.push_back(button("Button7", "GroupBox10", "テキストをクリア", {394, 677, 104, 21}, &TForm1::Button7Click));
  // Also a child of the window, drawn over GroupBox10. Taking off the group's corner (679, 8) puts
  // it at (512, 677), level with Button7, which ends at x 498. If GroupBox10 moves, this box has
  // to be moved by hand.
  t.push_back(button("Button4", "", "クリップボードにコピー", {1191, 685, 104, 21}, &TForm1::Button4Click));

  // Settings of the IV-to-PID calculation.
  t.push_back(group("GroupBox2", "", "個体値から性格値を逆算の設定", {1317, 8, 293, 298}));
  t.push_back(label("LabelNature", "GroupBox2", "性格", {10, 28, 36, 16}));
  // The fields of this group carry change handlers, in keeping with the note in Label6 that
  // changing an item recalculates. Their counterparts in the shiny search carry none.
  t.push_back(combo("NatureList", "GroupBox2", "指定無し", {50, 24, 124, 22}, ItemSet::NaturesOrAny, &TForm1::NatureListChange));
  t.push_back(label("LabelAbility", "GroupBox2", "特性", {10, 56, 36, 16}));
  t.push_back(combo("AblityList", "GroupBox2", "指定無し", {50, 52, 124, 22}, ItemSet::Abilities, &TForm1::AblityListChange));
  t.push_back(label("LabelGender", "GroupBox2", "性別値", {10, 84, 46, 16}));
  t.push_back(edit("GenderValue", "GroupBox2", "0", {58, 80, 52, 22}, &TForm1::GenderValueChange));
  t.push_back(label("LabelGenderBound", "GroupBox2", "以上", {114, 84, 32, 16}));
  t.push_back(group("GroupBox1", "GroupBox2", "パターン", {8, 108, 277, 166}));
  // Top to bottom: 1, 2, 3, 5, 6, 7, 4, 8.
  t.push_back(check("Check1", "GroupBox1", "Normal D/P or GBA", {10, 20, 186, 18}, true, &TForm1::CheckClick));
  // A box is tied to its pattern by the number in its name, not by its place: ctl::Checks is
  // indexed by pattern number, while the rows, 18 apart, run in another order. All eight share
  // CheckClick, and the first three start ticked.
  t.push_back(check("Check2", "GroupBox1", "Non-Event D/P or GBA", {10, 38, 186, 18}, true, &TForm1::CheckClick));
  t.push_back(check("Check3", "GroupBox1", "Normal GBA", {10, 56, 186, 18}, true, &TForm1::CheckClick));
  t.push_back(check("Check5", "GroupBox1", "Rare GBA", {10, 74, 186, 18}, false, &TForm1::CheckClick));
  t.push_back(check("Check6", "GroupBox1", "Ultra Rare GBA", {10, 92, 186, 18}, false, &TForm1::CheckClick));
  t.push_back(check("Check7", "GroupBox1", "Uncommon GBA Event", {10, 110, 186, 18}, false, &TForm1::CheckClick));
  t.push_back(check("Check4", "GroupBox1", "Rare GBA Event", {10, 128, 186, 18}, false, &TForm1::CheckClick));
  t.push_back(check("Check8", "GroupBox1", "Ultra Rare GBA Event", {10, 146, 186, 18}, false, &TForm1::CheckClick));
  t.push_back(button("Button3", "GroupBox1", "全部", {204, 114, 62, 44}, &TForm1::Button3Click));
  t.push_back(label("Label6", "GroupBox2", "項目を変えると再計算されます", {10, 278, 270, 16}));

  // The shiny PID search.
  t.push_back(group("GroupBox3", "", "IDから色違い性格値と正規の個体値候補を逆算", {1317, 314, 297, 405}));
  t.push_back(label("LabelShinyNature", "GroupBox3", "性格", {10, 28, 36, 16}));
  t.push_back(combo("ShinyNatureFilter", "GroupBox3", "ようき", {50, 24, 124, 22}, ItemSet::NaturesOrAny));
  t.push_back(label("LabelShinyAbility", "GroupBox3", "特性", {10, 56, 36, 16}));
  t.push_back(combo("ShinyAbilityFilter", "GroupBox3", "指定無し", {50, 52, 124, 22}, ItemSet::Abilities));
  t.push_back(label("LabelShinyGender", "GroupBox3", "性別値", {10, 84, 46, 16}));
  t.push_back(edit("ShinyGenderFilter", "GroupBox3", "0", {58, 80, 52, 22}));
  t.push_back(label("LabelShinyGenderBound", "GroupBox3", "以上", {114, 84, 32, 16}));
  t.push_back(group("GroupBox4", "GroupBox3", "個体値", {8, 108, 281, 66}));
  static const char* const shiny[6] = {"ShinyIVHPFilter", "ShinyIVAtkFilter", "ShinyIVDefFilter",
                                       "ShinyIVSAtkFilter", "ShinyIVSDefFilter", "ShinyIVAgiFilter"};
  // These minimums start at 16, not 0, so the search begins with a demand on every IV.
  ivRow(t, "GroupBox4", shiny, "Label", 8, 20, 38, 42, 36, "16");
  t.push_back(label("LabelShinyIvBound", "GroupBox4", "以上", {254, 42, 24, 16}));
  t.push_back(label("LabelShinyHidden", "GroupBox3", "めざめるパワー", {10, 186, 96, 16}));
  t.push_back(combo("ShinyIVHiddenPowerTypeFilter", "GroupBox3", "指定無し", {108, 182, 96, 22}, ItemSet::HiddenPowerTypes));
  t.push_back(edit("ShinyIVHiddenPowerValueFilter", "GroupBox3", "0", {210, 182, 40, 22}));
  t.push_back(label("LabelShinyHiddenBound", "GroupBox3", "以上", {254, 186, 30, 16}));
  t.push_back(group("GroupBox5", "GroupBox3", "パターン", {8, 210, 281, 110}));
  // Left column 1, 2, 3, 5; right column 6, 4, 7, 8.
  t.push_back(check("ShinyCheck1", "GroupBox5", "Normal D/P or GBA", {4, 16, 137, 18}, true));
  // No handler is passed for these boxes, so a tick by itself starts nothing, unlike one in
  // GroupBox1.
  t.push_back(check("ShinyCheck2", "GroupBox5", "Non-Event D/P or GBA", {4, 34, 137, 18}, true));
  t.push_back(check("ShinyCheck3", "GroupBox5", "Normal GBA", {4, 52, 137, 18}, true));
  t.push_back(check("ShinyCheck5", "GroupBox5", "Rare GBA", {4, 70, 137, 18}, false));
  t.push_back(check("ShinyCheck6", "GroupBox5", "Ultra Rare GBA", {142, 16, 137, 18}, false));
  t.push_back(check("ShinyCheck4", "GroupBox5", "Rare GBA Event", {142, 34, 137, 18}, false));
  t.push_back(check("ShinyCheck7", "GroupBox5", "Uncommon GBA Event", {142, 52, 137, 18}, false));
  t.push_back(check("ShinyCheck8", "GroupBox5", "Ultra Rare GBA Event", {142, 70, 137, 18}, false));
  t.push_back(button("Button2", "GroupBox5", "全部", {8, 88, 64, 20}, &TForm1::Button2Click));
  t.push_back(label("sefEF", "GroupBox3", "左上の箱にIDを入力してください", {10, 330, 200, 16}));
  t.push_back(button("Button6", "GroupBox3", "注意！", {218, 326, 70, 22}, &TForm1::Button6Click));
  t.push_back(button("Button5", "GroupBox3", "計算開始（かなり時間がかかります）", {8, 350, 281, 24}, &TForm1::Button5Click));
  t.push_back(button("Button8", "GroupBox3", "Restrictedの性格値を検索（上の設定を流用します）", {8, 376, 281, 24}, &TForm1::Button8Click));

  // The date row and the test controls, below the first view.
  static const char* const dateFields[6] = {"Edityy", "Editmm", "Editdd", "Edithh", "Editnn", "Editss"};
  // Multiplying before dividing spreads the rounding: the steps are 0, 62, 125, 188, 251 and 314,
  // giving x 47, 109, 172, 235, 298 and 361. With 314 / 5 taken first, the last field would stop
  // at 357. The year field is 8 wider than the rest and ends at 103, short of the next one.
  for (int k = 0; k < 6; ++k)
    t.push_back(edit(dateFields[k], "", "", {47 + k * 314 / 5, 749, k == 0 ? 56 : 48, 22}));  // x 47 to 361
  t.push_back(button("Button11", "", "seed生成", {495, 747, 75, 25}, &TForm1::Button11Click));
  t.push_back(button("Button12", "", "現在の日付", {575, 747, 84, 25}, &TForm1::Button12Click));
  t.push_back(button("Button13", "", "test3", {665, 749, 44, 25}, &TForm1::Button13Click));
  t.push_back(edit("ListAreaChangeShake", "", "0xED4", {79, 776, 58, 22}));
  t.push_back(label("LabelEdit3", "", "セーブ読み込み直後の乱数消費回数", {8, 803, 196, 16}));
  t.push_back(edit("Edit3", "", "0", {209, 782, 40, 22}));
  t.push_back(label("LabelEdit2", "", "誤差の範囲", {256, 806, 70, 16}));
  t.push_back(edit("Edit2", "", "-10", {328, 779, 40, 22}));
  t.push_back(edit("r4value", "", "", {443, 791, 60, 22}));
  t.push_back(button("Button10", "", "test", {714, 798, 44, 25}, &TForm1::Button10Click));
  t.push_back(button("Button17", "", "R", {837, 767, 28, 25}, &TForm1::Button17Click));
  // Neither shown nor enabled, and for that reason the one button that tabOrder leaves out.
  t.push_back(hidden(disabled(button("Button14", "", "PIDCheck", {698, 107, 75, 25}, &TForm1::Button14Click))));
  return t;
}

}  // namespace

// The local static is built once, on the first call, and never changed afterwards, so the
// reference and the pointers that findControl hands out stay valid while the program runs.
const std::vector<ControlSpec>& controlTable() {
  static const std::vector<ControlSpec> table = buildTable();
  return table;
}

// Compares the text, not the pointers, and exactly, case included. A name that isn't in the table
// gives nullptr, so a caller has to check before using the result.
const ControlSpec* findControl(std::string_view name) {
  for (const auto& c : controlTable())
    if (name == c.name) return &c;
  return nullptr;
}

// Covers the table's controls except labels, groups and Button14. It differs from table order
// where the eye moves differently: Edit1 comes between the two arrow buttons, and the check boxes
// follow their places on screen, not their numbers. A control added to buildTable has to be added
// here as well to get a place.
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

// Returns a fresh list on each call. The texts come from the same name tables in which
// CandidateFilter looks up the chosen text, and that comparison is exact, so entries must not be
// reworded here alone.
std::vector<std::string> itemsOf(ItemSet set) {
  std::vector<std::string> items;
  // Generic, so that it accepts any of the name tables whatever their type or length, as long as
  // they iterate over C strings.
  const auto add = [&](const auto& names) {
    for (const char* name : names) items.emplace_back(name);
  };
  switch (set) {
    case ItemSet::None:
      break;
    // 指定無し goes first, which shifts the natures by one: list item 1 is nature 0. A list position
    // is therefore not a nature index here, while it is for Natures.
    case ItemSet::NaturesOrAny:
      items.emplace_back(kAny);
      add(natureNames);
      break;
    case ItemSet::Natures:
      add(natureNames);
      break;
    // The extra entry goes last so that the natures keep their own indices as list positions.
    case ItemSet::SyncNatures:
      add(natureNames);
      items.emplace_back("全て出力");
      break;
    case ItemSet::Abilities:
      items.emplace_back(kAny);
      add(abilityNames);
      break;
    case ItemSet::HiddenPowerTypes:
      items.emplace_back(kAny);
      add(hiddenPowerTypeNames);
      break;
    // These texts belong to no shared table; the second is spelled the same as ListType's start
    // text in buildTable.
    case ItemSet::ListTypes:
      items = {"シンクロ無し", "シンクロ有り", "徘徊"};
      break;
  }
  // The switch has no default, so None and any value without a case end here with an empty list.
  return items;
}

}  // namespace velmora
