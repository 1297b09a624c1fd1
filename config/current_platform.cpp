/*
 * Overlays three platform values on a copy of the macro values; empty ones overwrite too.
 */
#include "config/current_platform.h"

namespace qlx {

MacroValues WithCurrentPlatform(MacroValues values, const CurrentPlatform& current) {
  values.platformSystem = current.platformSystem;
  values.platformName = current.platformName;
  values.registryKeyText = current.registryKeyText;
  return values;
}

}  // namespace qlx
