/*
 * Runs the seed, timing and IV subcommands: a table maps each word to its usage text, its options
 * and the function that does the work. runDpSubcommand finds the entry, parseArguments sorts the
 * words by that entry's option lists, and the function turns the texts into numbers, calls the dp
 * code and prints the result. The small readers throw UsageError on bad text, and runDpSubcommand
 * turns it into one line on err and status 2. A search that finds nothing is not bad usage and
 * returns 0.
 */
#include "cli/dp_commands.h"

#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>

#include "dp/chatot.h"
#include "dp/iv_seeds.h"
#include "dp/mt19937.h"
#include "dp/seed_times.h"
#include "dp/stats_ivs.h"
#include "dp/trainer_ids.h"
#include "rng/traits.h"
#include "text/strprintf.h"

namespace velmora {
namespace {

// Carries a finished message for the user. runDpSubcommand catches this type alone, so other
// exceptions pass on to its caller.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Declared early because the run pointer in Command takes an Arguments, which is defined further
// down.
struct Arguments;

// One row of the table in commands(). Option names are stored with their leading dashes, since
// parseArguments compares them with the typed word as it is.
struct Command {
  const char* usage;
  std::vector<std::string> options;  // those that take a value
  // The count must match exactly. In the table it is 0 or 1, and where it is 1 the argument is the
  // seed, which is why the message for a missing one can name SEED.
  int positionals;                   // how many plain arguments it takes
  int (*run)(const Arguments&, std::ostream& out, std::ostream& err);
  // A name listed here has to be in options as well, because parseArguments refuses unknown names
  // before it looks at this list. Left out of a row, it is empty.
  std::vector<std::string> repeatable = {};  // options that may be given more than once
};

// Filled by parseArguments and then only read. Values stay as typed text; each subcommand checks
// them with its own limits.
struct Arguments {
  std::vector<std::string> positionals;
  std::map<std::string, std::vector<std::string>> options;
  bool help = false;

  // Null when the option wasn't given, else the last value. back() has a value to return because
  // parseArguments makes an entry only when it is about to store one. The pointer leads into the
  // map, so it lasts as long as this object.
  const std::string* option(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? nullptr : &it->second.back();
  }
  // For repeatable options: all values in the order typed, or an empty list when there are none.
  std::vector<std::string> all(const std::string& name) const {
    const auto it = options.find(name);
    return it == options.end() ? std::vector<std::string>{} : it->second;
  }
  const std::string& required(const std::string& name) const {
    if (const std::string* v = option(name)) return *v;
    throw UsageError("missing " + name);
  }
};

Arguments parseArguments(const Command& command, const std::vector<std::string>& args) {
  Arguments a;
  // Starts at 1 because args[0] is the subcommand itself.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--help" || word == "-h") {
      // Help doesn't end the loop, so a wrong option elsewhere on the line is still reported as an
      // error.
      a.help = true;
    } else if (word.starts_with("--")) {
      bool known = false;
      for (const auto& o : command.options) known = known || o == word;
      if (!known) throw UsageError("unknown option " + word);
      if (i + 1 >= args.size()) throw UsageError(word + " needs a value");
      // The first use of a name creates an empty list, so a list that already holds something
      // means the option came before.
      auto& values = a.options[word];
      bool repeatable = false;
      for (const auto& o : command.repeatable) repeatable = repeatable || o == word;
      if (!values.empty() && !repeatable) throw UsageError(word + " given twice");
      // The next word is taken as the value whatever it looks like, even --help, and the extra
      // step of i keeps it from being read again as an option or argument.
      values.push_back(args[++i]);
    } else {
      // Words with a single dash, other than -h, land here too and count as plain arguments.
      a.positionals.push_back(word);
    }
  }
  // Leaves before the count is checked, so that "ids --help" works without a SEED.
  if (a.help) return a;
  if (static_cast<int>(a.positionals.size()) != command.positionals)
    throw UsageError(a.positionals.size() > static_cast<std::size_t>(command.positionals)
                         ? "unexpected argument " + a.positionals.back()
                         : "missing argument SEED");
  return a;
}

// A whole decimal number within [min, max].
std::int64_t number(const std::string& text, std::int64_t min, std::int64_t max, const std::string& what) {
  std::int64_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // from_chars stops at the first character that isn't part of the number, so end must be the end
  // of the text: "12a" and "12 " fail. Empty text and numbers too big for 64 bits come back as an
  // error in ec. A leading minus is read, and the limits then decide; a leading plus is refused.
  if (ec != std::errc() || end != text.data() + text.size() || v < min || v > max)
    throw UsageError(strprintf("%s must be a whole number from %lld to %lld: %s", what.c_str(),
                               static_cast<long long>(min), static_cast<long long>(max), text.c_str()));
  return v;
}

u32 seedArgument(const std::string& text) {
  std::string_view digits = text;
  // from_chars in base 16 doesn't accept a 0x prefix, so it is cut off first.
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  u32 v = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, 16);
  // "0x" alone leaves no digits and is refused here. The length limit holds for leading zeros too:
  // 000000001 has nine digits and fails although its value is small.
  if (digits.empty() || digits.size() > 8 || ec != std::errc() || end != digits.data() + digits.size())
    throw UsageError("SEED must be hexadecimal, 1 to 8 digits, with or without 0x: " + text);
  return v;
}

// "MIN-MAX" with MIN at most MAX.
std::pair<std::int64_t, std::int64_t> span(const std::string& text, std::int64_t min, std::int64_t max,
                                           const std::string& what) {
  // The search starts at the second character so that a leading minus belongs to the first number.
  // "600-2000" splits at index 3 into 600 and 2000. MIN may equal MAX.
  const auto dash = text.find('-', 1);
  if (dash == std::string::npos) throw UsageError(what + " must be MIN-MAX: " + text);
  const std::int64_t a = number(text.substr(0, dash), min, max, what), b = number(text.substr(dash + 1), min, max, what);
  if (a > b) throw UsageError(what + ": MIN is above MAX: " + text);
  return {a, b};
}

// Reads six parts split by slashes, each one number or MIN-MAX, in the order typed.
// "31/0-5/31/31/31/31" gives 31 to 31 for the first, 0 to 5 for the second and 31 to 31 for the
// rest.
IvRanges ivRanges(const std::string& text) {
  IvRanges ranges;
  std::size_t at = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t slash = text.find('/', at);
    // Each of the first five parts must be followed by a slash and the sixth must not, so five
    // parts fail at k = 4 and seven fail at k = 5.
    if ((k < 5) != (slash != std::string::npos)) throw UsageError("--ivs must be six IVs HP/ATK/DEF/SPA/SPD/SPE: " + text);
    const std::string one = text.substr(at, slash == std::string::npos ? std::string::npos : slash - at);
    if (one.find('-') != std::string::npos) {
      const auto [a, b] = span(one, 0, 31, "--ivs");
      ranges[k] = {static_cast<int>(a), static_cast<int>(b)};
    } else {
      const int v = static_cast<int>(number(one, 0, 31, "--ivs"));
      ranges[k] = {v, v};
    }
    // After the sixth part slash is npos and this wraps round to 0, but the loop ends there and
    // the value isn't used.
    at = slash + 1;
  }
  return ranges;
}

std::optional<int> natureArgument(const Arguments& a) {
  const std::string* text = a.option("--nature");
  if (!text) return std::nullopt;
  // Names are tried first. Text that is no name goes on to number(), so a misspelt name ends in
  // its error, whose wording therefore mentions both forms.
  const std::size_t byName = natureNames.find(*text);
  if (byName < natureNames.size()) return static_cast<int>(byName);
  return static_cast<int>(number(*text, 0, 24, "--nature (a nature's name or 0 to 24)"));
}

ClockTime clockArgument(const std::string& date, const std::string& time) {
  ClockTime t;
  char tail = 0;
  // The tail character catches anything after the day: the count is then 4 instead of 3. The
  // length check refuses short fields, which sscanf would take: "2009-1-2" reads as three numbers
  // but has only 8 characters.
  if (std::sscanf(date.c_str(), "%4d-%2d-%2d%c", &t.year, &t.month, &t.day, &tail) != 3 || date.size() != 10)
    throw UsageError("--date must be YYYY-MM-DD: " + date);
  if (std::sscanf(time.c_str(), "%2d:%2d:%2d%c", &t.hour, &t.minute, &t.second, &tail) != 3 || time.size() != 8)
    throw UsageError("--time must be hh:mm:ss: " + time);
  // The year has its own message, so it is checked before the test of the whole date and time,
  // which turns down days such as February 30.
  if (t.year < kFirstConsoleYear || t.year > kLastConsoleYear) throw UsageError("--date: the year must be 2000 to 2099: " + date);
  if (!isValidClockTime(t)) throw UsageError("--date/--time: no such date or time: " + date + " " + time);
  return t;
}

// Always eight digits, filled with zeros: 0x5A0 prints as 000005A0. seedArgument reads this form
// back.
std::string hex8(u32 v) { return strprintf("%08X", v); }

// The slots are picked by name, so the columns follow the headers whatever order Ivs is stored in.
std::string ivColumns(const Ivs& ivs) {
  return strprintf("%u,%u,%u,%u,%u,%u", ivs[kHp], ivs[kAttack], ivs[kDefense], ivs[kSpAttack], ivs[kSpDefense],
                   ivs[kSpeed]);
}

int seedToTime(const Arguments& a, std::ostream& out, std::ostream& err) {
  const u32 seed = seedArgument(a.positionals[0]);
  const int year = static_cast<int>(number(a.required("--year"), kFirstConsoleYear, kLastConsoleYear, "--year"));
  std::optional<int> second;
  if (const std::string* s = a.option("--second")) second = static_cast<int>(number(*s, 0, 59, "--second"));
  const SeedTimes times = seedToTimes(seed, year, second);
  out << "date,time,delay,seed\n";
  // A negative delay means that the year can't give this seed. That is an answer, not bad usage:
  // the CSV keeps its header without rows, the explanation goes to err and the status stays 0.
  if (times.delay < 0) {
    err << "velmora-cli: the year " << year << " cannot give seed " << hex8(seed) << " (its delay would be "
        << times.delay << ")";
    // The hint is left out when lastYear lies before the first year the command accepts.
    if (times.lastYear >= kFirstConsoleYear) err << "; the years 2000 to " << times.lastYear << " can";
    err << '\n';
    return 0;
  }
  for (const ClockTime& t : times.times)
    out << dateText(t) << ',' << timeText(t) << ',' << times.delay << ',' << hex8(seed) << '\n';
  return 0;
}

int calibrateCommand(const Arguments& a, std::ostream& out, std::ostream&) {
  CalibrationRequest r;
  r.target = clockArgument(a.required("--date"), a.required("--time"));
  r.delay = number(a.required("--delay"), 0, 0xFFFFFFFFLL, "--delay");
  // Options that aren't given leave the defaults of CalibrationRequest in place. The usage text in
  // commands() states those defaults, so the two have to change together.
  if (const std::string* v = a.option("--delay-range")) r.delayRange = static_cast<int>(number(*v, 0, 100000, "--delay-range"));
  if (const std::string* v = a.option("--second-range")) r.secondRange = static_cast<int>(number(*v, 0, 86400, "--second-range"));
  if (const std::string* v = a.option("--flips")) r.flipCount = static_cast<int>(number(*v, 0, 1000, "--flips"));
  if (const std::string* v = a.option("--match")) {
    const auto flips = parseFlips(*v);
    if (!flips) throw UsageError("--match must be a sequence of H and T (or 表 and 裏): " + *v);
    r.flipPrefix = *flips;
  }
  out << "date,time,delay,seed,flips\n";
  for (const CalibrationRow& row : calibrate(r))
    out << dateText(row.time) << ',' << timeText(row.time) << ',' << row.delay << ',' << hex8(row.seed) << ','
        << row.flips << '\n';
  return 0;
}

int coinFlipsCommand(const Arguments& a, std::ostream& out, std::ostream&) {
  const u32 seed = seedArgument(a.positionals[0]);
  // The usage text in commands() promises this default as well.
  int count = 20;
  if (const std::string* v = a.option("--count")) count = static_cast<int>(number(*v, 0, 100000, "--count"));
  out << coinFlips(seed, count) << '\n';
  return 0;
}

int currentSeeds(const Arguments& a, std::ostream& out, std::ostream&) {
  const IvRanges ranges = ivRanges(a.required("--ivs"));
  const std::optional<int> nature = natureArgument(a);
  out << "current_seed,pid,nature,hp,atk,def,spa,spd,spe\n";
  // Rows are written from the callback as each chain is found, so no list of results is built
  // here. The nature column is worked out from the pid, not copied from --nature, so it is right
  // when no nature was asked for.
  forEachIvChain(ranges, nature, [&](const IvChain& c) {
    out << hex8(c.currentSeed) << ',' << hex8(c.pid) << ',' << natureNames[natureIndex(c.pid)] << ','
        << ivColumns(c.ivs) << '\n';
  });
  return 0;
}

int initialSeeds(const Arguments& a, std::ostream& out, std::ostream&) {
  const IvRanges ranges = ivRanges(a.required("--ivs"));
  const std::optional<int> nature = natureArgument(a);
  InitialSeedRequest r;
  if (const std::string* v = a.option("--advances")) {
    const auto [lo, hi] = span(*v, 0, 0xFFFFFFFFLL, "--advances");
    r.minAdvance = static_cast<std::uint32_t>(lo);
    r.maxAdvance = static_cast<std::uint32_t>(hi);
  }
  if (const std::string* v = a.option("--delays")) {
    // These numbers are the low 16 bits of the seed, hence the limit of 0xFFFF. By the usage text
    // that half is the delay plus year - 2000, so a delay of 700 in 2009 is asked for as 709.
    const auto [lo, hi] = span(*v, 0, 0xFFFF, "--delays");
    r.minLowHalf = static_cast<std::uint32_t>(lo);
    r.maxLowHalf = static_cast<std::uint32_t>(hi);
  }
  out << "initial_seed,advance,pid,nature,hp,atk,def,spa,spd,spe\n";
  forEachInitialSeed(ranges, nature, r, [&](const InitialSeed& s) {
    out << hex8(s.seed) << ',' << s.advance << ',' << hex8(s.chain.pid) << ',' << natureNames[natureIndex(s.chain.pid)]
        << ',' << ivColumns(s.chain.ivs) << '\n';
  });
  return 0;
}

int idsCommand(const Arguments& a, std::ostream& out, std::ostream&) {
  const TrainerIdPair ids = trainerIdsOfSeed(seedArgument(a.positionals[0]));
  out << "tid,sid,tsv\n" << ids.tid << ',' << ids.sid << ',' << ids.tsv << '\n';
  return 0;
}

int findIdsCommand(const Arguments& a, std::ostream& out, std::ostream&) {
  TrainerIdSearch s;
  s.tid = static_cast<u32>(number(a.required("--tid"), 0, 65535, "--tid"));
  if (const std::string* v = a.option("--sid")) s.sid = static_cast<u32>(number(*v, 0, 65535, "--sid"));
  // This command takes hh:mm and adds the seconds so that clockArgument can read it: 12:30 becomes
  // 12:30:00. A typed hh:mm:ss becomes too long and is refused.
  s.minute = clockArgument(a.required("--date"), a.required("--time") + ":00");
  const auto [lo, hi] = span(a.required("--delays"), 0, 0xFFFFFFFFLL, "--delays");
  s.minDelay = lo;
  s.maxDelay = hi;
  out << "date,time,delay,seed,tid,sid,tsv\n";
  for (const TrainerIdMatch& m : findTrainerIds(s))
    out << dateText(m.time) << ',' << timeText(m.time) << ',' << m.delay << ',' << hex8(m.seed) << ',' << m.ids.tid
        << ',' << m.ids.sid << ',' << m.ids.tsv << '\n';
  return 0;
}

int chatotCommand(const Arguments& a, std::ostream& out, std::ostream&) {
  const u32 seed = seedArgument(a.positionals[0]);
  std::uint32_t last = 100;
  if (const std::string* v = a.option("--advances")) last = static_cast<std::uint32_t>(number(*v, 0, 10000000, "--advances"));
  out << "advance,state,pitch,band\n";
  // The matches below use an advance as the index into this list, so it has to start at advance 0
  // and have no gaps.
  const auto pitches = chatotPitches(seed, last);
  const auto print = [&](const ChatotPitch& p) {
    out << p.advance << ',' << hex8(p.state) << ',' << p.pitch << ',' << chatotBandCode(p.band) << '\n';
  };
  if (const std::string* v = a.option("--match")) {
    const auto bands = parseChatotBands(*v);
    if (!bands || bands->empty()) throw UsageError("--match must be bands L, ML, M, MH, H (or 低, やや低, 中, やや高, 高): " + *v);
    // Each k is the advance where the heard bands begin, and only that row is printed, not the
    // rows of the whole sequence.
    for (const std::uint32_t k : whereChatotBandsStart(seed, last, *bands)) print(pitches[k]);
    return 0;
  }
  for (const ChatotPitch& p : pitches) print(p);
  return 0;
}

// Splits at the slashes as ivRanges does, with exactly six parts, but takes one number for each
// and gets its limits from the caller: 1-255 for base stats, 0-255 for effort values, 1-999 for
// stats.
StatRow statRow(const std::string& text, int min, int max, const std::string& what) {
  StatRow row{};
  std::size_t at = 0;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::size_t slash = text.find('/', at);
    if ((k < 5) != (slash != std::string::npos)) throw UsageError(what + " must be six numbers a/b/c/d/e/f: " + text);
    row[k] = static_cast<int>(number(text.substr(at, slash == std::string::npos ? std::string::npos : slash - at), min, max, what));
    at = slash + 1;
  }
  return row;
}

int ivRangesCommand(const Arguments& a, std::ostream& out, std::ostream& err) {
  StatsToIvsRequest r;
  r.base = statRow(a.required("--base"), 1, 255, "--base");
  const std::optional<int> nature = natureArgument(a);
  // natureArgument treats a missing --nature as no filter, but here the stats can't be worked back
  // without one, so it is required.
  if (!nature) throw UsageError("missing --nature");
  r.nature = *nature;
  if (const std::string* v = a.option("--evs")) r.effort = statRow(*v, 0, 255, "--evs");
  // --stats is the one repeatable option, so all its values are read, not just the last.
  // "50:150/100/90/80/70/60" is a line for level 50 with the six stats after the colon.
  const auto lines = a.all("--stats");
  if (lines.empty()) throw UsageError("missing --stats");
  for (const std::string& line : lines) {
    // The split is at the first colon. A second one ends up in the stats part, where number()
    // refuses it.
    const auto colon = line.find(':');
    if (colon == std::string::npos) throw UsageError("--stats must be LEVEL:S/S/S/S/S/S: " + line);
    r.lines.push_back({static_cast<int>(number(line.substr(0, colon), 1, 100, "--stats level")),
                       statRow(line.substr(colon + 1), 1, 999, "--stats")});
  }
  if (const std::string* v = a.option("--hidden-power")) {
    const std::size_t type = hiddenPowerTypeNames.find(*v);
    if (type >= hiddenPowerTypeNames.size()) throw UsageError("--hidden-power must be a type's name: " + *v);
    r.hiddenPowerType = static_cast<int>(type);
  }
  const std::string format = a.option("--format") ? *a.option("--format") : "csv";
  // Checked before the calculation and before the header, so a wrong format prints nothing on out.
  if (format != "csv" && format != "ivs") throw UsageError("--format must be csv or ivs: " + format);
  const auto sets = possibleIvs(r);
  const auto ranges = ivRangesOf(sets);
  static const char* const kStats[6] = {"hp", "atk", "def", "spa", "spd", "spe"};
  if (format == "csv") out << "stat,min,max\n";
  // Nothing fits. The stats with an empty set are named on err, and out holds just the header in
  // csv form, or nothing in ivs form. The status is still 0.
  if (!ranges) {
    err << "velmora-cli: no IV fits";
    for (std::size_t k = 0; k < 6; ++k)
      if (sets[k].empty()) err << ' ' << kStats[k];
    err << '\n';
    return 0;
  }
  for (std::size_t k = 0; k < 6; ++k) {
    const IvRange one = (*ranges)[k];
    if (format == "csv") {
      out << kStats[k] << ',' << one.min << ',' << one.max << '\n';
    } else {
      out << one.min;
      // A single value is written without a dash, so the ivs line has the shape ivRanges reads: 31
      // to 31 and then 0 to 5 print as 31/0-5.
      if (one.max != one.min) out << '-' << one.max;
      out << (k < 5 ? '/' : '\n');
    }
  }
  return 0;
}

// Built on the first call and shared from then on, so references and iterators into it stay good
// for the rest of the run. A new subcommand needs a row here and a function; the values in a row
// follow the field order of Command. An option missing from its row is refused as unknown even if
// the function reads it.
const std::map<std::string, Command, std::less<>>& commands() {
  static const std::map<std::string, Command, std::less<>> table = {
      {"seed-to-time", {"velmora-cli seed-to-time SEED --year YEAR [--second S]\n"
                        "  Every date and time of the year whose seed, with the delay shown, is SEED.\n"
                        "  Prints date,time,delay,seed.",
                        {"--year", "--second"}, 1, seedToTime}},
      {"calibrate", {"velmora-cli calibrate --date YYYY-MM-DD --time hh:mm:ss --delay D [--delay-range N]\n"
                     "                      [--second-range N] [--flips N] [--match HTHT...]\n"
                     "  The seeds around a target, each with its first coin flips (defaults: 1 s, 10 delays, 20 flips);\n"
                     "  --match keeps the rows whose flips begin with the sequence (H/T or 表/裏).\n"
                     "  Prints date,time,delay,seed,flips.",
                     {"--date", "--time", "--delay", "--delay-range", "--second-range", "--flips", "--match"}, 0, calibrateCommand}},
      {"coin-flips", {"velmora-cli coin-flips SEED [--count N]\n"
                      "  The coin flips of the seed as one line of H (heads) and T (tails); 20 by default.",
                      {"--count"}, 1, coinFlipsCommand}},
      {"current-seeds", {"velmora-cli current-seeds --ivs HP/ATK/DEF/SPA/SPD/SPE [--nature NAME|INDEX]\n"
                         "  Every current seed whose Normal chain gives IVs in the ranges (each IV a or a-b).\n"
                         "  Prints current_seed,pid,nature,hp,atk,def,spa,spd,spe.",
                         {"--ivs", "--nature"}, 0, currentSeeds}},
      {"initial-seeds", {"velmora-cli initial-seeds --ivs HP/ATK/DEF/SPA/SPD/SPE [--nature NAME|INDEX]\n"
                         "                          [--advances MIN-MAX] [--delays MIN-MAX]\n"
                         "  The initial seeds that reach those chains (defaults: advances 0-1000, delays 600-2000,\n"
                         "  the low half of the seed: the delay plus year - 2000).\n"
                         "  Prints initial_seed,advance,pid,nature,hp,atk,def,spa,spd,spe.",
                         {"--ivs", "--nature", "--advances", "--delays"}, 0, initialSeeds}},
      {"ids", {"velmora-cli ids SEED\n"
               "  The trainer ID, secret ID and trainer shiny value a new game started with SEED gets.\n"
               "  Prints tid,sid,tsv.",
               {}, 1, idsCommand}},
      {"find-ids", {"velmora-cli find-ids --tid T [--sid S] --date YYYY-MM-DD --time hh:mm --delays MIN-MAX\n"
                    "  The seconds 0-59 of that minute and the delays whose new game gets the TID (and SID).\n"
                    "  Prints date,time,delay,seed,tid,sid,tsv.",
                    {"--tid", "--sid", "--date", "--time", "--delays"}, 0, findIdsCommand}},
      {"chatot", {"velmora-cli chatot SEED [--advances N] [--match L,ML,M...]\n"
                  "  The pitch of Chatot's cry at advances 0 to N (100 by default) and its band L, ML, M, MH, H;\n"
                  "  --match keeps the advances where the heard bands (or 低, やや低, 中, やや高, 高) start.\n"
                  "  Prints advance,state,pitch,band.",
                  {"--advances", "--match"}, 1, chatotCommand}},
      {"iv-ranges", {"velmora-cli iv-ranges --base B/B/B/B/B/B --nature NAME --stats L:S/S/S/S/S/S [--stats ...]\n"
                     "                      [--evs E/E/E/E/E/E] [--hidden-power TYPE] [--format csv|ivs]\n"
                     "  The IVs each stat allows (HP, Atk, Def, SpA, SpD, Spe); --format ivs prints them in the\n"
                     "  --ivs form of current-seeds. Prints stat,min,max.",
                     {"--base", "--nature", "--stats", "--evs", "--hidden-power", "--format"}, 0, ivRangesCommand,
                     {"--stats"}}},
  };
  return table;
}


}  // namespace

bool isDpSubcommand(const std::string& word) { return commands().count(word) != 0; }

// Needs at least one word: at(0) throws std::out_of_range on an empty list, outside the try block.
int runDpSubcommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  const auto it = commands().find(args.at(0));
  if (it == commands().end()) {
    err << "velmora-cli: unknown subcommand " << args.at(0) << '\n';
    return 2;
  }
  try {
    // Inside the try because parsing throws UsageError too, and its message then gets the same
    // prefix as those from the run function.
    const Arguments a = parseArguments(it->second, args);
    if (a.help) {
      out << it->second.usage << '\n';
      return 0;
    }
    return it->second.run(a, out, err);
  } catch (const UsageError& e) {
    err << "velmora-cli " << it->first << ": " << e.what() << '\n';
    return 2;
  }
}

}  // namespace velmora
