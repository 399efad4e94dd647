// Texts the window shows in its message boxes.
#pragma once

#include "core/text/replacing_file.h"

namespace velmora {

inline constexpr const char* kCannotCreateFile =
    "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください";
// When the cause is known to be another: the folder or the disk.
inline constexpr const char* kFolderReadOnly =
    "出力用ファイルが作れません。このフォルダには書き込めません（読み取り専用か、書き込む権限がありません）";
inline constexpr const char* kDiskFull =
    "出力用ファイルを書ききれませんでした。ディスクの空き（または書けるファイルの大きさ）が足りません。"
    "前の結果のファイルはそのまま残っています";
inline constexpr const char* kWriteFailed =
    "出力用ファイルを書ききれませんでした。ディスクに書き込めません。前の結果のファイルはそのまま残っています";

// The message for an output that could not be written.
inline const char* outputFailureMessage(OutputFailure failure) {
  switch (failure) {
    case OutputFailure::FolderReadOnly: return kFolderReadOnly;
    case OutputFailure::DiskFull: return kDiskFull;
    case OutputFailure::WriteFailed: return kWriteFailed;
    default: return kCannotCreateFile;
  }
}

}  // namespace velmora
