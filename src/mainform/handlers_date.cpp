// The date row (the initial seed from a date and time) and the test buttons.
#include "mainform/date_seed.h"
#include "mainform/messages.h"
#include "mainform/tform1.h"
#include "core/text/strprintf.h"

namespace velmora {

void TForm1::fillCurrentDateTime() {
  const DateTime now = clock_.now();
  const int values[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
  for (std::size_t k = 0; k < 6; ++k) setText(ctl::DateFields[k], strprintf(k == 0 ? "%04d" : "%02d", values[k]));
}

void TForm1::makeDateSeed() {
  const std::int32_t added = readIntDef(ctl::r4value, 0);
  static constexpr std::int32_t kDefaults[6] = {2000, 1, 1, 0, 0, 0};
  std::int32_t v[6];
  for (std::size_t k = 0; k < 6; ++k) v[k] = readIntDef(ctl::DateFields[k], kDefaults[k]);
  setText(ctl::ListSeed, strprintf("0x%08X", dateSeed(v[0], v[1], v[2], v[3], v[4], v[5], added)));
}

void TForm1::Button11Click() { makeDateSeed(); }

void TForm1::Button12Click() {
  fillCurrentDateTime();
  makeDateSeed();
}

void TForm1::Button13Click() {}  // a test button that does nothing

// The trace of 65,537 states from the seed into seed.txt.
void TForm1::Button10Click() {
  if (const OutputFailure failure = writeSeedTrace("seed.txt", readU32(ctl::ListSeed)); failure != OutputFailure::None)
    form_.showMessage(outputFailureMessage(failure));
}

// The ten states before the seed.
void TForm1::Button17Click() {
  form_.clearMemo(ctl::CheckMemo);
  u32 s = readU32(ctl::ListSeed);
  for (int i = 0; i < 10; ++i) {
    s = prngPrev(s);
    addLine(ctl::CheckMemo, strprintf("%08X", s));
  }
}

}  // namespace velmora
