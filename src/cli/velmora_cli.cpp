// velmora-cli: the headless driver. See cli_driver.h.
#include <atomic>
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_driver.h"

namespace {

// Ctrl-C asks the running search to stop and keep its rows; a second one
// ends the program at once, as it would have without this.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void onInterrupt(int) {
  interrupted.store(true, std::memory_order_relaxed);
  std::signal(SIGINT, SIG_DFL);
}

velmora::CliOptions optionsOf(bool progressLine) {
  std::signal(SIGINT, onInterrupt);
  return {progressLine, &interrupted};
}

}  // namespace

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
  return velmora::runCli(args, std::cout, std::cerr, optionsOf(_isatty(_fileno(stderr)) != 0));
}
#else
#include <unistd.h>

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return velmora::runCli(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                         optionsOf(isatty(STDERR_FILENO) != 0));
}
#endif
