// The date row (the initial seed from a date and time) and the test buttons.
#include "rng/date_seed.h"
#include "shell/messages.h"
#include "shell/tform1.h"
#include "text/strprintf.h"

namespace velmora {

void TForm1::fillCurrentDateTime() {
  const DateTime now = clock_.now();
  setText("Edityy", strprintf("%04d", now.year));
  setText("Editmm", strprintf("%02d", now.month));
  setText("Editdd", strprintf("%02d", now.day));
  setText("Edithh", strprintf("%02d", now.hour));
  setText("Editnn", strprintf("%02d", now.minute));
  setText("Editss", strprintf("%02d", now.second));
}

void TForm1::makeDateSeed() {
  const std::int32_t added = readIntDef("r4value", 0);
  const std::int32_t year = readIntDef("Edityy", 2000);
  const std::int32_t month = readIntDef("Editmm", 1);
  const std::int32_t day = readIntDef("Editdd", 1);
  const std::int32_t hour = readIntDef("Edithh", 0);
  const std::int32_t minute = readIntDef("Editnn", 0);
  const std::int32_t second = readIntDef("Editss", 0);
  setText("ListSeed", strprintf("0x%08X", dateSeed(year, month, day, hour, minute, second, added)));
}

void TForm1::Button11Click() { makeDateSeed(); }

void TForm1::Button12Click() {
  fillCurrentDateTime();
  makeDateSeed();
}

void TForm1::Button13Click() {}  // a test button that does nothing

// The trace of 65,537 states from the seed into seed.txt.
void TForm1::Button10Click() {
  const auto s = static_cast<u32>(static_cast<std::uint64_t>(readInt64("ListSeed")));
  if (!writeSeedTrace("seed.txt", s)) form_.showMessage(kCannotCreateFile);
}

// The ten states before the seed.
void TForm1::Button17Click() {
  form_.clearMemo("CheckMemo");
  auto s = static_cast<u32>(static_cast<std::uint64_t>(readInt64("ListSeed")));
  for (int i = 0; i < 10; ++i) {
    s = prngPrev(s);
    addLine("CheckMemo", strprintf("%08X", s));
  }
}

}  // namespace velmora
