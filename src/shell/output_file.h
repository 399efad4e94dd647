// Opening an output file only once the user has agreed to replace it.
#pragma once

#include <string>

namespace velmora {

// Whether the file can be opened for writing, found without changing it: an
// existing file keeps its contents, and a file that did not exist is not
// left behind.
bool canWriteFile(const std::string& path);

}  // namespace velmora
