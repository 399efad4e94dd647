#include "mainform/pid_search.h"

#include "mainform/row_texts.h"
#include "core/text/cp932_file.h"
#include "core/text/digits.h"
#include "core/text/strprintf.h"
#include "core/work/parallel_search.h"

namespace velmora {
namespace {

// Rows go to the file in chunks of this size, written in the background.
constexpr std::size_t kChunkBytes = 1 << 20;
// A progress line every this many steps of a search's loop.
constexpr u32 kProgressStep = 1311;

// The rows of i = first to last (rowsOf(i, text) appends i's lines), each
// i's after the progress line of the format (its percentage grows by 2 at
// every step) that comes before each multiple of kProgressStep; the rows
// so far then reach the file. The rows are made on the report's threads and
// written here in the order of i, so the file is the same for any number.
template <class RowsOf>
void writeWithProgress(u32 first, u32 last, const char* format, const SearchReport& report, ChunkedOutput& rows,
                       RowsOf&& rowsOf) {
  struct Lines {
    u32 i;
    std::string text;
  };
  const SliceSearch<Lines> part = [&](Slice slice, const RowSink<Lines>& sink, const SearchControl&) {
    for (std::uint64_t k = slice.begin; k < slice.end; ++k) {
      Lines lines{static_cast<u32>(first + k), {}};
      rowsOf(lines.i, lines.text);
      if (!sink(lines)) return false;
    }
    return true;
  };
  int percent = 0;
  SearchControl control;
  control.threads = report.threads;
  searchInSlices<Lines>(std::uint64_t{last} - first + 1, part, [&](const Lines& lines) {
    if (lines.i % kProgressStep == 0) {
      percent += 2;
      report.progress(strprintf(format, percent));
      rows.flush();
    }
    rows.buffer() += lines.text;
    rows.maybeHandOver();
  }, control);
}

// The file of a search: created, given its header, filled by fill(rows), closed.
template <class Fill>
SearchFileResult writeSearchFile(const std::string& path, const SearchReport& report, Fill&& fill) {
  Cp932File file;
  if (!file.create(path)) return {SearchFileResult::CannotCreate, file.failure()};
  file.writeLine(kPidSearchHeader);
  file.flush();
  if (report.started) report.started();
  ChunkedOutput rows(file, kChunkBytes);
  fill(rows);
  rows.finish();
  if (!file.close()) return {SearchFileResult::Incomplete, file.failure()};
  return {SearchFileResult::Written};
}

}  // namespace

void SearchRowFormatter::append(std::string& out, const SearchRow& row) {
  const EncodedNames& names = encodedNames(TextEncoding::Cp932);
  if (prefixLength_ == 0 || row.pid != pid_) {
    char* q = putZeroPadded(prefix_, row.pid, 10);
    *q++ = ',';
    q = putText(q, names.natureCodes[natureIndex(row.pid)]);
    *q++ = ',';
    q = putThreeDigits(q, genderValue(row.pid));
    *q++ = ',';
    q = putText(q, names.abilities[abilitySlot(row.pid)]);
    *q++ = ',';
    pid_ = row.pid;
    prefixLength_ = static_cast<std::size_t>(q - prefix_);
  }
  const PatternStructure& p = kPatternStructures[row.structure];
  char line[192];
  char* q = putText(line, std::string_view(prefix_, prefixLength_));
  for (const int slot : kDisplayOrder) {
    q = putThreeDigits(q, row.ivs[static_cast<std::size_t>(slot)]);  // IVs are 0 to 31
    *q++ = ',';
  }
  q = putText(q, names.types[static_cast<std::size_t>(row.hiddenPowerType)]);
  *q++ = ',';
  q = putTwoDigits(q, static_cast<u32>(row.hiddenPower));  // 30 to 70
  *q++ = ',';
  *q++ = ' ';
  q = putText(q, p.name);
  if (p.order == DrawOrder::Event) {
    q = putText(q, isRestrictedSeed(row.seed) ? ",Restricted" : ",UnRestricted");
  } else if (p.flag == 1) {  // the first pattern's rows carry their seed
    *q++ = ',';
    q = putZeroPadded(q, row.seed, 1);
  }
  q = putText(q, "\r\n");
  out.append(line, static_cast<std::size_t>(q - line));
}

SearchFileResult writeShinySearch(const std::string& path, u32 tid, u32 sid, const CandidateFilter& filter,
                                  const SearchReport& report, ChainSource source) {
  const PidSearch search(filter, source);
  return writeSearchFile(path, report, [&](ChunkedOutput& rows) {
    writeWithProgress(1, 0xFFFFu, "約%d%%完了", report, rows, [&](u32 h, std::string& text) {  // high half 0 is not searched
      SearchRowFormatter format;
      const auto onRow = [&](const SearchRow& row) { format.append(text, row); };
      for (u32 j = 0; j < 8; ++j) {
        const u32 pid = shinyPid(h, j, tid, sid);
        if (filter.pidPasses(pid)) search.rowsOfPid(pid, onRow);
      }
    });
  });
}

SearchFileResult writeRestrictedSearch(const std::string& path, const CandidateFilter& filter,
                                       const SearchReport& report) {
  const PidSearch search(filter);
  return writeSearchFile(path, report, [&](ChunkedOutput& rows) {
    writeWithProgress(0, 0xEFFFu, "Restrict PID検索中... 約%d%%完了", report, rows, [&](u32 seed, std::string& text) {
      SearchRowFormatter format;
      const Chain chain = chainFromSeed(seed);
      if (filter.pidPasses(pidOfChain(chain, DrawOrder::Event)))
        search.rowsOfEventChain(chain, [&](const SearchRow& row) { format.append(text, row); });
    });
  });
}

}  // namespace velmora
