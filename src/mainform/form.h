// What the window logic may do with the window's controls. The Qt window
// implements it, and so does the in-memory form that the tests and the
// headless driver use. Controls are named as in the control table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Form {
 public:
  virtual ~Form() = default;

  // The text of an edit field or combo box, as the user left it.
  virtual std::string text(std::string_view name) const = 0;
  // Replaces the text alone. A field with a change handler runs it when its
  // text is written: the window logic's own setter adds that (TForm1::setText).
  virtual void setTextQuietly(std::string_view name, const std::string& text) = 0;

  // The selected item of a combo box, -1 when the user typed a text of their own.
  virtual int itemIndex(std::string_view name) const = 0;
  // Shows that item; runs no change handler.
  virtual void setItemIndex(std::string_view name, int index) = 0;

  virtual bool checked(std::string_view name) const = 0;
  // Sets the tick alone. The window logic's own setter adds the click that a
  // change of state brings (see TForm1::setChecked).
  virtual void setCheckedQuietly(std::string_view name, bool checked) = 0;

  virtual void appendLine(std::string_view memo, const std::string& line) = 0;
  virtual void clearMemo(std::string_view memo) = 0;
  // Selects the whole text of the memo and copies it to the clipboard.
  virtual void selectAllAndCopy(std::string_view memo) = 0;

  virtual void showMessage(const std::string& text) = 0;
  // A question with OK and Cancel; true for OK.
  virtual bool confirm(const std::string& text) = 0;
  // The error box: error icon, empty title, the message as given.
  virtual void showError(const std::string& text) = 0;

  // Shows what was written so far while a long handler is still running,
  // without taking the user's input.
  virtual void refresh() = 0;

  // Lets the window take files dropped onto it.
  virtual void acceptDroppedFiles() = 0;
};

// Where the controls' events go: the form calls these for what the user did.
class FormEvents {
 public:
  virtual ~FormEvents() = default;
  virtual void clicked(std::string_view control) = 0;  // a button, or a check box the user toggled
  virtual void changed(std::string_view control) = 0;  // the text of an edit field or combo box
  virtual void filesDropped(const std::vector<std::string>& paths) = 0;
};

}  // namespace velmora
