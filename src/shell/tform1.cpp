/*
 * Routes the form's events by control name through two maps of member functions, and supplies the
 * window operations the handlers build on. A user event enters through clicked, changed or
 * filesDropped, which turn an exception into an error box. setText and setChecked call handlers
 * directly instead, so an error in a nested handler also ends the handler that caused it. Controls
 * absent from the maps are ignored.
 */
#include "shell/tform1.h"

#include <exception>

#include "shell/conversions.h"
#include "text/strprintf.h"

namespace velmora {

TForm1::TForm1(Form& form, const Clock& clock) : form_(form), clock_(clock) {
  clickHandlers_ = {
      {"Button19", &TForm1::Button19Click}, {"Button15", &TForm1::Button15Click},
      {"Button1", &TForm1::Button1Click},   {"Button4", &TForm1::Button4Click},
      {"Button7", &TForm1::Button7Click},   {"Button11", &TForm1::Button11Click},
      {"Button12", &TForm1::Button12Click}, {"Button13", &TForm1::Button13Click},
      {"Button10", &TForm1::Button10Click}, {"Button17", &TForm1::Button17Click},
      {"Velmora", &TForm1::VelmoraClick},   {"Button9", &TForm1::Button9Click},
      {"z", &TForm1::zClick},               {"checkIV", &TForm1::checkIVClick},
      {"Button3", &TForm1::Button3Click},   {"Button16", &TForm1::Button16Click},
      {"Button2", &TForm1::Button2Click},   {"Button5", &TForm1::Button5Click},
      {"Button6", &TForm1::Button6Click},   {"Button8", &TForm1::Button8Click},
      {"Button14", &TForm1::Button14Click},
  };
  for (const char* box : {"Check1", "Check2", "Check3", "Check4", "Check5", "Check6", "Check7", "Check8"})
    clickHandlers_.emplace(box, &TForm1::CheckClick);
  changeHandlers_ = {
      {"NatureList", &TForm1::NatureListChange},
      {"AblityList", &TForm1::AblityListChange},
      {"GenderValue", &TForm1::GenderValueChange},
  };
}

void TForm1::FormCreate() {
  fillCurrentDateTime();
  form_.acceptDroppedFiles();
  // Labels are numbered from 1 to 8 like the check boxes; slot 0 is not written.
  for (int k = 1; k <= 8; ++k) ivToPidSettings_.patternLabel[k] = kIvToPidPatternLabels[k];
  setText("r4value", "0x25A");
  form_.setItemIndex("ListIVNature", 0);
  form_.setItemIndex("ListSync", 13);
}

void TForm1::run(Handler handler) {
  // Like the window's own error report: any error ends the handler and is
  // shown with a final full stop; the window goes on.
  try {
    (this->*handler)();
  } catch (const std::exception& e) {
    form_.showError(std::string(e.what()) + ".");
  }
}

void TForm1::clicked(std::string_view control) {
  const auto it = clickHandlers_.find(control);
  if (it != clickHandlers_.end()) run(it->second);
}

void TForm1::changed(std::string_view control) {
  const auto it = changeHandlers_.find(control);
  if (it != changeHandlers_.end()) run(it->second);
}

void TForm1::filesDropped(const std::vector<std::string>& paths) {
  try {
    FilesDropped(paths);
  } catch (const std::exception& e) {
    form_.showError(std::string(e.what()) + ".");
  }
}

// The text is stored before the handler runs, so a handler that reads the field back sees the new
// value. The handler runs even when the text is the same as before.
void TForm1::setText(std::string_view name, const std::string& text) {
  form_.setTextQuietly(name, text);
  const auto it = changeHandlers_.find(name);
  if (it != changeHandlers_.end()) (this->*(it->second))();
}

void TForm1::setChecked(std::string_view name, bool checked) {
  // An unchanged state must not count as a click, or setting a box to what it already is would run
  // its handler.
  if (form_.checked(name) == checked) return;
  form_.setCheckedQuietly(name, checked);
  const auto it = clickHandlers_.find(name);
  if (it != clickHandlers_.end()) (this->*(it->second))();
}

std::int32_t TForm1::readInt(std::string_view field) const { return StrToInt(form_.text(field)); }

std::int64_t TForm1::readInt64(std::string_view field) const { return StrToInt64(form_.text(field)); }

std::array<std::int32_t, 6> TForm1::readIvFields(std::string_view prefix) const {
  static const char* const suffixes[6] = {"HP", "Atk", "Def", "Agi", "SAtk", "SDef"};  // slot order
  std::array<std::int32_t, 6> ivs{};
  // With the prefix GIV this reads GIVHP, GIVAtk, GIVDef, GIVAgi, GIVSAtk and GIVSDef: speed comes
  // before the two special stats. The first field that fails to convert throws, and the later ones
  // are not read.
  for (int k = 0; k < 6; ++k) ivs[k] = readInt(std::string(prefix) + suffixes[k]);
  return ivs;
}

std::int32_t TForm1::readIntDef(std::string_view field, std::int32_t fallback) const {
  return StrToIntDef(form_.text(field), fallback);
}

}  // namespace velmora
