// The main window on Qt: every control of the table at its place, inside a
// scroll area so that the groups right of and below the first view can be
// reached by scrolling as well as by enlarging the window.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "mainform/form.h"

class QScrollArea;
class QPlainTextEdit;

namespace velmora {

class QtForm : public QWidget, public Form {
  Q_OBJECT
 public:
  explicit QtForm(QWidget* parent = nullptr);

  void setEvents(FormEvents* events) { events_ = events; }
  // The control of the table with this name, or nullptr.
  QWidget* control(std::string_view name) const;
  // The lines of a memo, for the tests.
  std::vector<std::string> memoLines(std::string_view memo);
  // Shows the lines appended so far. Appends are gathered and shown together
  // when the event that made them ends: one layout for thousands of rows.
  void flushMemos();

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
  void acceptDroppedFiles() override;
  void refresh() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  // What a control's signal runs: the user's click or change, sent to the events.
  std::function<void()> forwardClick(const std::string& name);
  std::function<void()> forwardChange(const std::string& name);
  template <class T>
  T* as(std::string_view name) const;
  QPlainTextEdit* memo(std::string_view name) const;

  void flushMemo(const std::string& name);

  QScrollArea* scroll_ = nullptr;
  std::map<std::string, QStringList, std::less<>> pendingLines_;
  bool flushScheduled_ = false;
  std::map<std::string, QWidget*, std::less<>> controls_;
  FormEvents* events_ = nullptr;
  bool acceptsDrops_ = false;
  bool busy_ = false;  // inside refresh(): a handler is still running
};

}  // namespace velmora
