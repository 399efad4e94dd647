// STEP-2: the spread lists of the next 3,000 frames after the seed.
#include "mainform/spread_list.h"
#include "mainform/messages.h"
#include "mainform/tform1.h"
#include "core/text/strprintf.h"

namespace velmora {

void TForm1::Button16Click() {
  form_.clearMemo(ctl::ListMemo);
  const u32 seed = readU32(ctl::ListSeed);
  addLine(ctl::CheckMemo, strprintf("%08X", prngPrev(seed)));
  const int syncIndex = form_.itemIndex(ctl::ListSync);
  const std::int32_t offsetA = readInt(ctl::ListOffsetA);
  const u32 t0 = offsetA > 0 ? jumpAhead(seed, static_cast<u32>(offsetA)) : seed;
  const std::string listType = form_.text(ctl::ListType);
  const std::int32_t offsetB = readInt(ctl::ListOffsetB);
  readFilterFields(shinyFilter_, ctl::ListFilters);

  // A file that cannot be written ends its writer, as before, but says so.
  SpreadListWriter writer(t0, offsetB, CandidateFilter(shinyFilter_, GenderBound::AtMost),
                          {[this](const std::string& line) { addLine(ctl::ListMemo, line); },
                           [this](const std::string&) { form_.showMessage(kCannotCreateFile); }});
  if (listType == "シンクロ無し") {
    writer.writeNoSyncList();
  } else if (listType == "シンクロ有り") {
    writer.writeSyncList(syncIndex);
  } else if (listType == "徘徊") {
    writer.writePlainList(true);
  } else {
    addLine(ctl::CheckMemo, "処理失敗");
    return;
  }
  writer.writePlainList(false);
}

}  // namespace velmora
