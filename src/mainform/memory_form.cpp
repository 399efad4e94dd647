/*
 * Stands in for a real window by keeping each control's state in a map filled once from the
 * control table. Lookups go through state and textState, which throw NoSuchControl when the name
 * is unknown or the control is of the wrong kind. The setters change state silently, while type,
 * pick, toggle, click and drop act as the user and also notify the event receiver, if one is set.
 * Message boxes never block; they are logged and passed to a listener.
 */
#include "mainform/memory_form.h"

#include <stdexcept>

namespace velmora {

MemoryForm::MemoryForm() {
  for (const auto& entry : controlTable()) {
    State s;
    // Only a pointer is kept, so the table's entries must outlive the form.
    s.entry = &entry;
    s.checked = entry.checked;
    switch (entry.kind) {
      case ControlKind::Edit:
        s.text = entry.text;
        break;
      case ControlKind::Combo:
        s.items = itemsOf(entry.items);
        s.text = entry.text;
        // Without a match itemIndex stays -1; among equal items the last one wins.
        for (std::size_t i = 0; i < s.items.size(); ++i)
          if (s.items[i] == s.text) s.itemIndex = static_cast<int>(i);
        break;
      case ControlKind::Memo:
        // A memo starts with one line, even if its text is empty, whereas clearMemo leaves it with
        // none.
        s.lines.emplace_back(entry.text);
        break;
      default:
        s.text = entry.text;
        break;
    }
    controls_.emplace(entry.name, std::move(s));
  }
}

MemoryForm::State& MemoryForm::state(std::string_view name, ControlKind kind) {
  // The const overload does the lookup; casting const away is legal because this object is not
  // const here.
  return const_cast<State&>(static_cast<const MemoryForm*>(this)->state(name, kind));
}

const MemoryForm::State& MemoryForm::state(std::string_view name, ControlKind kind) const {
  const auto it = controls_.find(name);
  if (it == controls_.end() || it->second.entry->kind != kind)
    throw NoSuchControl("no such control: " + std::string(name));
  return it->second;
}

MemoryForm::State& MemoryForm::textState(std::string_view name) {
  return const_cast<State&>(static_cast<const MemoryForm*>(this)->textState(name));
}

const MemoryForm::State& MemoryForm::textState(std::string_view name) const {
  const auto it = controls_.find(name);
  if (it == controls_.end() ||
      (it->second.entry->kind != ControlKind::Edit && it->second.entry->kind != ControlKind::Combo))
    throw NoSuchControl("not an edit field or combo box: " + std::string(name));
  return it->second;
}

std::string MemoryForm::text(std::string_view name) const { return textState(name).text; }

void MemoryForm::setTextQuietly(std::string_view name, const std::string& text) {
  State& s = textState(name);
  s.text = text;
  if (s.entry->kind == ControlKind::Combo) {
    // Text that is not among the items is kept, with no item selected.
    s.itemIndex = -1;
    for (std::size_t i = 0; i < s.items.size(); ++i)
      if (s.items[i] == text) s.itemIndex = static_cast<int>(i);
  }
}

int MemoryForm::itemIndex(std::string_view name) const { return state(name, ControlKind::Combo).itemIndex; }

void MemoryForm::setItemIndex(std::string_view name, int index) {
  State& s = state(name, ControlKind::Combo);
  // The negative test comes first, as the cast would turn -1 into a huge index. With three items,
  // 0 to 2 select and 3 clears both selection and text.
  if (index < 0 || static_cast<std::size_t>(index) >= s.items.size()) {
    s.itemIndex = -1;
    s.text.clear();
    return;
  }
  s.itemIndex = index;
  s.text = s.items[static_cast<std::size_t>(index)];
}

std::size_t MemoryForm::itemCount(std::string_view name) const { return state(name, ControlKind::Combo).items.size(); }

bool MemoryForm::checked(std::string_view name) const { return state(name, ControlKind::CheckBox).checked; }

void MemoryForm::setCheckedQuietly(std::string_view name, bool checked) {
  state(name, ControlKind::CheckBox).checked = checked;
}

void MemoryForm::appendLine(std::string_view memo, const std::string& line) {
  state(memo, ControlKind::Memo).lines.push_back(line);
}

void MemoryForm::clearMemo(std::string_view memo) {
  State& s = state(memo, ControlKind::Memo);
  s.lines.clear();
  ++s.clears;
}

void MemoryForm::selectAllAndCopy(std::string_view memo) {
  const auto& lines = state(memo, ControlKind::Memo).lines;
  std::string all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Line breaks go between lines only: "a" and "b" give "a\nb", and an empty memo empties the
    // clipboard.
    if (i) all += '\n';
    all += lines[i];
  }
  clipboard_ = all;
}

const std::vector<std::string>& MemoryForm::memoLines(std::string_view memo) const {
  return state(memo, ControlKind::Memo).lines;
}

void MemoryForm::log(ShownBox::Kind kind, const std::string& text) {
  boxes_.push_back({kind, text});
  // The listener's reference points into boxes_, so it holds only until the next box is logged.
  if (boxListener_) boxListener_(boxes_.back());
}

void MemoryForm::showMessage(const std::string& text) { log(ShownBox::Message, text); }

bool MemoryForm::confirm(const std::string& text) {
  // The listener runs before the answer is read, so it can still set the answer to this very box.
  log(ShownBox::Confirm, text);
  return confirmAnswer_;
}

void MemoryForm::showError(const std::string& text) { log(ShownBox::Error, text); }

void MemoryForm::type(std::string_view name, const std::string& text) {
  // State changes before the event is sent, so a handler that reads the control sees the new text.
  setTextQuietly(name, text);
  if (events_) events_->changed(name);
}

void MemoryForm::pick(std::string_view name, int index) {
  setItemIndex(name, index);
  // The event is sent even when the same item is picked again, unlike in toggle.
  if (events_) events_->changed(name);
}

void MemoryForm::toggle(std::string_view name, bool checked) {
  // The parameter hides the method of the same name, hence this->. Setting the state it already
  // has sends no event.
  if (this->checked(name) == checked) return;
  setCheckedQuietly(name, checked);
  if (events_) events_->clicked(name);
}

void MemoryForm::click(std::string_view name) {
  // The name is checked first, so a wrong one throws even with no event receiver.
  const auto it = controls_.find(name);
  if (it == controls_.end() || it->second.entry->kind != ControlKind::Button)
    throw NoSuchControl("not a button: " + std::string(name));
  if (events_) events_->clicked(name);
}

void MemoryForm::drop(const std::vector<std::string>& paths) {
  if (acceptsDrops_ && events_) events_->filesDropped(paths);
}

}  // namespace velmora
