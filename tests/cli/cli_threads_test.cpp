// Every search and long walk prints the same bytes on any number of
// threads: whole, cut short by an output that stops taking rows, and
// stopped by Ctrl-C (a prefix of the whole).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <streambuf>

#include "cli_run.h"

namespace velmora {
namespace {

using Args = std::vector<std::string>;

const std::string kIvs25 = "25-31/25-31/25-31/25-31/25-31/25-31";
const std::string kIvs28 = "28-31/28-31/28-31/28-31/28-31/28-31";
const std::string kAnyIvs = "0-31/0-31/0-31/0-31/0-31/0-31";
const std::string kParents[] = {"--parent-a", "31/31/31/31/31/31", "--parent-b", "0/0/0/0/0/0"};

// One command of each search kind (and of each walk that spreads), each
// finding rows in several of its slices.
const std::vector<Args>& commands() {
  static const std::vector<Args> all = {
      // GBA: from the IVs; forwards with a row limit; two initial seeds.
      {"search3", "--game", "emerald", "--method", "1", "--encounter", "land", "--location", "Route 111", "--nature",
       "ようき", "--ivs", kIvs25, "--max-frame", "4294967295"},
      {"search3", "--game", "emerald", "--method", "1", "--species", "263", "--ivs", kAnyIvs, "--max-frame", "20000",
       "--limit", "700"},
      {"search3", "--game", "ruby", "--method", "1", "--species", "263", "--ivs", "20-31/0-31/0-31/0-31/0-31/0-31",
       "--initial", "5A0,1234", "--max-frame", "30000"},
      // Generation 4: back from the IVs (wild and stationary), forwards over few seeds.
      {"search4", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--lead", "synchronize:ようき",
       "--nature", "ようき", "--ivs", kIvs28, "--advances", "0-3000", "--delays", "600-3000"},
      {"search4", "--game", "platinum", "--species", "レジスチル", "--ivs", kIvs28, "--advances", "0-2000", "--delays",
       "600-2000"},
      {"search4", "--game", "diamond", "--encounter", "grass", "--location", "Route 201", "--ivs",
       "20-31/0-31/0-31/0-31/0-31/0-31", "--nature", "ようき", "--advances", "0-30", "--delays", "600-601"},
      {"initial-seeds", "--ivs", kIvs28, "--advances", "0-2000", "--delays", "600-3000"},
      {"current-seeds", "--ivs", "29-31/29-31/29-31/29-31/29-31/0-31"},
      {"find-ids", "--tid", "12345", "--date", "2000-01-01", "--time", "00:00", "--delays", "0-16383"},
      {"ids3", "--game", "ruby", "--seed", "0", "--advances", "0-20000"},
      {"calibrate", "--date", "2010-04-01", "--time", "09:30:00", "--delay", "5000", "--delay-range", "300",
       "--second-range", "2", "--match", "H"},
      {"calibrate", "--game", "heartgold", "--date", "2010-04-01", "--time", "09:30:00", "--delay", "5000",
       "--delay-range", "300", "--second-range", "2"},
      {"egg4-shiny", "--masuda", "--tid", "12345", "--sid", "54321", "--date", "2010-04-01", "--time", "09:30",
       "--delays", "600-2599", "--advances", "0-20"},
      {"egg4-search", "--game", "soulsilver", "--date", "2010-04-01", "--time", "09:30", "--delays", "600-1200",
       "--masuda", "--tid", "12345", "--sid", "54321", "--shiny", kParents[0], kParents[1], kParents[2], kParents[3],
       "--held-advances", "0-30", "--pickup-advances", "0-10"},
      {"egg4-pickup-search", "--game", "diamond", "--date", "2010-04-01", "--time", "09:30", "--delays", "600-900",
       kParents[0], kParents[1], kParents[2], kParents[3], "--ivs", "31/31/0-31/0-31/0-31/0-31"},
      {"egg3", "--game", "emerald", "--held-advances", "0-3000", "--pickup-advances", "0-5", "--method", "normal",
       kParents[0], kParents[1], kParents[2], kParents[3], "--nature", "ようき"},
      {"egg3-shiny", "--game", "emerald", "--held-advances", "0-20000", "--redraws", "0-2", "--tid", "12345", "--sid",
       "54321"},
      {"event4", "--game", "diamond", "--search", "--ivs", kIvs28, "--advances", "0-2000", "--delays", "600-3000"},
      // The per-advance walks.
      {"wild3", "0", "--game", "emerald", "--method", "1", "--encounter", "land", "--location", "Route 111",
       "--advances", "0-20000"},
      {"wild4", "4B0C02A8", "--game", "platinum", "--encounter", "grass", "--location", "Route 222", "--advances",
       "0-20000"},
      {"egg4-pickup", "0", "--game", "diamond", kParents[0], kParents[1], kParents[2], kParents[3], "--advances",
       "0-20000"},
  };
  return all;
}

Args withThreads(Args args, int threads) {
  args.push_back("--threads");
  args.push_back(std::to_string(threads));
  return args;
}

// An output that takes `room` bytes, then fails; or, with an interrupt flag,
// takes everything and raises the flag once `room` bytes have come.
class LimitedOutput : public std::streambuf {
 public:
  LimitedOutput(std::size_t room, std::atomic<bool>* interrupt = nullptr) : room_(room), interrupt_(interrupt) {}
  const std::string& text() const { return text_; }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    auto take = static_cast<std::size_t>(n);
    if (!interrupt_) take = std::min(take, room_ - std::min(room_, text_.size()));
    text_.append(s, take);
    if (interrupt_ && text_.size() >= room_) interrupt_->store(true);
    return static_cast<std::streamsize>(take);
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
  }

 private:
  std::size_t room_;
  std::atomic<bool>* interrupt_;
  std::string text_;
};

class EveryThreadCount : public testing::TestWithParam<Args> {};

TEST_P(EveryThreadCount, PrintsTheSameBytes) {
  const CliRun one = cli(withThreads(GetParam(), 1));
  ASSERT_EQ(one.status, 0) << one.err;
  ASSERT_GT(lines(one.out).size(), 5u) << "too few rows to show a difference";
  for (const int threads : {2, 3, 7}) {
    const CliRun many = cli(withThreads(GetParam(), threads));
    EXPECT_EQ(many.status, 0) << many.err;
    // A walk forwards that stops once it can keep no more counts what it met
    // on the way, more on more threads: only that count may differ.
    if (one.err.find("more than") == std::string::npos) {
      EXPECT_EQ(many.err, one.err) << threads << " threads";
    }
    EXPECT_TRUE(many.out == one.out) << threads << " threads: the rows differ";
  }
}

// A reader that stops taking rows gets exactly the bytes before it stopped,
// and the search ends; Ctrl-C leaves a prefix of the rows and exit 130.
TEST_P(EveryThreadCount, StopsWithAPrefix) {
  const std::string whole = cli(withThreads(GetParam(), 1)).out;
  const std::size_t room = whole.size() / 3;
  for (const int threads : {1, 2, 7}) {
    LimitedOutput full(room);
    std::ostream out(&full);
    std::ostringstream err;
    EXPECT_EQ(runCli(withThreads(GetParam(), threads), out, err), 1) << threads << " threads";
    EXPECT_TRUE(full.text() == whole.substr(0, room)) << threads << " threads";

    std::atomic<bool> interrupt = false;
    LimitedOutput interrupted(room, &interrupt);
    std::ostream out2(&interrupted);
    std::ostringstream err2;
    CliOptions options;
    options.interrupt = &interrupt;
    const int status = runCli(withThreads(GetParam(), threads), out2, err2, options);
    EXPECT_EQ(status, 130) << threads << " threads: " << err2.str();
    EXPECT_TRUE(whole.starts_with(interrupted.text())) << threads << " threads: not a prefix";
  }
}

INSTANTIATE_TEST_SUITE_P(Searches, EveryThreadCount, testing::ValuesIn(commands()),
                         [](const testing::TestParamInfo<Args>& command) {
                           std::string name = command.param[0];
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + "_" + std::to_string(command.index);
                         });

TEST(CliThreads, ThreadsIsCheckedAndListed) {
  const CliRun zero = cli({"find-ids", "--tid", "1", "--date", "2000-01-01", "--time", "00:00", "--delays", "0-9",
                           "--threads", "0"});
  EXPECT_EQ(zero.status, 2);
  EXPECT_NE(zero.err.find("--threads"), std::string::npos) << zero.err;
  EXPECT_NE(cli({"search3", "--help"}).out.find("--threads N"), std::string::npos);
}

}  // namespace
}  // namespace velmora
