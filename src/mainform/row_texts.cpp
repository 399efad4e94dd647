/*
 * Builds the printed names once per encoding and hands out shared references that stay valid until
 * the program ends.
 */
#include "mainform/row_texts.h"

#include "core/traits.h"
#include "core/text/cp932.h"

namespace velmora {
namespace {

EncodedNames makeEncodedNames(TextEncoding encoding) {
  const auto encode = [&](const std::string& utf8) { return encoding == TextEncoding::Cp932 ? toCp932(utf8) : utf8; };
  EncodedNames names;
  for (u32 i = 0; i < 25; ++i) {
    names.natureCodes[i] = encode(natureText(i, NatureForm::IndexAndName));
    // Padding is counted in code page 932 bytes before encoding, so the UTF-8 strings can be
    // longer than 10 bytes.
    names.paddedNatures[i] = encode(padCp932(natureNames[i], 10, true));
  }
  for (std::size_t i = 0; i < 16; ++i) {
    names.types[i] = encode(hiddenPowerTypeNames[i]);
    names.paddedTypes[i] = encode(padCp932(hiddenPowerTypeNames[i], 10, true));
  }
  for (u32 i = 0; i < 2; ++i) names.abilities[i] = encode(abilityText(i));
  names.frameSuffix = encode("回目");
  return names;
}

}  // namespace

const EncodedNames& encodedNames(TextEncoding encoding) {
  // Both tables are built on the first call, whichever encoding is asked for; C++ guarantees a
  // single initialisation even with several threads.
  static const EncodedNames utf8 = makeEncodedNames(TextEncoding::Utf8);
  static const EncodedNames cp932 = makeEncodedNames(TextEncoding::Cp932);
  return encoding == TextEncoding::Cp932 ? cp932 : utf8;
}

}  // namespace velmora
