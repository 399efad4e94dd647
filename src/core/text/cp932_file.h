// A text file written the way the system's output files are: contents in code
// page 932, every line ending in CR LF, replacing any earlier file of the name
// only once it is whole (see replacing_file.h). The file name stays in the
// platform's own encoding (UTF-8 here).
//
// Large outputs hand their bytes over in chunks: a background thread writes
// one chunk while the caller formats the next, and close() waits for it, so
// the file is complete when close() returns, as with plain writes.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "core/text/replacing_file.h"

namespace velmora {

class Cp932File {
 public:
  Cp932File() = default;
  ~Cp932File();
  Cp932File(const Cp932File&) = delete;
  Cp932File& operator=(const Cp932File&) = delete;

  // Starts the file; false when it cannot be created. The old file of the
  // name stays as it is until close() succeeds.
  bool create(const std::string& path);
  bool isOpen() const { return file_.isOpen(); }

  // Writes the UTF-8 line in code page 932, followed by CR LF.
  void writeLine(std::string_view utf8);
  // Writes bytes that are already in code page 932, line ends included.
  void writeRaw(std::string_view cp932);
  // The same for a chunk the caller gives up: written in the background.
  void writeChunk(std::string&& cp932);

  // Waits for what is pending and flushes it to the file.
  void flush();

  // Waits for what is pending, flushes and closes, and puts the file in
  // place of the old one; false when anything failed to reach the file, and
  // then the old file is left as it was.
  bool close();
  // Why create or close failed.
  OutputFailure failure() const;

 private:
  void fail();  // a write failed: errno says why
  void writeNow(std::string_view bytes);
  void drain();
  // Lets the background writer finish what is pending and end.
  void stopWriter();

  ReplacingFile file_;
  std::atomic<bool> failed_ = false;  // set by the writer thread too
  std::atomic<int> writeError_ = 0;   // errno of the first failed write
  std::thread writer_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> pending_;
  bool closing_ = false;
};

// Bytes gathered in a buffer and handed to the file a chunk at a time, so
// that formatting and writing overlap and memory stays bounded.
class ChunkedOutput {
 public:
  ChunkedOutput(Cp932File& file, std::size_t chunkBytes);
  // Where the caller appends code page 932 bytes.
  std::string& buffer() { return bytes_; }
  // Hands the buffer over once it holds a chunk.
  void maybeHandOver() {
    if (bytes_.size() >= chunkBytes_) handOver();
  }
  // Everything so far reaches the file.
  void flush();
  // Writes what is left (at once, when no chunk went to the background: a
  // small file needs no writer thread); the caller then closes the file.
  void finish();

 private:
  void handOver();
  void renew();
  Cp932File& file_;
  std::size_t chunkBytes_;
  std::string bytes_;
};

}  // namespace velmora
