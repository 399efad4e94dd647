// The initial seed from a date, a time and an added value, and the trace of
// the generator that the test buttons write.
#pragma once

#include <cstdint>
#include <string>

#include "core/prng.h"
#include "core/text/replacing_file.h"

namespace velmora {

// (month × day + minute + second) × 2^24 + hour × 2^16 + (year − 2000) + added,
// in 32-bit arithmetic with wrap-around and no range checks.
u32 dateSeed(std::int32_t year, std::int32_t month, std::int32_t day, std::int32_t hour, std::int32_t minute,
             std::int32_t second, std::int32_t added);

inline constexpr u32 kTraceLines = 65537;

// One line of the trace for step i and state s (without line end): the state
// as the first draw s1, its PID from s1 and s2, and the IVs of s3 and s4,
// "%07d回目,%08X,PID 0x%08X,%2d,%2d,%2d,%2d,%2d,%2d,(%08X)", in code page 932.
void appendTraceLine(std::string& out, u32 step, u32 s);

// Writes the 65,537 lines from s into the file; None, or why it could not
// be created or written.
OutputFailure writeSeedTrace(const std::string& path, u32 s);

}  // namespace velmora
