// Arbitrary bytes through the four conversions: none may crash, and where
// their forms overlap they must agree.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/conversions.h"

using namespace velmora;

namespace {

template <class F>
auto attempt(F f) -> std::optional<decltype(f())> {
  try {
    return f();
  } catch (const ConversionError&) {
    return std::nullopt;
  }
}

void check(bool condition) {
  if (!condition) std::abort();
}

// Only the characters of a decimal floating-point text, so that the C
// library's own reading of it is the same number form.
bool isDecimalFloatText(std::string_view text) {
  for (char c : text)
    if (!(c == ' ' || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E' || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool isPlainDecimal(std::string_view text) {
  for (char c : text)
    if (c == '$' || c == 'x' || c == 'X') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto i32 = attempt([&] { return StrToInt(text); });
  const auto i64 = attempt([&] { return StrToInt64(text); });
  const auto f = attempt([&] { return StrToFloat(text); });
  check(StrToIntDef(text, 12345) == i32.value_or(12345));
  check(StrToIntDef(text, -7) == i32.value_or(-7));
  if (i32) {
    // Every 32-bit text is a 64-bit text with the same low 32 bits.
    check(i64.has_value());
    check(static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*i64))) == *i32);
    if (isPlainDecimal(text)) {
      check(*i64 == *i32);
      check(f.has_value() && *f == static_cast<double>(*i32));
    }
  }
  if (i64 && isPlainDecimal(text) && *i64 > -(1LL << 53) && *i64 < (1LL << 53))
    check(f.has_value() && *f == static_cast<double>(*i64));
  if (isDecimalFloatText(text)) {
    // The C library as the reference: a text it reads to the end is too large
    // for us exactly when it overflows there, and has the same value otherwise.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double reference = std::strtod(copy.c_str(), &end);
    if (end == copy.c_str() + copy.size() && !copy.empty()) {
      const bool overflow = errno == ERANGE && std::isinf(reference);
      if (overflow) check(!f.has_value());
      if (errno == 0) check(f.has_value() && *f == reference);
    }
  }
  if (f) {
    const auto t = attempt([&] { return truncateToInt64(*f, text); });
    if (t) check(static_cast<double>(*t) == static_cast<double>(static_cast<std::int64_t>(*f)));
  }
  return 0;
}
