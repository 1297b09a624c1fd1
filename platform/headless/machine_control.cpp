#include "platform/headless/machine_control.h"

#include "platform/headless/canonical_path_control.h"
#include "platform/headless/desktop_control.h"
#include "platform/headless/environment_control.h"
#include "platform/headless/file_system_control.h"
#include "platform/headless/library_control.h"
#include "platform/headless/process_control.h"
#include "platform/headless/random_control.h"
#include "platform/headless/registry_control.h"
#include "platform/headless/system_info_control.h"
#include "platform/headless/ui_control.h"

namespace qlx::platform::headless {

void ResetMachine() {
  ResetRegistry();
  ResetFileSystem();
  ForgetShortNames();
  ResetSystemInfo();
  ResetEnvironment();
  ResetProcesses();
  ResetLibraries();
  ResetUi();
  ResetRandomSource();
  ResetDesktop();
}

}  // namespace qlx::platform::headless
