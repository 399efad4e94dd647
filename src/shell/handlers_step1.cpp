// STEP-1: the current seed from the IVs and nature of a creature just caught.
#include "rng/current_seed.h"
#include "shell/ivs_from_fields.h"
#include "shell/tform1.h"
#include "text/strprintf.h"

namespace velmora {

void TForm1::Button19Click() {
  const u32 ivWord = ivWordFromFields(readIvFields("List"));
  const int natureIndex = form_.itemIndex("ListIVNature");
  addLine("ListMemo", strprintf("IVs %08x , %02X", ivWord, static_cast<unsigned>(natureIndex)));
  const CurrentSeedReport report = identifyCurrentSeed(ivWord, natureIndex);
  for (const auto& line : report.lines) addLine("ListMemo", line);
  setText("ListSeed", report.seedText);
}

}  // namespace velmora
