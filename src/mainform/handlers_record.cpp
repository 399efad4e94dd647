// Creature record files dropped onto the window, and the hidden PIDCheck button.
#include "core/record/pid_check.h"
#include "core/record/pkm.h"
#include "mainform/tform1.h"

namespace velmora {

void TForm1::FilesDropped(const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    addLine(ctl::CheckMemo, path);
    // A file that cannot be opened ends the whole drop; later files are skipped.
    const auto record = readRecordFile(path);
    if (!record) return;
    clspkm pkm;
    pkm.setData(&*record);
    const u32 pid = pkm.readIds().pid;
    for (const auto& line : checkDroppedPid(pid, pkm.readIvs().dword)) addLine(ctl::CheckMemo, line);
    for (const auto& line : scanPidSeeds(pid)) addLine(ctl::CheckMemo, line);
  }
}

// Behind the hidden, disabled PIDCheck button: the check on the typed PID and IV word.
void TForm1::Button14Click() {
  const u32 pid = readU32(ctl::GPID);
  const u32 ivDword = readU32(ctl::Edit1);
  for (const auto& line : checkDroppedPid(pid, ivDword)) addLine(ctl::CheckMemo, line);
}

}  // namespace velmora
