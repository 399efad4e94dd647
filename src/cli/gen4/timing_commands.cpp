/*
 * Registers nine Generation 4 subcommands and holds the code that runs them. Each add function
 * puts its option values behind a shared pointer, binds the option readers to them, and sets a run
 * lambda that turns them into a library request and prints the answer. The searches push rows one
 * at a time into a sink made by writeRows, and those that take --threads get the thread count
 * through ProgressLine's control. Combinations of options that a single reader can't judge are
 * refused in the run lambda, before the CSV header is written.
 */
#include "cli/gen4/timing_commands.h"

#include <optional>

#include "cli/common/arguments.h"
#include "cli/common/csv_out.h"
#include "cli/common/option_readers.h"
#include "cli/gen4/gen4_options.h"
#include "gen4/encounter.h"
#include "core/data/pokedex.h"
#include "gen4/chatot.h"
#include "core/iv_draws.h"
#include "gen4/initial_seeds.h"
#include "core/mt19937.h"
#include "gen4/seed_times.h"
#include "core/stats_ivs.h"
#include "gen4/trainer_ids.h"
#include "gen4/hgss_calls.h"
#include "core/traits.h"
#include "core/text/strprintf.h"

namespace velmora::cli {
namespace {

// A search of one year that is answered in one call, so there is no row sink, progress line or
// thread count. A year that can't give the seed is an empty result: the header on out, the reason
// on err, and status 0.
void addSeedToTime(Program& p) {
  struct Args {
    u32 seed = 0;
    int year = 0;
    // Empty unless --second is given, and passed on like that, so the library can tell no
    // restriction from second 0.
    std::optional<int> second;
  };
  // Shared because the values outlive this function: the option readers write into them during
  // parsing, and the run lambda keeps its own copy of the pointer for later.
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("seed-to-time", "Every date and time of a year that gives a seed",
                        "  Every date and time of the year whose seed, with the delay shown, is SEED.\n"
                        "  Prints date,time,delay,seed.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<int>(app, "--year", a->year, numberAs<int>(kFirstConsoleYear, kLastConsoleYear), "the DS clock's year",
                 "YEAR")
      ->required();
  addOption<std::optional<int>>(app, "--second", a->second, numberAs<int>(0, 59), "only this second", "S");
  p.setRun("seed-to-time", [a, &io = p.io()] {
    const gen4::SeedTimes times = gen4::seedToTimes(a->seed, a->year, a->second);
    // The header goes out before the delay is looked at, so a reader of the CSV gets a valid table
    // without rows even when the year can't give the seed.
    io.out << "date,time,delay,seed\n";
    // The low half of a seed is the delay plus year - 2000. A low half of 5 asked for in 2010
    // would need the delay 5 - 10 = -5, which no console reaches.
    if (times.delay < 0) {
      io.err << "velmora-cli: the year " << a->year << " cannot give seed " << hex8(a->seed) << " (its delay would be "
             << times.delay << ")";
      // When lastYear lies before the console's first year there is no year to suggest, so the
      // hint is left out and only the line end follows.
      if (times.lastYear >= kFirstConsoleYear) io.err << "; the years 2000 to " << times.lastYear << " can";
      io.err << '\n';
      return 0;
    }
    // Seed and year fix one delay for the whole result, so the rows differ in date and time only.
    for (const ClockTime& t : times.times)
      io.out << dateText(t) << ',' << timeText(t) << ',' << times.delay << ',' << hex8(a->seed) << '\n';
    return 0;
  });
}

// HeartGold/SoulSilver's calibration: the roamers' routes and Elm's calls.
int calibrateByCalls(const Io& io, unsigned threads, data::Game game, const gen4::CalibrationRequest& around,
                     const ClockTime& target,
                     std::optional<int> callCount, std::optional<int> flips, const std::string& match,
                     const gen4::RoamerSettings& roamers) {
  // The flip count has no meaning on this path, so giving it is an error that points to --calls;
  // it is not silently dropped.
  if (flips) throw UsageError("--flips: " + std::string(data::gameId(game)) + " confirms by Elm's calls: use --calls");
  // The two kinds of calibration have separate request types. Only the target, the delay and the
  // two ranges carry over from the common options; count and prefix are set below from the call
  // options.
  gen4::CallCalibrationRequest r;
  r.target = target;
  r.delay = around.delay;
  r.secondRange = around.secondRange;
  r.delayRange = around.delayRange;
  // The default applies only when --calls is absent. An explicit --calls 0 stays 0, and then a
  // --match with even one call is refused below.
  r.callCount = callCount.value_or(20);
  r.roamers = roamers;
  if (!match.empty()) {
    // The size of the result is used as a number of calls, so it must be taken from callsOf's
    // letters and not from the typed text, where 進化 alone is six bytes of UTF-8.
    r.callPrefix = callsOf(match, "--match");
    // A prefix longer than a row could not match. With --calls 3, EKP passes (3 > 3 is false) and
    // EKPE is refused (4 > 3). The cast loses nothing, as the option reader keeps the count within
    // 0 to 1000.
    if (r.callPrefix.size() > static_cast<std::size_t>(r.callCount))
      throw UsageError(strprintf("--match has %d calls, more than --calls %d", static_cast<int>(r.callPrefix.size()),
                                 r.callCount));
  }
  CsvOut csv(io.out);
  csv << "date,time,delay,seed,skips,calls,raikou,entei,lati\n";
  ProgressLine progress(io, "calibrate", csv);
  // The search finds and filters the rows; this lambda only formats the one it is handed. The
  // field order must stay that of the header above.
  gen4::forEachCallCalibrationRow(r, writeRows<gen4::CallCalibrationRow>(io, csv, [&](CsvOut& out, const gen4::CallCalibrationRow& row) {
    out << dateText(row.time) << ',' << timeText(row.time) << ',' << row.delay << ',' << Hex8{row.seed} << ','
        << row.roamers.skips << ',' << row.calls;
    // Ends the row with one field per roamer, in the order raikou, entei, lati that the header
    // promises. The comma is written even without a route, which keeps each row at nine columns.
    for (const auto& route : row.roamers.route) {
      out << ',';
      // An empty field means the roamer has no route in this row. A route of 0 is a value and
      // prints as 0, so the two must not be merged.
      if (route) out << *route;
    }
    out << '\n';
  }), progress.control(threads));
  return 0;
}

// One subcommand with two outputs: the game picks coin flips or Elm's calls, and with that the
// columns, the meaning of --match and which options are allowed. The choice can only be made in
// the run lambda, once all options have been read.
void addCalibrate(Program& p) {
  struct Args {
    Date date{};
    TimeOfDay time{};
    gen4::CalibrationRequest request;
    // Optional, though both counts default to 20, because each path must know whether the other
    // path's option was typed in order to refuse it.
    std::optional<int> flips, calls;
    // Kept as raw text: whether it holds flips or calls depends on --game, which may come later on
    // the command line.
    std::string match;
    std::optional<data::Game> game;
    gen4::RoamerSettings roamers;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("calibrate", "The seeds around a target with their coin flips or Elm's calls",
                        "  The seeds around a target, each with its first coin flips (defaults: 1 s, 10 delays, 20 flips);\n"
                        "  --match keeps the rows whose flips begin with the sequence (H/T or 表/裏).\n"
                        "  Prints date,time,delay,seed,flips, row by row as they are found.\n"
                        "  HeartGold/SoulSilver: the roamers that roam (each with its previous route, 0 for none)\n"
                        "  take their draws, then Elm's calls (20 by default); --match keeps the rows whose calls\n"
                        "  begin so (E/K/P or 進化/カントー/ポケルス).\n"
                        "  Prints date,time,delay,seed,skips,calls,raikou,entei,lati.");
  addOption<Date>(app, "--date", a->date, dateOf, "the target's date", "YYYY-MM-DD")->required();
  addOption<TimeOfDay>(app, "--time", a->time, readTime, "the target's time", "hh:mm:ss")->required();
  addOption<std::int64_t>(app, "--delay", a->request.delay, numberIn(0, 0xFFFFFFFFLL), "the target's delay", "D")
      ->required();
  // The defaults named in the help texts of the two ranges, 10 and 1, are those CalibrationRequest
  // starts with. Nothing here sets them, so a change there needs a change of the help too.
  addOption<int>(app, "--delay-range", a->request.delayRange, numberAs<int>(0, 100000), "delays on each side (10)",
                 "N");
  addOption<int>(app, "--second-range", a->request.secondRange, numberAs<int>(0, 86400), "seconds on each side (1)",
                 "N");
  addOption<std::optional<int>>(app, "--flips", a->flips, numberAs<int>(0, 1000), "flips per row (20)", "N");
  addText(app, "--match", a->match, "the flips seen, H/T or 表/裏 (or the calls heard)", "FLIPS");
  addOption<std::optional<data::Game>>(
      app, "--game", a->game, [](const std::string& t, const std::string& n) { return gen4GameOf(t, n); },
      "the game (diamond by default)", "GAME");
  addRoamerOptions(app, a->roamers);
  addOption<std::optional<int>>(app, "--calls", a->calls, numberAs<int>(0, 1000), "calls per row (20)", "N");
  addThreads(app, a->threads);
  p.setRun("calibrate", [a, &io = p.io()] {
    // Without --game the first operand is false, so the empty optional isn't dereferenced and the
    // flips path is taken.
    const bool calls = a->game && gen4::methodOf(*a->game) == gen4::Method::K;
    if (calls) return calibrateByCalls(io, a->threads, *a->game, a->request, clockTime(a->date, a->time, "--date"), a->calls,
                                       a->flips, a->match, a->roamers);
    // Indexed by roamer number in the loop below, so the names must stay in the order of
    // RoamerSettings' entries.
    constexpr const char* kRoamerOptions[] = {"--raikou", "--entei", "--lati"};
    // The flips path has no use for roamers, so the first one set is refused by the name of its
    // option.
    for (int k = 0; k < gen4::kRoamerCount; ++k)
      if (a->roamers[static_cast<std::size_t>(k)])
        throw UsageError(std::string(kRoamerOptions[k]) + ": only with --game heartgold or soulsilver");
    if (a->calls) throw UsageError("--calls: only with --game heartgold or soulsilver");
    // Starts from the delay and ranges that the readers stored in the request; flip count, target
    // and prefix are added here because they depend on several options or on the path taken.
    gen4::CalibrationRequest r = a->request;
    r.flipCount = a->flips.value_or(20);
    r.target = clockTime(a->date, a->time, "--date");
    if (!a->match.empty()) {
      const auto flips = gen4::parseFlips(a->match);
      if (!flips) throw UsageError("--match must be a sequence of H and T (or 表 and 裏): " + a->match);
      // The same limit as for calls: --flips 3 takes HTH but refuses HTHT, since a row of three
      // flips can't begin with four. Counting the parsed flips makes 表 count as one, whatever its
      // length in bytes.
      if (flips->size() > static_cast<std::size_t>(r.flipCount))
        throw UsageError(strprintf("--match has %d flips, more than --flips %d", static_cast<int>(flips->size()), r.flipCount));
      // An unset prefix, as when --match is absent or empty, leaves the rows unfiltered.
      r.flipPrefix = *flips;
    }
    CsvOut csv(io.out);
    csv << "date,time,delay,seed,flips\n";
    ProgressLine progress(io, "calibrate", csv);
    gen4::forEachCalibrationRow(r, writeRows<gen4::CalibrationRow>(io, csv, [&](CsvOut& out, const gen4::CalibrationRow& row) {
      out << dateText(row.time) << ',' << timeText(row.time) << ',' << row.delay << ',' << Hex8{row.seed} << ','
          << row.flips << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

// Prints a bare line without a CSV header. The whole string is built before it is written, so the
// upper limit of --count also bounds the memory used.
void addCoinFlips(Program& p) {
  struct Args {
    u32 seed = 0;
    int count = 20;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("coin-flips", "A seed's coin flips",
                        "  The coin flips of the seed as one line of H (heads) and T (tails); 20 by default.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<int>(app, "--count", a->count, numberAs<int>(0, 100000), "how many flips", "N");
  p.setRun("coin-flips", [a, &io = p.io()] {
    io.out << coinFlips(a->seed, a->count) << '\n';
    return 0;
  });
}

// Works back from IVs to the generator states that produce them. These are the states at the
// moment of the encounter; initial-seeds takes the same ranges further back to the seed at
// start-up.
void addCurrentSeeds(Program& p) {
  struct Args {
    IvRanges ivs;
    std::optional<int> nature;
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("current-seeds", "IV ranges to current seeds",
                        "  Every current seed whose Normal chain gives IVs in the ranges (each IV a or a-b).\n"
                        "  Prints current_seed,pid,nature,hp,atk,def,spa,spd,spe.");
  addOption<IvRanges>(app, "--ivs", a->ivs, ivsOf, "the six IVs, each a or a-b", "IVS")->required();
  addOption<std::optional<int>>(app, "--nature", a->nature, natureOf, "a nature's name or 0 to 24", "NATURE");
  addThreads(app, a->threads);
  p.setRun("current-seeds", [a, &io = p.io()] {
    CsvOut csv(io.out);
    csv << "current_seed,pid,nature,hp,atk,def,spa,spd,spe\n";
    ProgressLine progress(io, "current-seeds", csv);
    // The nature isn't stored in the chain but derived from the PID, so the two columns can't
    // disagree. Writing c.ivs fills the last six columns of the header.
    forEachIvChain(a->ivs, a->nature, writeRows<IvChain>(io, csv, [&](CsvOut& out, const IvChain& c) {
      out << Hex8{c.currentSeed} << ',' << Hex8{c.pid} << ',' << natureNames[natureIndex(c.pid)] << ',' << c.ivs << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

// Takes the same IV and nature options as current-seeds, but limits the search by advances and by
// the seed's low half instead of listing states alone.
void addInitialSeeds(Program& p) {
  struct Args {
    IvRanges ivs;
    std::optional<int> nature;
    // The pairs hold the defaults the help text names and stay as they are when the option is
    // absent.
    std::pair<std::int64_t, std::int64_t> advances{0, 1000}, delays{600, 2000};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("initial-seeds", "IV ranges to the initial seeds that reach them",
                        "  The initial seeds that reach those chains (defaults: advances 0-1000, delays 600-2000,\n"
                        "  the low half of the seed: the delay plus year - 2000).\n"
                        "  Prints initial_seed,advance,pid,nature,hp,atk,def,spa,spd,spe.");
  addOption<IvRanges>(app, "--ivs", a->ivs, ivsOf, "the six IVs, each a or a-b", "IVS")->required();
  addOption<std::optional<int>>(app, "--nature", a->nature, natureOf, "a nature's name or 0 to 24", "NATURE");
  using Span = std::pair<std::int64_t, std::int64_t>;
  addOption<Span>(app, "--advances", a->advances, spanIn(0, 0xFFFFFFFFLL), "advances before the PID", "MIN-MAX");
  // Despite the option's name this is the low 16 bits of the seed, not the bare delay: a delay of
  // 700 in 2010 is entered as 700 + 10 = 710. That is also why the limit is 0xFFFF.
  addOption<Span>(app, "--delays", a->delays, spanIn(0, 0xFFFF), "the seed's low half", "MIN-MAX");
  addThreads(app, a->threads);
  p.setRun("initial-seeds", [a, &io = p.io()] {
    gen4::InitialSeedRequest r;
    // The spans are read as 64-bit numbers. Their readers cap them at 0xFFFFFFFF and 0xFFFF, so
    // none of the four casts cuts off a bit; a higher cap would need wider fields.
    r.minAdvance = static_cast<std::uint32_t>(a->advances.first);
    r.maxAdvance = static_cast<std::uint32_t>(a->advances.second);
    r.minLowHalf = static_cast<std::uint32_t>(a->delays.first);
    r.maxLowHalf = static_cast<std::uint32_t>(a->delays.second);
    CsvOut csv(io.out);
    csv << "initial_seed,advance,pid,nature,hp,atk,def,spa,spd,spe\n";
    ProgressLine progress(io, "initial-seeds", csv);
    gen4::forEachInitialSeed(a->ivs, a->nature, r, writeRows<gen4::InitialSeed>(io, csv, [&](CsvOut& out, const gen4::InitialSeed& s) {
      out << Hex8{s.seed} << ',' << s.advance << ',' << Hex8{s.chain.pid} << ','
          << natureNames[natureIndex(s.chain.pid)] << ',' << s.chain.ivs << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

// With a single value to keep, the shared pointer holds the number itself. The option binds to
// *seed, and the run lambda's copy of the pointer keeps that number alive.
void addIds(Program& p) {
  auto seed = std::make_shared<u32>(0);
  CLI::App& app = p.add("ids", "The trainer IDs a new game gets from a seed",
                        "  The trainer ID, secret ID and trainer shiny value a new game started with SEED gets.\n"
                        "  Prints tid,sid,tsv.");
  addOption<u32>(app, "SEED", *seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  p.setRun("ids", [seed, &io = p.io()] {
    const gen4::TrainerIdPair ids = gen4::trainerIdsOfSeed(*seed);
    io.out << "tid,sid,tsv\n" << ids.tid << ',' << ids.sid << ',' << ids.tsv << '\n';
    return 0;
  });
}

// The reverse of ids: it tries the seeds of one minute and reports those that give the wanted
// trainer ID. Without --sid the secret ID is left open, so more rows can match.
void addFindIds(Program& p) {
  struct Args {
    gen4::TrainerIdRequest search;
    Date date{};
    // Read by readMinute, as hours and minutes only; the seconds are what the search runs through.
    TimeOfDay minute{};
    std::pair<std::int64_t, std::int64_t> delays{};
    unsigned threads = 1;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("find-ids", "The seconds and delays of a minute that give a trainer ID",
                        "  The seconds 0-59 of that minute and the delays whose new game gets the TID (and SID),\n"
                        "  printed as they are found (a wide range of delays takes minutes: 60 seeds per delay).\n"
                        "  Prints date,time,delay,seed,tid,sid,tsv.");
  addOption<u32>(app, "--tid", a->search.tid, numberAs<u32>(0, 65535), "the trainer ID", "T")->required();
  addOption<std::optional<u32>>(app, "--sid", a->search.sid, numberAs<u32>(0, 65535), "the secret ID", "S");
  addOption<Date>(app, "--date", a->date, dateOf, "the date", "YYYY-MM-DD")->required();
  addOption<TimeOfDay>(app, "--time", a->minute, readMinute, "the hour and minute", "hh:mm")->required();
  using Span = std::pair<std::int64_t, std::int64_t>;
  addOption<Span>(app, "--delays", a->delays, spanIn(0, 0xFFFFFFFFLL), "the delays", "MIN-MAX")->required();
  addThreads(app, a->threads);
  p.setRun("find-ids", [a, &io = p.io()] {
    // A copy of the request with TID and SID already in it. The minute needs both --date and
    // --time, so it can't be put together before parsing has ended.
    gen4::TrainerIdRequest s = a->search;
    s.minute = clockTime(a->date, a->minute, "--date");
    s.minDelay = a->delays.first;
    s.maxDelay = a->delays.second;
    CsvOut csv(io.out);
    csv << "date,time,delay,seed,tid,sid,tsv\n";
    ProgressLine progress(io, "find-ids", csv);
    // The work grows with the width of --delays: 1000 delays mean 1000 x 60 = 60,000 seeds to try.
    // Matches are printed as they come, so a long search shows results early.
    gen4::forEachTrainerIdMatch(s, writeRows<gen4::TrainerIdMatch>(io, csv, [&](CsvOut& out, const gen4::TrainerIdMatch& m) {
      out << dateText(m.time) << ',' << timeText(m.time) << ',' << m.delay << ',' << Hex8{m.seed} << ','
          << m.ids.tid << ',' << m.ids.sid << ',' << m.ids.tsv << '\n';
    }), progress.control(a->threads));
    return 0;
  });
}

// Lists a seed's pitches, or only the advances where a heard sequence of bands begins. Both ways
// share one row printer, so their columns are the same.
void addChatot(Program& p) {
  struct Args {
    u32 seed = 0;
    // The last advance is included: the default of 100 gives advances 0 to 100, which is 101 rows.
    std::uint32_t last = 100;
    std::optional<std::vector<int>> match;
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("chatot", "The pitch of Chatot's cry at each advance",
                        "  The pitch of Chatot's cry at advances 0 to N (100 by default) and its band L, ML, M, MH, H;\n"
                        "  --match keeps the advances where the heard bands (or 低, やや低, 中, やや高, 高) start.\n"
                        "  Prints advance,state,pitch,band.");
  addOption<u32>(app, "SEED", a->seed, seedOf, "the seed, hexadecimal", "SEED")->required();
  addOption<std::uint32_t>(app, "--advances", a->last, numberAs<std::uint32_t>(0, 10000000), "the last advance", "N");
  addOption<std::optional<std::vector<int>>>(
      app, "--match", a->match,
      [](const std::string& text, const std::string& name) {
        const auto bands = gen4::parseChatotBands(text);
        // Unreadable text and an empty list are refused alike, so when the run lambda finds a
        // match set, it holds at least one band.
        if (!bands || bands->empty())
          throw UsageError(name + " must be bands L, ML, M, MH, H (or 低, やや低, 中, やや高, 高): " + text);
        return bands;
      },
      "the bands heard", "BANDS");
  p.setRun("chatot", [a, &io = p.io()] {
    CsvOut csv(io.out);
    csv << "advance,state,pitch,band\n";
    // Kept in a variable because two paths use it. It returns false when no more rows are wanted,
    // which the loop below has to check itself.
    const RowSink<gen4::ChatotPitch> print = writeRows<gen4::ChatotPitch>(io, [&](const gen4::ChatotPitch& c) {
      csv << c.advance << ',' << Hex8{c.state} << ',' << c.pitch << ',' << gen4::chatotBandCode(c.band) << '\n';
    });
    if (a->match) {
      // The positions found are used as indexes into this list, so both calls must get the same
      // seed and last advance. The list holds all the pitches at once, up to ten million and one;
      // the path without --match avoids that.
      const auto pitches = gen4::chatotPitches(a->seed, a->last);
      for (const std::uint32_t k : gen4::whereChatotBandsStart(a->seed, a->last, *a->match))
        if (!print(pitches[k])) break;
      return 0;
    }
    gen4::forEachChatotPitch(a->seed, a->last, print);  // rows as they come
    return 0;
  });
}

// Narrows down IVs from observed stats. The base stats come from --base or from a species, and one
// of the two is needed; several --stats lines together restrict the same six IVs.
void addIvRanges(Program& p) {
  struct Args {
    StatsToIvsRequest request;
    // Records that --base was given. The row in the request has no empty state, so its values
    // can't tell.
    bool base = false;
    std::optional<int> species;
    std::optional<int> nature;
    std::vector<std::string> stats;
    std::string hiddenPower;
    std::string format = "csv";
  };
  auto a = std::make_shared<Args>();
  CLI::App& app = p.add("iv-ranges", "The IVs that levels and stats allow",
                        "  The IVs each stat allows (HP, Atk, Def, SpA, SpD, Spe); --format ivs prints them in the\n"
                        "  --ivs form of current-seeds. --species takes the species' base stats. Prints stat,min,max.");
  CLI::Option* base = addOption<StatRow>(
      app, "--base", a->request.base,
      [a](const std::string& text, const std::string& name) {
        a->base = true;
        return readStatRow(text, 1, 255, name);
      },
      "the six base stats", "B/B/B/B/B/B");
  CLI::Option* species = addOption<std::optional<int>>(
      app, "--species", a->species,
      [](const std::string& text, const std::string& name) -> std::optional<int> { return speciesNumberOf(text, name); },
      "a species (number or name): its base stats", "N|NAME");
  // Makes the parser refuse both options together, so the run lambda only has to handle neither or
  // one.
  base->excludes(species);
  addOption<std::optional<int>>(app, "--nature", a->nature, natureOf, "a nature's name or 0 to 24", "NATURE")
      ->required();
  addOption<StatRow>(app, "--evs", a->request.effort,
                     [](const std::string& text, const std::string& name) { return readStatRow(text, 0, 255, name); },
                     "the six effort values", "E/E/E/E/E/E");
  // The lines are collected by a function, as each text becomes a level with a row of stats.
  // expected(1) makes each --stats take one value; a list option would otherwise also swallow the
  // plain arguments after it.
  app.add_option_function<std::vector<std::string>>(
         "--stats",
         [a](const std::vector<std::string>& lines) {
           for (const std::string& line : lines) {
             // Splits at the first colon: 50:120/80/70/90/85/100 becomes level 50 and the six
             // stats behind it. The level must lie in 1 to 100 and each stat in 1 to 999.
             const auto colon = line.find(':');
             if (colon == std::string::npos) throw UsageError("--stats must be LEVEL:S/S/S/S/S/S: " + line);
             a->request.lines.push_back({static_cast<int>(readNumber(line.substr(0, colon), 1, 100, "--stats level")),
                                         readStatRow(line.substr(colon + 1), 1, 999, "--stats")});
           }
         },
         "a level and its six stats; one --stats per level")
      ->type_name("L:S/S/S/S/S/S")
      ->required()
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  addOption<std::optional<int>>(
      app, "--hidden-power", a->request.hiddenPowerType,
      [](const std::string& text, const std::string& name) {
        const std::size_t type = hiddenPowerTypeNames.find(text);
        // find reports an unknown name by an index past the end, so this test must come before the
        // index is used as the type's number.
        if (type >= hiddenPowerTypeNames.size()) throw UsageError(name + " must be a type's name: " + text);
        return std::optional<int>(static_cast<int>(type));
      },
      "the hidden power's type", "TYPE");
  addOption<std::string>(
      app, "--format", a->format,
      [](const std::string& text, const std::string& name) {
        if (text != "csv" && text != "ivs") throw UsageError(name + " must be csv or ivs: " + text);
        return text;
      },
      "csv (stat,min,max) or ivs (one line)", "csv|ivs");
  p.setRun("iv-ranges", [a, &io = p.io()] {
    StatsToIvsRequest r = a->request;
    if (!a->base && !a->species) throw UsageError("--base or --species is required");
    // Replaces the request's base row, which --base can't have filled since the two exclude each
    // other. The result is dereferenced at once, which relies on speciesNumberOf accepting only
    // species the table has.
    if (a->species) r.base = data::species(*a->species)->base;
    r.nature = *a->nature;
    const auto sets = possibleIvs(r);
    const auto ranges = ivRangesOf(sets);
    // In the order of the sets and ranges indexed below, which is also the order of the --stats
    // fields.
    static const char* const kStats[6] = {"hp", "atk", "def", "spa", "spd", "spe"};
    const bool csv = a->format == "csv";
    if (csv) io.out << "stat,min,max\n";
    // No ranges means that at least one stat has no possible IV. The stats with an empty set are
    // named on err, and the status stays 0, as an answer of no fit is not a failure.
    if (!ranges) {
      io.err << "velmora-cli: no IV fits";
      for (std::size_t k = 0; k < 6; ++k)
        if (sets[k].empty()) io.err << ' ' << kStats[k];
      io.err << '\n';
      return 0;
    }
    for (std::size_t k = 0; k < 6; ++k) {
      const IvRange one = (*ranges)[k];
      if (csv) {
        io.out << kStats[k] << ',' << one.min << ',' << one.max << '\n';
      } else {
        // Builds one line that --ivs can read back: a stat with min and max 31 prints as 31, one
        // from 0 to 5 as 0-5, joined by slashes with the line end after the sixth.
        io.out << one.min;
        if (one.max != one.min) io.out << '-' << one.max;
        io.out << (k < 5 ? '/' : '\n');
      }
    }
    return 0;
  });
}

}  // namespace

// Registers the commands in the order the header lists them. Only options and run lambdas are set
// up here; no search starts until a chosen command runs.
void addTimingCommands(Program& p) {
  addSeedToTime(p);
  addCalibrate(p);
  addCoinFlips(p);
  addCurrentSeeds(p);
  addInitialSeeds(p);
  addIds(p);
  addFindIds(p);
  addChatot(p);
  addIvRanges(p);
}

}  // namespace velmora::cli
