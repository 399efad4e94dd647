/*
 * Wraps CLI11 so that a subcommand is registered, parsed, checked and run in one way with fixed
 * exit statuses. Program::add creates the entry, the caller attaches options and setRun stores the
 * work; Program::run then parses, refuses leftovers, runs the work and checks the output. During a
 * long search ProgressLine's callback joins the two sides: it sends out waiting rows, and turns a
 * failed write or Ctrl-C into the cancel flag that the search is given.
 */
#include "cli/common/command_line.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "cli/common/arguments.h"
#include "cli/common/option_readers.h"
#include "core/text/strprintf.h"
#include "core/work/parallel_search.h"

namespace velmora::cli {
namespace {

// "velmora-cli NAME SEED --game GAME [--advances MIN-MAX] [--masuda]": the
// subcommand's options as it defines them, required ones bare, wrapped
// under the first.
std::string synopsis(const CLI::App* app) {
  const std::string head = "velmora-cli " + app->get_name();
  const std::string indent(head.size() + 1, ' ');
  // out collects the whole synopsis, while line holds just the current row, so that its width can
  // be measured.
  std::string out = head, line = head;
  for (const CLI::Option* o : app->get_options()) {
    if (o == app->get_help_ptr()) continue;
    std::string part = o->get_positional() ? o->get_name(true) : o->get_name();
    // An option that takes no value, such as a flag, is shown without a type.
    if (!o->get_positional() && o->get_expected_max() > 0 && !o->get_type_name().empty()) part += ' ' + o->get_type_name();
    if (!o->get_required()) part = '[' + part + ']';
    // The 1 is the space before the part: a row of 95 characters and a part of 5 make 101, so the
    // part moves to the next row.
    if (line.size() + 1 + part.size() > 100) {
      out += '\n' + indent + part;
      line = indent + part;
    } else {
      out += ' ' + part;
      line += ' ' + part;
    }
  }
  return out + '\n';
}

// A subcommand's help begins with its synopsis and its description; the
// program's help lists the subcommands by their one-line summaries.
class HelpFormatter : public CLI::Formatter {
 public:
  // The map is shared with Program, which fills it after this formatter is set; descriptions added
  // later are therefore found when help is printed.
  explicit HelpFormatter(std::shared_ptr<const std::map<std::string, std::string>> usages)
      : usages_(std::move(usages)) {
    column_width(24);
  }
  std::string make_description(const CLI::App* app) const override {
    if (!app->get_parent()) return CLI::Formatter::make_description(app);
    const auto it = usages_->find(app->get_name());
    return synopsis(app) + (it == usages_->end() ? std::string() : it->second + "\n");
  }
  std::string make_usage(const CLI::App* app, std::string name) const override {
    if (!app->get_parent()) return CLI::Formatter::make_usage(app, std::move(name));
    // Empty because make_description has already put the synopsis at the top.
    return {};
  }

 private:
  std::shared_ptr<const std::map<std::string, std::string>> usages_;
};

}  // namespace

ProgressLine::ProgressLine(const Io& io, std::string name, CsvOut* rows) : io_(io), name_(std::move(name)) {
  // control_ points at this object's own flag and its callback captures this, so copies handed out
  // by control() must not be used after the ProgressLine is gone.
  control_.cancel = &stop_;
  if (!io_.progressLine && !rows) return;
  // Held by shared pointer because copying a SearchControl copies the callback, and the copies
  // must share one time of last drawing. Starting from now keeps the line away for the first half
  // second unless the work completes.
  auto last = std::make_shared<std::chrono::steady_clock::time_point>(std::chrono::steady_clock::now());
  control_.progress = [this, last, rows](double share) {
    if (rows) {
      // The waiting rows are sent before the stream is tested, so a write that fails here stops
      // the search without waiting for another row.
      rows->keepFresh();
      if (!rows->good()) stop_.store(true, std::memory_order_relaxed);
    }
    // Read before the return below, so Ctrl-C also works for a search with rows when stderr is not
    // a terminal.
    if (io_.interrupted()) stop_.store(true, std::memory_order_relaxed);
    if (!io_.progressLine) return;
    const auto now = std::chrono::steady_clock::now();
    // A share of 1 skips the wait, so the finished state is drawn. A share of 0.123 prints as 12.3
    // %.
    if (share < 1.0 && now - *last < std::chrono::milliseconds(500)) return;
    *last = now;
    io_.err << strprintf("\rvelmora-cli %s: %5.1f %%", name_.c_str(), share * 100) << std::flush;
    shown_ = true;
  };
}

void addThreads(CLI::App& app, unsigned& threads) {
  // Set before parsing, because the option writes the target only when it is given.
  threads = machineThreads();
  addOption<unsigned>(app, "--threads", threads, numberAs<unsigned>(1, 1024),
                      "the threads to spread the work over (default: the machine's cores, " +
                          std::to_string(machineThreads()) + " here); the rows are the same for any number",
                      "N");
}

void ProgressLine::end() {
  // The drawn text is the name and 21 more characters, up to "100.0 %", so 24 blanks cover it.
  // Clearing shown_ lets the destructor call this again without effect.
  if (shown_) io_.err << '\r' << std::string(name_.size() + 24, ' ') << '\r' << std::flush;
  shown_ = false;
}

Program::Program(Io io)
    : io_(io),
      usages_(std::make_shared<std::map<std::string, std::string>>()),
      app_(std::make_unique<CLI::App>(
          "velmora-cli: the window's logic without a display; the Generation 4 and GBA tools and the "
          "species and encounter data as subcommands that print UTF-8 CSV.",
          "velmora-cli")) {
  // Set before any subcommand is added, because CLI11 copies the parent's formatter into a
  // subcommand when it is created.
  app_->formatter(std::make_shared<HelpFormatter>(usages_));
  app_->require_subcommand(1);
  app_->add_flag("--version")->description("print the version and exit");  // answered before parsing; listed for the help
}

CLI::App& Program::add(const std::string& name, const std::string& summary, const std::string& description) {
  (*usages_)[name] = description;
  summaries_[name] = summary;
  // has() and names() read this map, so the name counts as a subcommand from here on; until setRun
  // replaces it, running it does nothing and succeeds.
  runs_[name] = [] { return 0; };
  CLI::App* sub = app_->add_subcommand(name, summary);
  sub->allow_extras();  // collected, then refused below in the order they were typed
  return *sub;
}

void Program::setRun(const std::string& name, Run run) { runs_[name] = std::move(run); }

std::string Program::help(const std::string& more) const { return app_->help() + more; }

// The name must be registered, so callers ask has() first. Returns 2 for bad usage, 1 for failed
// output, 130 after Ctrl-C, and otherwise the subcommand's own status.
int Program::run(const std::vector<std::string>& args) {
  const std::string& name = args.at(0);
  CLI::App* sub = app_->get_subcommand(name);
  try {
    app_->parse(std::vector<std::string>(args.rbegin(), args.rend()));  // CLI11 takes them last first
  } catch (const CLI::CallForHelp&) {
    io_.out << sub->help();
    return outputWritten(io_) ? 0 : 1;
  } catch (const CLI::ParseError& e) {
    io_.err << "velmora-cli " << name << ": " << e.what() << '\n';
    return 2;
  } catch (const UsageError& e) {
    io_.err << "velmora-cli " << name << ": " << e.what() << '\n';
    return 2;
  }
  std::vector<std::string> extras = sub ? sub->remaining() : std::vector<std::string>{};
  std::erase(extras, "--");  // the mark before positionals, which the parser keeps with the extras
  if (!extras.empty()) {
    io_.err << "velmora-cli " << name << ": " << (extras.size() > 1 ? "these arguments were not expected:" : "this argument was not expected:");
    for (const std::string& e : extras) io_.err << ' ' << e;
    io_.err << '\n';
    return 2;
  }
  int status;
  // Cleared so that a cause reported by outputWritten does not come from an earlier call.
  errno = 0;
  try {
    status = runs_.at(name)();
  } catch (const UsageError& e) {  // a check that needs several options together
    io_.err << "velmora-cli " << name << ": " << e.what() << '\n';
    return 2;
  }
  // Tested before the interrupt, so when both happened the lost output decides the status and
  // nothing claims that the rows above are complete.
  if (!outputWritten(io_)) return 1;
  if (io_.interrupted()) {
    io_.err << "velmora-cli " << name << ": stopped (Ctrl-C); the rows above are the ones found before it\n";
    return 130;
  }
  return status;
}

// The target is captured by reference and written during the parse, so it must live until
// Program::run has parsed.
CLI::Option* addText(CLI::App& app, const std::string& name, std::string& target, const std::string& help,
                     const std::string& type) {
  // An empty text is no value: it would read as the option left out.
  return app
      .add_option_function<std::string>(
          name,
          [&target, name](const std::string& text) {
            if (text.empty()) throw UsageError(name + ": empty; give a value or leave the option out");
            target = text;
          },
          help)
      ->type_name(name.starts_with('-') ? type : std::string());
}

bool outputWritten(const Io& io) {
  // Buffered text may fail only when flushed, so the state is tested afterwards. errno is saved
  // before anything is written to err, which could change it; at 0 the message gives no cause.
  io.out.flush();
  if (io.out.good()) return true;
  const int cause = errno;
  io.err << "velmora-cli: cannot write the output" << (cause ? std::string(": ") + std::strerror(cause) : "") << '\n';
  return false;
}

}  // namespace velmora::cli
