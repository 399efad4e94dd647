// velmora-cli: the headless driver. See cli_driver.h.
#include <iostream>

#include "cli/cli_driver.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return velmora::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
