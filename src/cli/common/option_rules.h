// Which options apply where, declared once per subcommand: each rule names
// an option, where it applies (in words, for the help and the refusal) and
// a test on the subcommand's context (the game, the kind of encounter, what
// is asked). The parser refuses an option given where its rule does not
// hold, so no option is ever taken and silently ignored; the help prints
// every rule after its option's text; the tests walk the table.
#pragma once

#include <CLI/CLI.hpp>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "cli/common/arguments.h"

namespace velmora::cli {

// One rule as the help and the tests see it.
struct OptionRuleText {
  std::string option, where;
};

template <class Context>
class OptionRules {
 public:
  OptionRules& rule(std::string option, std::string where, std::function<bool(const Context&)> holds) {
    rules_.push_back({std::move(option), std::move(where), std::move(holds)});
    return *this;
  }
  // Adds "only WHERE" to the help text of each ruled option of `app`.
  void describe(CLI::App& app) const {
    for (const Rule& r : rules_)
      if (CLI::Option* o = app.get_option_no_throw(r.option))
        o->description(o->get_description() + " [only " + r.where + "]");
  }
  // Refuses the first option given whose rule does not hold.
  void check(const CLI::App& app, const Context& c) const {
    for (const Rule& r : rules_)
      if (const CLI::Option* o = app.get_option_no_throw(r.option); o && o->count() != 0 && !r.holds(c))
        throw UsageError(r.option + ": only " + r.where);
  }
  std::vector<OptionRuleText> texts() const {
    std::vector<OptionRuleText> out;
    for (const Rule& r : rules_) out.push_back({r.option, r.where});
    return out;
  }

 private:
  struct Rule {
    std::string option, where;
    std::function<bool(const Context&)> holds;
  };
  std::vector<Rule> rules_;
};

}  // namespace velmora::cli
