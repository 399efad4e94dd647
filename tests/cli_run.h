// Runs velmora-cli in the test's process and keeps what it printed.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_driver.h"

namespace velmora {

struct CliRun {
  int status;
  std::string out, err;
};

inline CliRun cli(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = runCli(args, out, err);
  return {status, out.str(), err.str()};
}

}  // namespace velmora
