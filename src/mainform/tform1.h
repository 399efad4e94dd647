// The main window's logic: its creation, the handler of every event, and the
// window operations with the side effects the handlers rely on. It reaches
// the controls only through Form, so it runs the same on the Qt window and
// on the in-memory form.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "mainform/candidate_filter.h"
#include "mainform/iv_to_pid.h"
#include "mainform/pid_search.h"
#include "core/clock.h"
#include "core/work/parallel_search.h"
#include "mainform/control_names.h"
#include "mainform/controls.h"
#include "mainform/form.h"

namespace velmora {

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

  // What the last list or search read from its filter fields.
  const strShinyFilter& shinyFilter() const { return shinyFilter_; }
  // The threads the searches into files make their rows on (the files are
  // the same for any number); the machine's cores unless set.
  void setSearchThreads(unsigned threads) { searchThreads_ = threads < 1 ? 1 : threads; }

  // The window's event handlers, named as the window names them; the control
  // table says which control's event runs which.
  // STEP-1 and STEP-2.
  void Button19Click();
  void Button16Click();
  // The window utilities.
  void Button15Click();
  void Button1Click();
  void Button4Click();
  void Button7Click();
  // The group 乱数 and its settings.
  void VelmoraClick();
  void Button9Click();
  void zClick();
  void checkIVClick();
  void NatureListChange();
  void AblityListChange();
  void GenderValueChange();
  void CheckClick();  // Check1 to Check8 all recalculate
  void Button3Click();
  // The shiny and Restricted searches.
  void Button2Click();
  void Button5Click();
  void Button6Click();
  void Button8Click();
  // The date row and the test buttons.
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button10Click();
  void Button17Click();
  // Record files, and the hidden PIDCheck button.
  void FilesDropped(const std::vector<std::string>& paths);
  void Button14Click();

 private:
  // Window operations as the handlers expect them: writing a field's text
  // runs its change handler, and setting a check box to a new state runs its
  // click handler, both before the call returns.
  void setText(std::string_view name, const std::string& text);
  void setChecked(std::string_view name, bool checked);
  void addLine(std::string_view memo, const std::string& line) { form_.appendLine(memo, line); }
  // Runs a handler as an event does: an error ends it and is shown.
  void run(EventHandler handler);

  // The conversions applied to a field's text.
  std::int32_t readInt(std::string_view field) const;
  std::int32_t readIntDef(std::string_view field, std::int32_t fallback) const;
  // The low 32 bits of a strict 64-bit field: seeds, PIDs and IV words.
  u32 readU32(std::string_view field) const;
  // A row of six IV fields, read strictly in IV-slot order.
  std::array<std::int32_t, 6> readIvFields(const ctl::IvRow& row) const;
  // The IV word of six IV fields as read, and of a row read at once.
  static u32 ivWordOf(const std::array<std::int32_t, 6>& ivsInSlotOrder);
  u32 readIvWord(const ctl::IvRow& row) const { return ivWordOf(readIvFields(row)); }

  struct TrainerIds {
    u32 tid, sid;
  };
  // The ID fields, with default 1. The shiny search takes them modulo 65536,
  // as the games' IDs are 16-bit, so that a PID's low half never spills into
  // its high half; the chain-shiny list and the consistency check use them as
  // typed.
  enum class IdRange { AsTyped, SixteenBit };
  TrainerIds readTrainerIds(IdRange range) const;

  // The fields of a filter group into the record: texts, and numbers with
  // defaults 0 for the gender value and the power and 16 for each IV (low 8
  // bits kept). The pattern flags stay as they are.
  void readFilterFields(strShinyFilter& filter, const ctl::FilterFields& fields) const;
  // The search group's filters with its pattern boxes.
  strShinyFilter readShinyFilter() const;
  // The opening lines and progress lines of a search while its writer runs,
  // then what came of it: the closing line, or the message when the file
  // could not be made or did not take every row.
  template <class Write>
  void runSearch(const std::string& fileName, const std::string& closingLine, Write&& write);

  void fillCurrentDateTime();
  void makeDateSeed();
  void recomputeIvToPid();
  void checkConsistency();

  Form& form_;
  const Clock& clock_;
  // The IV-to-PID settings, captured afresh by every recalculation; their
  // labels are set once at creation.
  strFilter ivToPidSettings_;
  // Off while 全部 ticks the boxes, so their clicks do not each recalculate.
  bool recalcEnabled_ = true;
  // The one candidate filter record of the lists and the searches.
  strShinyFilter shinyFilter_;
  unsigned searchThreads_ = machineThreads();
  std::map<std::string, EventHandler, std::less<>> clickHandlers_;
  std::map<std::string, EventHandler, std::less<>> changeHandlers_;
};

}  // namespace velmora
