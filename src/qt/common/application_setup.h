// What the window program sets up on the application before its window:
// its name for the desktop, its icon, and Qt's own texts in Japanese.
#pragma once

class QApplication;
class QMessageBox;

namespace velmora {

inline constexpr const char* kApplicationName = "Velmora";
inline constexpr const char* kDesktopFileName = "io.github.velmora.Velmora";

void prepareApplication(QApplication& app);

// Whether Qt's own Japanese texts (the standard buttons) were found.
bool japaneseQtTextsLoaded();

// Shows a modal box with the application's title, which is empty.
int execUntitled(QMessageBox& box);

}  // namespace velmora
