// The package: a setup folder carried inside this program's signed image. It checks
// the payload's digest, extracts it into a folder only administrators can write,
// starts the installer there with its own arguments, waits, removes the folder and
// ends with the installer's exit code.
#include <windows.h>

#include "package/cabinet_extraction.h"
#include "package/crypto_provider.h"
#include "package/extraction_folder.h"
#include "package/failure_message.h"
#include "package/installer_run.h"
#include "package/library_search.h"
#include "package/own_payload.h"
#include "package/progress_window.h"
#include "packer/payload_layout.h"

namespace {

using namespace qlx::package;

WideText InstallerIn(const WideText& folder) {
  WideText path = folder + L"\\";
  for (const char* c = qlx::payload::kInstallerName; *c; ++c) path.Append(wchar_t(*c));
  return path;
}

// Extracts and runs; the folder is removed when this returns, whatever happened.
int ExtractAndRun(const CryptoProvider& crypto, const Payload& payload, const OwnArguments& arguments,
                  bool silent) {
  const ExtractionFolder folder(crypto);
  if (!folder.Ready()) return Fail(Failure::CannotExtract, folder.Error(), silent);
  ExtractionResult extracted;
  {
    ProgressWindow progress(!silent);
    extracted = ExtractPayload(payload, folder.Path(), progress);
  }
  if (extracted.outcome == Extracted::Damaged) return Fail(Failure::Damaged, 0, silent);
  if (extracted.outcome == Extracted::WriteFailed) return Fail(Failure::CannotExtract, extracted.error, silent);
  const InstallerRun run = RunInstaller(InstallerIn(folder.Path()), arguments);
  if (!run.started) return Fail(Failure::CannotStart, run.exitCode, silent);
  return int(run.exitCode);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, LPWSTR, int) {
  RestrictLibrarySearch();
  const OwnArguments arguments;
  const bool silent = AsksForSilence(arguments);
  const CryptoProvider crypto;
  if (!crypto.Ready()) return Fail(Failure::CannotExtract, GetLastError(), silent);
  Payload payload;
  if (!FindVerifiedPayload(crypto, payload)) return Fail(Failure::Damaged, 0, silent);
  return ExtractAndRun(crypto, payload, arguments, silent);
}
