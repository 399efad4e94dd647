// Handlers whose calculators are still to come. Each is wired to its control
// so that the window already behaves as it will, minus the result.
#include "shell/tform1.h"

namespace velmora {

void TForm1::Button11Click() {}
void TForm1::Button12Click() {}
void TForm1::Button13Click() {}  // a test button that does nothing
void TForm1::Button10Click() {}
void TForm1::Button17Click() {}
void TForm1::Button16Click() {}
void TForm1::Button2Click() {}
void TForm1::Button5Click() {}
void TForm1::Button6Click() {}
void TForm1::Button8Click() {}
void TForm1::Button14Click() {}
void TForm1::FilesDropped(const std::vector<std::string>&) {}

}  // namespace velmora
