// The arrows between the six IV fields and an IV word, and the copy and clear
// buttons of CheckMemo.
#include "mainform/tform1.h"
#include "core/text/strprintf.h"

namespace velmora {

// → : every field is read before Edit1 is written, so a bad field changes nothing.
void TForm1::Button15Click() { setText(ctl::Edit1, strprintf("0x%08X", readIvWord(ctl::GIvs))); }

// ← : bits 30 and 31 of the word are ignored. The fields are written in
// IV-slot order: HP, Atk, Def, Agi, SAtk, SDef.
void TForm1::Button1Click() {
  const Ivs ivs = unpackIvs(static_cast<u32>(readInt(ctl::Edit1)));
  for (std::size_t slot = 0; slot < 6; ++slot) setText(ctl::GIvs[slot], strprintf("%u", ivs[slot]));
}

void TForm1::Button4Click() { form_.selectAllAndCopy(ctl::CheckMemo); }

void TForm1::Button7Click() { form_.clearMemo(ctl::CheckMemo); }

}  // namespace velmora
