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

  strShinyFilter& f = shinyFilter;
  f.natureFilter = form_.text("ListNatureFilter");
  f.abilityFilter = form_.text("ListAbilityFilter");
  f.genderLimit = static_cast<std::uint8_t>(readIntDef("ListGenderFilter", 0) & 0xFF);
  static const char* const ivFields[6] = {"ListIVHPFilter",   "ListIVAtkFilter",  "ListIVDefFilter",
                                          "ListIVAgiFilter",  "ListIVSAtkFilter", "ListIVSDefFilter"};  // slot order
  for (std::size_t k = 0; k < 6; ++k) f.ivMin[k] = static_cast<std::uint8_t>(readIntDef(ivFields[k], 16) & 0xFF);
  f.hiddenPowerTypeFilter = form_.text("ListHiddenTypeFilter");
  f.hiddenPowerMin = readIntDef("ListHiddenValueFilter", 0);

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
