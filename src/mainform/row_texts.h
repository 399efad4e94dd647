// The names that the rows of the files and of the memo print, encoded once
// for each encoding: the one cache of the spread lists and the search rows.
#pragma once

#include <array>
#include <string>

namespace velmora {

enum class TextEncoding { Utf8, Cp932 };

struct EncodedNames {
  std::array<std::string, 25> natureCodes;    // "0D(ようき)", as the search rows print them
  std::array<std::string, 25> paddedNatures;  // "ようき    ": 10 bytes of code page 932, as the lists print them
  std::array<std::string, 16> types;          // "ドラゴン"
  std::array<std::string, 16> paddedTypes;    // 10 bytes, as the lists print them
  std::array<std::string, 2> abilities;       // "特性１", "特性２"
  std::string frameSuffix;                    // "回目"
};

const EncodedNames& encodedNames(TextEncoding encoding);

}  // namespace velmora
