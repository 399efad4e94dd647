// STEP-1: the current seed from the IVs and nature of a creature just caught.
#include "mainform/current_seed.h"
#include "mainform/tform1.h"
#include "core/text/strprintf.h"

namespace velmora {

void TForm1::Button19Click() {
  const u32 ivWord = readIvWord(ctl::ListIvs);
  const int natureIndex = form_.itemIndex(ctl::ListIVNature);
  addLine(ctl::ListMemo, strprintf("IVs %08x , %02X", ivWord, static_cast<unsigned>(natureIndex)));
  const CurrentSeedReport report = identifyCurrentSeed(ivWord, natureIndex);
  for (const auto& line : report.lines) addLine(ctl::ListMemo, line);
  setText(ctl::ListSeed, report.seedText);
}

}  // namespace velmora
