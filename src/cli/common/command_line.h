// velmora-cli's subcommands on CLI11: each is a name, a line for the
// program's help, its description (its own help begins with a synopsis made
// from its options, then the description), typed options
// whose texts the readers of arguments.h check, and what it runs. Every
// option is checked before anything is printed; bad usage is one line
// "velmora-cli SUBCOMMAND: ..." naming the argument, and exit 2. A
// subcommand's rows go through a sink that stops the work as soon as the
// output fails (a closed pipe, a full disk); the program then says so and
// exits 1.
#pragma once

#include <CLI/CLI.hpp>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cli/common/csv_out.h"
#include "cli/common/option_rules.h"
#include "core/work/search_control.h"

namespace velmora::cli {

// What a subcommand writes to.
struct Io {
  std::ostream& out;
  std::ostream& err;
  bool progressLine = false;  // stderr is a terminal: long work shows a progress line there
  const std::atomic<bool>* interrupt = nullptr;  // set by Ctrl-C
  // Whether the output still takes rows: a sink returns this.
  bool writing() const { return out.good(); }
  bool interrupted() const { return interrupt && interrupt->load(std::memory_order_relaxed); }
};

// A line "velmora-cli NAME: 12.3 %" on stderr, redrawn at most twice a
// second while a long search runs and wiped when it ends (or at end(), before
// a notice of its own line); nothing unless stderr is a terminal. Given the
// search's CsvOut, it also sends the rows found so far at least every ~0.2 s
// and stops the search as soon as that write fails, even between rows, or
// the player presses Ctrl-C.
class ProgressLine {
 public:
  ProgressLine(const Io& io, std::string name, CsvOut* rows = nullptr);
  ProgressLine(const Io& io, std::string name, CsvOut& rows) : ProgressLine(io, std::move(name), &rows) {}
  ~ProgressLine() { end(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;
  const SearchControl& control() const { return control_; }
  // The same, the work spread over that many threads.
  SearchControl control(unsigned threads) const {
    SearchControl c = control_;
    c.threads = threads;
    return c;
  }
  // Wipes the line now.
  void end();

 private:
  const Io& io_;
  std::string name_;
  SearchControl control_;
  std::atomic<bool> stop_{false};
  bool shown_ = false;
};

class Program {
 public:
  using Run = std::function<int()>;

  explicit Program(Io io);
  // A subcommand; add its options to the app returned, then set what it runs.
  CLI::App& add(const std::string& name, const std::string& summary, const std::string& description);
  void setRun(const std::string& name, Run run);

  bool has(const std::string& name) const { return runs_.count(name) != 0; }
  // The program's help: every subcommand, then `more` (the window driver's actions).
  std::string help(const std::string& more) const;
  // args[0] names a subcommand. Returns the exit status.
  int run(const std::vector<std::string>& args);

  Io& io() { return io_; }

  // The rules of which options apply where, as a subcommand declared them
  // (see option_rules.h); empty for a subcommand whose options always apply.
  void declareRules(const std::string& name, std::vector<OptionRuleText> rules) { rules_[name] = std::move(rules); }
  std::vector<OptionRuleText> rules(const std::string& name) const {
    const auto it = rules_.find(name);
    return it == rules_.end() ? std::vector<OptionRuleText>{} : it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [name, run] : runs_) out.push_back(name);
    return out;
  }
  const std::string& summary(const std::string& name) const { return summaries_.at(name); }

 private:
  Io io_;
  std::shared_ptr<std::map<std::string, std::string>> usages_;
  std::unique_ptr<CLI::App> app_;
  std::map<std::string, Run> runs_;
  std::map<std::string, std::string> summaries_;
  std::map<std::string, std::vector<OptionRuleText>> rules_;
};

// A subcommand's rules of which options apply where: described in its help
// and declared to the program (those of its options that it has).
template <class Context>
void declareRules(Program& p, const std::string& name, CLI::App& app, const OptionRules<Context>& rules) {
  rules.describe(app);
  std::vector<OptionRuleText> own;
  for (const OptionRuleText& t : rules.texts())
    if (app.get_option_no_throw(t.option)) own.push_back(t);
  p.declareRules(name, own);
}

// An option (or, named without dashes, a positional) whose text `read`
// checks and turns into the target; a bad text ends the parse with the
// reader's one-line message.
template <class T>
CLI::Option* addOption(CLI::App& app, const std::string& name, T& target,
                       std::function<T(const std::string& text, const std::string& name)> read,
                       const std::string& help, const std::string& type) {
  // A positional's help line is its name alone (no type after it).
  return app
      .add_option_function<std::string>(
          name, [&target, read, name](const std::string& text) { target = read(text, name); }, help)
      ->type_name(name.starts_with('-') ? type : std::string());
}

// --threads N: the threads a search or long walk spreads over (1: the
// calling thread alone); the rows are the same for any number. The target
// holds the default: the machine's cores.
void addThreads(CLI::App& app, unsigned& threads);

// The same for a plain text, checked later.
CLI::Option* addText(CLI::App& app, const std::string& name, std::string& target, const std::string& help,
                     const std::string& type);

// The sink of a search's rows: each is written with `write`, and the search
// stops at the first row after the output fails (a full disk, a closed pipe).
template <class Row, class Write>
RowSink<Row> writeRows(const Io& io, Write write) {
  return [&io, write](const Row& row) {
    write(row);
    return io.writing();
  };
}

// The same for rows printed through csv: write(out, row) prints a row to
// out, which is csv itself or, when a search spreads over threads, a text
// that a worker thread fills (so write must only read what it captures).
template <class Row, class Write>
RowSink<Row> writeRows(const Io& io, CsvOut& csv, Write write) {
  return RowSink<Row>::ofText(
      [&io, &csv, write](const Row& row) {
        write(csv, row);
        return io.writing();
      },
      [write](std::span<const Row> rows, RowText& text) {
        CsvOut out(text);
        for (const Row& row : rows) write(out, row);
      },
      [&io, &csv](std::string_view text) {
        csv << text;
        return io.writing();
      });
}

// Reports a failed output on err; true when the output is still whole.
bool outputWritten(const Io& io);

}  // namespace velmora::cli
