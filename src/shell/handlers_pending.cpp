// Handlers whose calculators are still to come. Each is wired to its control
// so that the window already behaves as it will, minus the result.
#include "shell/tform1.h"

namespace velmora {

void TForm1::Button14Click() {}
void TForm1::FilesDropped(const std::vector<std::string>&) {}

}  // namespace velmora
