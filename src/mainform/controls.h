// The one table of the window's controls: name, kind, parent group, caption or
// start text, items, start state, geometry and the handler of its event. The
// Qt window builds itself from it, the in-memory form takes its start state
// from it and the window logic its dispatch, so none of them can disagree.
// A new control is one entry here and one handler in TForm1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class TForm1;
// The window logic's handler of a control's event: the click of a button or
// check box, the change of an edit field or combo box.
using EventHandler = void (TForm1::*)();

enum class ControlKind { Group, Label, Edit, Combo, CheckBox, Button, Memo };

enum class ItemSet { None, Natures, NaturesOrAny, Abilities, HiddenPowerTypes, ListTypes, SyncNatures };

struct ControlSpec {
  const char* name;
  ControlKind kind;
  const char* parent;  // the group it sits in; "" for the window itself
  const char* text;    // caption, or start text of an edit field, combo box or memo
  int x, y, width, height;  // relative to the parent
  ItemSet items = ItemSet::None;
  bool checked = false;
  bool visible = true;
  bool enabled = true;
  EventHandler handler = nullptr;
};

const std::vector<ControlSpec>& controlTable();
// nullptr for a name that is not in the table.
const ControlSpec* findControl(std::string_view name);
std::vector<std::string> itemsOf(ItemSet set);

// The order in which Tab moves through every control that takes the
// keyboard: the reading order, group by group, with the inputs of a button
// before it (リスト出力 after the two offsets it also reads).
const std::vector<const char*>& tabOrder();

inline constexpr const char* kWindowCaption = "Form1";
inline constexpr const char* kDialogCaption = "ダイアログ";
inline constexpr int kClientWidth = 650;
inline constexpr int kClientHeight = 715;
// The area the whole layout needs.
inline constexpr int kLayoutWidth = 1614;
inline constexpr int kLayoutHeight = 823;

}  // namespace velmora
