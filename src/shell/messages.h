// Texts the window shows in its message boxes.
#pragma once

namespace velmora {

inline constexpr const char* kCannotCreateFile =
    "出力用ファイルが作れません。別のアプリケーションなどで開いている場合は閉じてから再度試してみてください";

}  // namespace velmora
