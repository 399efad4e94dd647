// The arrows between the six IV fields and an IV word, and the copy and clear
// buttons of CheckMemo.
#include "shell/ivs_from_fields.h"
#include "shell/tform1.h"
#include "text/strprintf.h"

namespace velmora {

// → : every field is read before Edit1 is written, so a bad field changes nothing.
void TForm1::Button15Click() {
  setText("Edit1", strprintf("0x%08X", ivWordFromFields(readIvFields("GIV"))));
}

// ← : bits 30 and 31 of the word are ignored.
void TForm1::Button1Click() {
  const auto ivs = unpackIvs(static_cast<u32>(readInt("Edit1")));
  setText("GIVHP", strprintf("%u", ivs[kHp]));
  setText("GIVAtk", strprintf("%u", ivs[kAttack]));
  setText("GIVDef", strprintf("%u", ivs[kDefense]));
  setText("GIVAgi", strprintf("%u", ivs[kSpeed]));
  setText("GIVSAtk", strprintf("%u", ivs[kSpAttack]));
  setText("GIVSDef", strprintf("%u", ivs[kSpDefense]));
}

void TForm1::Button4Click() { form_.selectAllAndCopy("CheckMemo"); }

void TForm1::Button7Click() { form_.clearMemo("CheckMemo"); }

}  // namespace velmora
