/*
 * Turns the form's events into calls of the window's handlers and gives those handlers typed
 * access to the field texts. The constructor sorts the handlers of the control table into two maps
 * by control name. The click and change events look a name up there and go through run, which
 * shows an error instead of letting it out. setText and setChecked use the same maps to call a
 * handler at once, so one handler can set off others.
 */
#include "mainform/tform1.h"

#include <exception>

#include "mainform/controls.h"
#include "core/text/conversions.h"
#include "core/text/strprintf.h"

namespace velmora {

TForm1::TForm1(Form& form, const Clock& clock) : form_(form), clock_(clock) {
  for (const ControlSpec& c : controlTable()) {
    // A control without a handler gets no entry, so its events are looked up in vain and dropped.
    if (!c.handler) continue;
    const bool clicks = c.kind == ControlKind::Button || c.kind == ControlKind::CheckBox;
    (clicks ? clickHandlers_ : changeHandlers_).emplace(c.name, c.handler);
  }
}

void TForm1::FormCreate() {
  fillCurrentDateTime();
  form_.acceptDroppedFiles();
  for (int k = 1; k <= 8; ++k) ivToPidSettings_.patternLabel[k] = kIvToPidPatternLabels[static_cast<std::size_t>(k)];
  setText(ctl::r4value, "0x25A");
  form_.setItemIndex(ctl::ListIVNature, 0);
  form_.setItemIndex(ctl::ListSync, 13);
}

void TForm1::run(EventHandler handler) {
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

// The handler is called directly and not through run: an error in it leaves through the caller and
// ends the outer handler too.
void TForm1::setText(std::string_view name, const std::string& text) {
  form_.setTextQuietly(name, text);
  const auto it = changeHandlers_.find(name);
  if (it != changeHandlers_.end()) (this->*(it->second))();
}

void TForm1::setChecked(std::string_view name, bool checked) {
  // Handlers that set each other's boxes to the state they already have stop here instead of
  // calling on.
  if (form_.checked(name) == checked) return;
  form_.setCheckedQuietly(name, checked);
  const auto it = clickHandlers_.find(name);
  if (it != clickHandlers_.end()) (this->*(it->second))();
}

std::int32_t TForm1::readInt(std::string_view field) const { return StrToInt(form_.text(field)); }

std::int32_t TForm1::readIntDef(std::string_view field, std::int32_t fallback) const {
  return StrToIntDef(form_.text(field), fallback);
}

// Going through the unsigned 64-bit type keeps the low bits of a negative number: -1 becomes
// 0xFFFFFFFF.
u32 TForm1::readU32(std::string_view field) const {
  return static_cast<u32>(static_cast<std::uint64_t>(StrToInt64(form_.text(field))));
}

std::array<std::int32_t, 6> TForm1::readIvFields(const ctl::IvRow& row) const {
  std::array<std::int32_t, 6> ivs{};
  for (std::size_t k = 0; k < 6; ++k) ivs[k] = readInt(row[k]);
  return ivs;
}

u32 TForm1::ivWordOf(const std::array<std::int32_t, 6>& f) {
  return ivWordFromIvs(static_cast<u32>(f[kHp]), static_cast<u32>(f[kAttack]), static_cast<u32>(f[kDefense]),
                       static_cast<u32>(f[kSpeed]), static_cast<u32>(f[kSpAttack]), static_cast<u32>(f[kSpDefense]));
}

// With SixteenBit a typed 65537 becomes 1 and -1 becomes 65535.
TForm1::TrainerIds TForm1::readTrainerIds(IdRange range) const {
  const u32 mask = range == IdRange::SixteenBit ? 0xFFFFu : 0xFFFFFFFFu;
  return {static_cast<u32>(readIntDef(ctl::TIDEdit, 1)) & mask, static_cast<u32>(readIntDef(ctl::SIDEdit, 1)) & mask};
}

}  // namespace velmora
