// A Diamond/Pearl creature record as a dropped file holds it: unencrypted,
// little-endian, the fields read at fixed offsets.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

inline constexpr std::size_t kRecordBytes = 135;  // offsets 0 to 134 cover every field read
using RecordBuffer = std::array<std::uint8_t, kRecordBytes>;

struct strCreate {
  std::uint32_t eggYear = 0, eggMonth = 0, eggDay = 0;
  std::uint32_t metYear = 0, metMonth = 0, metDay = 0;
  // Declared with the dates; nothing fills them.
  std::string eggText, metText, eggPlace, metPlace, eggYearText, metYearText;
};

// Reads fields of record bytes it does not own.
class clspkm {
 public:
  void setData(const RecordBuffer* data) { data_ = data; }

  struct Ids {
    std::uint32_t pid, trainerId, secretId;
  };
  Ids readIds() const;
  struct IvDword {
    std::uint32_t dword;   // IV word in bits 0-29, egg flag in bit 30
    std::uint8_t eggFlag;  // 1 when bit 30 is set
  };
  IvDword readIvs() const;
  strCreate readDates() const;

 private:
  std::uint32_t u16At(std::size_t offset) const;
  std::uint32_t u32At(std::size_t offset) const;
  const RecordBuffer* data_ = nullptr;
};

// The first 135 bytes of a regular file, a byte past its end reading 0xFF;
// nothing for a file that cannot be opened, a directory, a FIFO or a device.
std::optional<RecordBuffer> readRecordFile(const std::string& path);

}  // namespace velmora
