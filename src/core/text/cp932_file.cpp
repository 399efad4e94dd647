/*
 * Writes bytes to a replacing file, either directly or through one background thread that the
 * first chunk starts. While that thread runs, raw writes join its queue too, so bytes land in call
 * order. The mutex guards the queue and the closing flag, and one condition variable signals both
 * new work and freed space. A failed write sets a flag that lasts until the next create(), and
 * close() then abandons the new file instead of renaming it.
 */
#include "core/text/cp932_file.h"

#include "core/text/cp932.h"

namespace velmora {
namespace {
constexpr std::size_t kMaxPendingChunks = 4;  // bounds the memory a fast producer can take
}

// A file never closed (an error ended its writer) does not replace the old one.
Cp932File::~Cp932File() {
  // The thread must be joined before the stream it writes to is closed.
  stopWriter();
  file_.abandon();
}

bool Cp932File::create(const std::string& path) {
  stopWriter();
  file_.abandon();
  failed_ = false;
  writeError_ = 0;
  return file_.open(path);
}

void Cp932File::writeNow(std::string_view bytes) {
  if (failed_) return;  // the file is lost already: no point filling the disk further
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), file_.stream()) != bytes.size()) fail();
}

void Cp932File::writeRaw(std::string_view cp932) {
  if (!isOpen() || cp932.empty()) return;
  if (writer_.joinable()) {
    writeChunk(std::string(cp932));  // keeps its place behind the pending chunks
    return;
  }
  writeNow(cp932);
}

void Cp932File::writeChunk(std::string&& cp932) {
  if (!isOpen() || cp932.empty()) return;
  if (!writer_.joinable()) {
    closing_ = false;
    writer_ = std::thread([this] { drain(); });
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return pending_.size() < kMaxPendingChunks; });
  pending_.push_back(std::move(cp932));
  changed_.notify_all();
}

void Cp932File::drain() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !pending_.empty() || closing_; });
    // Closing ends the loop only once the queue is empty, so stopWriter() drops no pending chunk.
    if (pending_.empty()) return;
    // The chunk's emptied slot stays queued until its write ends, so when flush() sees an empty
    // queue, no write is still under way.
    std::string chunk = std::move(pending_.front());
    lock.unlock();
    writeNow(chunk);
    lock.lock();
    pending_.pop_front();
    changed_.notify_all();
  }
}

void Cp932File::flush() {
  if (!isOpen()) return;
  if (writer_.joinable()) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return pending_.empty(); });
  }
  if (std::fflush(file_.stream()) != 0) fail();
}

void Cp932File::fail() {
  int none = 0;
  // Only the first errno is kept: once ENOSPC is stored, a later EIO finds a nonzero value and
  // changes nothing.
  writeError_.compare_exchange_strong(none, errno);
  failed_ = true;
}

OutputFailure Cp932File::failure() const {
  if (const int error = writeError_.load()) return writeFailureOf(error);
  return failed_ && file_.failure() == OutputFailure::None ? OutputFailure::WriteFailed : file_.failure();
}

void Cp932File::writeLine(std::string_view utf8) {
  std::string bytes = toCp932(utf8);
  bytes += "\r\n";
  writeRaw(bytes);
}

void Cp932File::stopWriter() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

bool Cp932File::close() {
  stopWriter();
  if (!isOpen()) return !failed_;
  if (failed_) file_.abandon();
  else if (!file_.commit()) failed_ = true;
  return !failed_;
}

ChunkedOutput::ChunkedOutput(Cp932File& file, std::size_t chunkBytes) : file_(file), chunkBytes_(chunkBytes) {
  renew();
}

void ChunkedOutput::flush() {
  handOver();
  file_.flush();
}

void ChunkedOutput::finish() {
  file_.writeRaw(bytes_);  // behind any pending chunk
  bytes_.clear();
}

void ChunkedOutput::handOver() {
  if (bytes_.empty()) return;
  file_.writeChunk(std::move(bytes_));
  renew();
}

void ChunkedOutput::renew() {
  // A moved-from string has unspecified contents, so a new one takes its place.
  bytes_ = std::string();
  bytes_.reserve(chunkBytes_ + 4096);  // a chunk and the row that crosses its end
}

}  // namespace velmora
