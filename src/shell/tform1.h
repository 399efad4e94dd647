// The main window's logic: its creation, the handler of every event, and the
// window operations with the side effects the handlers rely on. It reaches
// the controls only through Form, so it runs the same on the Qt window and
// on the in-memory form.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "rng/candidate_filter.h"
#include "rng/iv_to_pid.h"
#include "rng/pid_search.h"
#include "shell/clock.h"
#include "shell/form.h"

namespace velmora {

class Cp932File;

class TForm1 : public FormEvents {
 public:
  TForm1(Form& form, const Clock& clock);

  // The window's creation event: date row, drops, start texts and selections.
  void FormCreate();

  // Events from the form. Each runs its handler; an error, such as a field
  // that is not a number, ends that handler in the error box, and the window
  // goes on.
  void clicked(std::string_view control) override;
  void changed(std::string_view control) override;
  void filesDropped(const std::vector<std::string>& paths) override;

  // STEP-1.
  void Button19Click();
  // The window utilities.
  void Button15Click();
  void Button1Click();
  void Button4Click();
  void Button7Click();
  // The date row and the test buttons.
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button10Click();
  void Button17Click();
  void fillCurrentDateTime();
  void makeDateSeed();
  // The group 乱数 and its settings.
  void VelmoraClick();
  void Button9Click();
  void zClick();
  void checkIVClick();
  void NatureListChange();
  void AblityListChange();
  void GenderValueChange();
  void CheckClick();  // Check1Click to Check8Click all recalculate
  void Button3Click();
  void recomputeIvToPid();
  void checkConsistency();
  // STEP-2.
  void Button16Click();
  // The shiny and Restricted searches.
  void Button2Click();
  void Button5Click();
  void Button6Click();
  void Button8Click();
  // Record files.
  void Button14Click();
  void FilesDropped(const std::vector<std::string>& paths);

 protected:
  using Handler = void (TForm1::*)();

  // Window operations as the handlers expect them: writing a field's text
  // runs its change handler, and setting a check box to a new state runs its
  // click handler, both before the call returns.
  void setText(std::string_view name, const std::string& text);
  void setChecked(std::string_view name, bool checked);
  void addLine(std::string_view memo, const std::string& line) { form_.appendLine(memo, line); }

  // The conversions applied to a field's text.
  std::int32_t readInt(std::string_view field) const;
  std::int64_t readInt64(std::string_view field) const;
  std::int32_t readIntDef(std::string_view field, std::int32_t fallback) const;

  // The six IV fields whose names are the prefix and HP, Atk, Def, Agi, SAtk,
  // SDef, read strictly in that order, in IV-slot order.
  std::array<std::int32_t, 6> readIvFields(std::string_view prefix) const;

  // The fields of a filter group: texts, and numbers with defaults 0 for the
  // gender value and the power and 16 for each IV (low 8 bits kept).
  struct FilterFields {
    const char* nature;
    const char* ability;
    const char* gender;
    std::array<const char*, 6> ivMin;  // in IV-slot order
    const char* hiddenPowerType;
    const char* hiddenPowerMin;
  };
  void readFilterFields(strShinyFilter& filter, const FilterFields& fields) const;
  // The filters of the search group, as both searches read them.
  strShinyFilter readShinyFilter() const;
  // Creates a search's file, or says it cannot.
  bool openSearchFile(Cp932File& file, const std::string& name);
  // Header, the three opening lines, the search with its progress lines,
  // then the memo cleared for the closing line; false, with the progress
  // lines kept and a message shown, when the file did not take every row.
  bool runSearch(Cp932File& file, const std::string& resultName,
                 const std::function<void(const ProgressLine&)>& search);

  // Runs a handler as an event does: an error ends it and is shown.
  void run(Handler handler);

  Form& form_;
  const Clock& clock_;
  // The IV-to-PID settings, captured afresh by every recalculation; their
  // labels are set once at creation.
  strFilter ivToPidSettings_;
  // Off while 全部 ticks the boxes, so their clicks do not each recalculate.
  bool recalcEnabled = true;
  std::map<std::string, Handler, std::less<>> clickHandlers_;
  std::map<std::string, Handler, std::less<>> changeHandlers_;
};

}  // namespace velmora
