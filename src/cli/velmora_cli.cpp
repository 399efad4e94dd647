// velmora-cli: the headless driver. See cli_driver.h.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_driver.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>

// Arguments arrive as UTF-16 and the console is told to show UTF-8, so
// Japanese texts pass both ways.
int wmain(int argc, wchar_t** argv) {
  SetConsoleOutputCP(CP_UTF8);
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
    std::string arg(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, arg.data(), n, nullptr, nullptr);
    args.push_back(std::move(arg));
  }
  std::ios::sync_with_stdio(false);
  return velmora::runCli(args, std::cout, std::cerr, {_isatty(_fileno(stderr)) != 0});
}
#else
#include <unistd.h>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return velmora::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                         {isatty(STDERR_FILENO) != 0});
}
#endif
