// velmora-cli's window driver: the main window's logic on the in-memory
// form, driven by a list of actions (--set, --click, --print, …).
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {

// The driver's part of velmora-cli --help.
extern const char* const kWindowDriverUsage;

// Runs the actions of args. Returns the exit status: 2 for bad usage (the
// line, then shortUsage, on err), 1 when an error box was shown or
// outputWritten() says the output failed, else 0.
int driveWindow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const std::function<bool()>& outputWritten, const char* shortUsage);

}  // namespace velmora
