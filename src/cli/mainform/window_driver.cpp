/*
 * Drives the main window's logic without a screen. The arguments are first turned into a complete
 * list of checked actions, so bad usage ends the run before a form exists. The actions are then
 * replayed in order on an in-memory form connected to the window object, with printed values going
 * to out and message boxes to err. The exit status combines bad usage, failed output and whether
 * an error box was ever shown.
 */
#include "cli/mainform/window_driver.h"

#include <optional>

#include "cli/common/arguments.h"
#include "core/clock.h"
#include "mainform/controls.h"
#include "mainform/memory_form.h"
#include "mainform/tform1.h"

namespace velmora {

// The option list here is written by hand and must be kept in step with parse().
const char* const kWindowDriverUsage =
    "The window driver:\n"
    "       velmora-cli [--now 'YYYY-MM-DD hh:mm:ss'] [ACTION]...\n"
    "  --set NAME=TEXT      type TEXT into an edit field or combo box\n"
    "  --select NAME=INDEX  select item INDEX of a combo box\n"
    "  --tick NAME=0|1      set a check box\n"
    "  --click NAME         click a button\n"
    "  --drop FILE          drop a file; consecutive --drop options make one drop\n"
    "  --answer yes|no      how later confirmations are answered (default yes)\n"
    "  --print NAME         print a memo's lines, a field's text, or 1/0 for a check box\n"
    "Exit status: 0, 1 when an error box was shown or the output could not be written, 2 on bad usage.\n";

namespace {

// One record for all kinds. Set uses name and value, Select and Tick name and number, Click and
// Print name, Answer value, Drop files. parse() fills it by position, so the fields can't be
// reordered alone.
struct Action {
  enum Kind { Set, Select, Tick, Click, Drop, Answer, Print } kind;
  std::string name{};
  std::string value{};
  int number = 0;
  std::vector<std::string> files{};  // Drop
};

// Separate from cli::UsageError and not a std::exception; parseNow translates the one into the
// other, and driveWindow catches this one.
class UsageError {
 public:
  explicit UsageError(std::string what) : what_(std::move(what)) {}
  const std::string& what() const { return what_; }

 private:
  std::string what_;
};

// Rejects unknown names and controls of the wrong kind while parsing, which lets later code look
// up the same name without testing for null.
const ControlSpec& controlOfKind(const std::string& name, std::initializer_list<ControlKind> kinds, const char* option) {
  const ControlSpec* entry = findControl(name);
  if (!entry) throw UsageError("unknown control: " + name);
  for (ControlKind k : kinds)
    if (entry->kind == k) return *entry;
  throw UsageError(std::string(option) + " does not apply to " + name);
}

// Splits at the first equals sign, so the text may contain more: X=a=b gives X and a=b. An empty
// value is allowed, an empty name isn't.
std::pair<std::string, std::string> splitAssignment(const std::string& text, const char* option) {
  const auto eq = text.find('=');
  if (eq == std::string::npos || eq == 0) throw UsageError(std::string(option) + " takes NAME=VALUE");
  return {text.substr(0, eq), text.substr(eq + 1)};
}

int parseWholeNumber(const std::string& text, const char* option) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && text[0] == '-') negative = true, i = 1;
  // Catches the empty text and a lone minus sign, and limits the number to six digits, so the sum
  // below can't overflow an int.
  if (i == text.size() || text.size() - i > 6) throw UsageError(std::string(option) + " takes a whole number");
  int value = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') throw UsageError(std::string(option) + " takes a whole number");
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

DateTime parseNow(const std::string& text) {
  const auto blank = text.find(' ');
  try {
    // Thrown only to reach the handler below, so a missing blank and an unreadable date or time
    // give the same message.
    if (blank == std::string::npos) throw cli::UsageError("");
    const cli::Date d = cli::readDate(text.substr(0, blank), "--now");
    const cli::TimeOfDay t = cli::readTime(text.substr(blank + 1), "--now");
    return {d.year, d.month, d.day, t.hour, t.minute, t.second};
  } catch (const cli::UsageError&) {
    throw UsageError("--now takes 'YYYY-MM-DD hh:mm:ss': " + text);
  }
}

// Keeps each box on one line of err: a line feed becomes a backslash and n, and carriage returns
// are dropped, so a CR LF pair gives one mark.
std::string escapeLineBreaks(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c != '\r') out += c;
  }
  return out;
}

struct Parsed {
  std::optional<DateTime> now;
  std::vector<Action> actions;
};

Parsed parse(const std::vector<std::string>& args) {
  Parsed p;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // Each option takes a value, so this is tested before the option's name. The next argument is
    // taken as it stands, even if it begins with dashes.
    if (i + 1 >= args.size()) throw UsageError(option + ": missing value");
    const std::string& value = args[++i];
    if (option == "--now") {
      // The clock is chosen once, before the first action runs, so a later --now could not take
      // effect where it stands.
      if (!p.actions.empty()) throw UsageError("--now comes before the actions");
      p.now = parseNow(value);
    } else if (option == "--set") {
      auto [name, text] = splitAssignment(value, "--set");
      controlOfKind(name, {ControlKind::Edit, ControlKind::Combo}, "--set");
      p.actions.push_back({Action::Set, name, text});
    } else if (option == "--select") {
      auto [name, index] = splitAssignment(value, "--select");
      controlOfKind(name, {ControlKind::Combo}, "--select");
      const int n = parseWholeNumber(index, "--select");
      // With three items, index 2 passes (3 > 3 is false) and 3 is refused (4 > 3). -1 gives 0 and
      // passes, meaning no selection. Testing n < -1 first keeps the cast from seeing a negative
      // number.
      if (n < -1 || static_cast<std::size_t>(n + 1) > itemsOf(findControl(name)->items).size())
        throw UsageError(name + " has no item " + index);
      p.actions.push_back({Action::Select, name, "", n});
    } else if (option == "--tick") {
      auto [name, state] = splitAssignment(value, "--tick");
      controlOfKind(name, {ControlKind::CheckBox}, "--tick");
      if (state != "0" && state != "1") throw UsageError("--tick takes 0 or 1");
      p.actions.push_back({Action::Tick, name, "", state == "1"});
    } else if (option == "--click") {
      const ControlSpec& entry = controlOfKind(value, {ControlKind::Button}, "--click");
      if (!entry.visible && !entry.enabled) throw UsageError(value + " is hidden and disabled");
      p.actions.push_back({Action::Click, value});
    } else if (option == "--drop") {
      // Joins a file to the drop just before it. Any other action between two --drop options
      // separates them into two drops.
      if (!p.actions.empty() && p.actions.back().kind == Action::Drop) p.actions.back().files.push_back(value);
      else p.actions.push_back({Action::Drop, "", "", 0, {value}});
    } else if (option == "--answer") {
      if (value != "yes" && value != "no") throw UsageError("--answer takes yes or no");
      p.actions.push_back({Action::Answer, "", value});
    } else if (option == "--print") {
      controlOfKind(value, {ControlKind::Memo, ControlKind::Edit, ControlKind::Combo, ControlKind::CheckBox}, "--print");
      p.actions.push_back({Action::Print, value});
    } else {
      throw UsageError("unknown option: " + option);
    }
  }
  return p;
}

// Relies on parse() having checked the name. The default branch serves edit fields and combo
// boxes.
void print(const MemoryForm& form, const std::string& name, std::ostream& out) {
  switch (findControl(name)->kind) {
    case ControlKind::Memo:
      for (const auto& line : form.memoLines(name)) out << line << '\n';
      break;
    case ControlKind::CheckBox:
      out << (form.checked(name) ? "1" : "0") << '\n';
      break;
    default:
      out << form.text(name) << '\n';
      break;
  }
}

}  // namespace

int driveWindow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::function<bool()>& outputWritten, const char* shortUsage) {
  Parsed parsed;
  try {
    parsed = parse(args);
  } catch (const UsageError& e) {
    err << "velmora-cli: " << e.what() << '\n' << shortUsage;
    return 2;
  }

  SystemClock systemClock;
  FixedClock fixedClock(parsed.now.value_or(DateTime{}));
  // The cast gives both branches a common type. The clocks are locals declared before the window,
  // so they outlive it.
  const Clock& clock = parsed.now ? static_cast<const Clock&>(fixedClock) : systemClock;

  MemoryForm form;
  TForm1 window(form, clock);
  form.setEvents(&window);
  bool errorShown = false;
  // Set before FormCreate runs, so boxes shown during start-up are reported too.
  form.onBox([&](const ShownBox& box) {
    // Indexed by the box's kind, so the order must match that of ShownBox's kinds.
    static const char* const tags[] = {"[message] ", "[confirm] ", "[error] "};
    err << tags[box.kind] << escapeLineBreaks(box.text) << '\n';
    // Stays set: later actions still run, but the final status remains 1.
    if (box.kind == ShownBox::Error) errorShown = true;
  });
  window.FormCreate();

  for (const Action& a : parsed.actions) {
    switch (a.kind) {
      case Action::Set: form.type(a.name, a.value); break;
      case Action::Select: form.pick(a.name, a.number); break;
      case Action::Tick: form.toggle(a.name, a.number != 0); break;
      case Action::Click: form.click(a.name); break;
      case Action::Drop: form.drop(a.files); break;
      case Action::Answer: form.answerConfirmations(a.value == "yes"); break;
      case Action::Print: print(form, a.name, out); break;
    }
    // Asked after each action, so a failed output stops the run there and the remaining actions
    // are skipped.
    if (!outputWritten()) return 1;
  }
  return errorShown ? 1 : 0;
}

}  // namespace velmora
