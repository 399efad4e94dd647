// STEP-2: the spread lists of the next 3,000 frames after the seed.
#include "rng/candidate_filter.h"
#include "rng/spread_list.h"
#include "shell/messages.h"
#include "shell/tform1.h"
#include "text/strprintf.h"

namespace velmora {

void TForm1::Button16Click() {
  form_.clearMemo("ListMemo");
  const auto seed = static_cast<u32>(static_cast<std::uint64_t>(readInt64("ListSeed")));
  addLine("CheckMemo", strprintf("%08X", prngPrev(seed)));
  const int syncIndex = form_.itemIndex("ListSync");
  const std::int32_t offsetA = readInt("ListOffsetA");
  const u32 t0 = offsetA > 0 ? jumpAhead(seed, static_cast<u32>(offsetA)) : seed;
  const std::string listType = form_.text("ListType");
  const std::int32_t offsetB = readInt("ListOffsetB");

  // The pattern flags stay as the last search left them.
  readFilterFields(shinyFilter, {"ListNatureFilter",
                                 "ListAbilityFilter",
                                 "ListGenderFilter",
                                 {"ListIVHPFilter", "ListIVAtkFilter", "ListIVDefFilter", "ListIVAgiFilter",
                                  "ListIVSAtkFilter", "ListIVSDefFilter"},
                                 "ListHiddenTypeFilter",
                                 "ListHiddenValueFilter"});

  // A file that cannot be written ends its writer, as before, but says so.
  SpreadListWriter writer(t0, offsetB, {[this](const std::string& line) { addLine("ListMemo", line); },
                                        [this](const std::string&) { form_.showMessage(kCannotCreateFile); }});
  if (listType == "シンクロ無し") {
    writer.writeNoSyncList();
  } else if (listType == "シンクロ有り") {
    writer.writeSyncList(syncIndex);
  } else if (listType == "徘徊") {
    writer.writePlainList(true);
  } else {
    addLine("CheckMemo", "処理失敗");
    return;
  }
  writer.writePlainList(false);
}

}  // namespace velmora
