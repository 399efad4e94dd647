/*
 * Packs a date and time into a 32-bit seed, and writes the run of states that follows a seed to a
 * text file. Each trace line is built from its own state alone, so the writer only has to step the
 * state between lines and hand the filled buffer on.
 */
#include "mainform/date_seed.h"

#include "mainform/row_texts.h"
#include "core/traits.h"
#include "core/text/cp932_file.h"
#include "core/text/digits.h"

namespace velmora {

u32 dateSeed(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, std::int32_t added) {
  const auto u = [](std::int32_t v) { return static_cast<u32>(v); };
  // The top byte keeps only the sum modulo 256: 12 * 31 + 59 + 59 = 490 = 0x1EA leaves 0xEA. A
  // year before 2000 wraps and borrows from the hour bits.
  return (u(month) * u(day) + u(minute) + u(second)) * 0x1000000u + u(hour) * 0x10000u + (u(year) - 2000u) + u(added);
}

void appendTraceLine(std::string& out, u32 step, u32 s) {
  const std::string& frameSuffix = encodedNames(TextEncoding::Cp932).frameSuffix;
  const u32 s2 = prngNext(s), s3 = prngNext(s2), s4 = prngNext(s3);
  const u32 ivWord = ivWordFromPair(ivHalf(s3), ivHalf(s4));
  char line[96];
  char* p = putZeroPadded(line, step, 7);
  p = putText(p, frameSuffix);
  *p++ = ',';
  p = putHex8(p, s);
  p = putText(p, ",PID 0x");
  p = putHex8(p, pidFromPair(s, s2));
  const Ivs ivs = unpackIvs(ivWord);
  for (const int slot : kDisplayOrder) {
    *p++ = ',';
    p = putTwoWide(p, ivs[static_cast<std::size_t>(slot)]);  // IVs are 0 to 31
  }
  p = putText(p, ",(");
  p = putHex8(p, ivWord);
  *p++ = ')';
  out.append(line, static_cast<std::size_t>(p - line));
}

OutputFailure writeSeedTrace(const std::string& path, u32 s) {
  Cp932File file;
  if (!file.create(path)) return file.failure();
  // Lines go out in chunks, written in the background while the next is formatted.
  ChunkedOutput out(file, 1 << 16);
  for (u32 i = 0; i < kTraceLines; ++i) {
    appendTraceLine(out.buffer(), i, s);
    out.buffer() += "\r\n";
    out.maybeHandOver();
    s = prngNext(s);
  }
  out.finish();
  return file.close() ? OutputFailure::None : file.failure();
}

}  // namespace velmora
