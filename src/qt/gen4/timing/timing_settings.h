// Where the Generation 4 timing window keeps its fields, and the move of the
// keys an older Velmora kept (dp/…, one key a field of its own) to the
// frame's named fields.
#pragma once

class QSettings;

namespace velmora {

inline constexpr const char* kTimingGroup = "timing4";

// Moves every dp/… key to its field's key under timing4/, once: a key the
// window already keeps is left as it is, and the dp group goes.
void moveOldTimingSettings(QSettings& settings);

}  // namespace velmora
