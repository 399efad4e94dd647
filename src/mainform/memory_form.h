// The window held in memory: every control of the table with its state, the
// memos as lines, the clipboard, and a log of the boxes that were shown. The
// tests and the headless driver run the window logic on it.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mainform/controls.h"
#include "mainform/form.h"

namespace velmora {

struct ShownBox {
  enum Kind { Message, Confirm, Error } kind;
  std::string text;
};

class MemoryForm : public Form {
 public:
  MemoryForm();

  std::string text(std::string_view name) const override;
  void setTextQuietly(std::string_view name, const std::string& text) override;
  int itemIndex(std::string_view name) const override;
  void setItemIndex(std::string_view name, int index) override;
  bool checked(std::string_view name) const override;
  void setCheckedQuietly(std::string_view name, bool checked) override;
  void appendLine(std::string_view memo, const std::string& line) override;
  void clearMemo(std::string_view memo) override;
  void selectAllAndCopy(std::string_view memo) override;
  void showMessage(const std::string& text) override;
  bool confirm(const std::string& text) override;
  void showError(const std::string& text) override;
  void acceptDroppedFiles() override { acceptsDrops_ = true; }
  void refresh() override { ++refreshes_; }
  int refreshCount() const { return refreshes_; }

  // Where what the user does goes.
  void setEvents(FormEvents* events) { events_ = events; }
  // What a user can do. Typing into a combo box selects the item whose text
  // it is, or none; picking an item shows its text. Each runs the event the
  // window would send.
  void type(std::string_view name, const std::string& text);
  void pick(std::string_view name, int index);
  void toggle(std::string_view name, bool checked);
  void click(std::string_view name);
  void drop(const std::vector<std::string>& paths);

  const std::vector<std::string>& memoLines(std::string_view memo) const;
  const std::string& clipboard() const { return clipboard_; }
  // How often the memo has been cleared.
  int clearCount(std::string_view memo) const { return state(memo, ControlKind::Memo).clears; }
  const std::vector<ShownBox>& boxes() const { return boxes_; }
  bool acceptsDrops() const { return acceptsDrops_; }
  std::size_t itemCount(std::string_view name) const;

  // How later confirmations are answered (OK by default).
  void answerConfirmations(bool ok) { confirmAnswer_ = ok; }
  // Called with each box as it is shown, after it is logged.
  void onBox(std::function<void(const ShownBox&)> listener) { boxListener_ = std::move(listener); }

 private:
  struct State {
    const ControlSpec* entry = nullptr;
    std::string text;
    int itemIndex = -1;
    std::vector<std::string> items;
    bool checked = false;
    std::vector<std::string> lines;
    int clears = 0;
  };
  State& state(std::string_view name, ControlKind kind);
  const State& state(std::string_view name, ControlKind kind) const;
  State& textState(std::string_view name);
  const State& textState(std::string_view name) const;
  void log(ShownBox::Kind kind, const std::string& text);

  std::map<std::string, State, std::less<>> controls_;
  std::string clipboard_;
  std::vector<ShownBox> boxes_;
  bool confirmAnswer_ = true;
  bool acceptsDrops_ = false;
  int refreshes_ = 0;
  std::function<void(const ShownBox&)> boxListener_;
  FormEvents* events_ = nullptr;
};

// The error for a name that is not a control of the kind asked for.
class NoSuchControl : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace velmora
