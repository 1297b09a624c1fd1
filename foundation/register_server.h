#pragma once
// Registers or unregisters an in-process COM server (an ActiveX control file) by
// running its own DllRegisterServer / DllUnregisterServer on a worker thread, waiting
// for it at most 10 seconds. Expected failures are result codes, a failure status the
// entry point returns among them; an empty file name and unexpected run-time failures
// are raised as ComError.
#include <cstdint>
#include <string>

namespace qlx {

// Result codes of Register and Unregister.
enum RegisterServerResult : int32_t {
  kRegisterNotStarted = 0,       // no file name, or no worker thread
  kRegisterNotLoaded = 1,        // the file is missing or not a library
  kRegisterNoEntryPoint = 2,     // the library lacks the entry point
  kRegisterTimedOut = 3,         // DllRegisterServer still running after 10 s
  kRegistered = 4,               // DllRegisterServer returned success within 10 s
  kUnregistered = 5,             // DllUnregisterServer returned success within 10 s
  kUnregisterTimedOut = 6,       // DllUnregisterServer still running after 10 s
  kRegisterFailed = 7,           // DllRegisterServer returned a failure status within 10 s
  kUnregisterFailed = 8,         // DllUnregisterServer returned a failure status within 10 s
};

// Raised numbers: object-error base + 17981 and + 17982.
constexpr uint32_t kInvalidFileNameError = 0x8004463Du;
constexpr uint32_t kComponentFailureError = 0x8004463Eu;

class CRegisterServer {
 public:
  CRegisterServer() = default;
  CRegisterServer(const CRegisterServer&) = delete;
  CRegisterServer& operator=(const CRegisterServer&) = delete;

  std::string FileName() const;
  // Raises "Invalid file name" for "" and keeps the name it had.
  void SetFileName(const std::string& fileName);

  int32_t Register();
  int32_t Unregister();

 private:
  struct Direction {
    const char* entryPointName;
    RegisterServerResult finished;
    RegisterServerResult failed;
    RegisterServerResult timedOut;
  };
  int32_t RunEntryPoint(const Direction& direction);

  std::string fileName_;
};

}  // namespace qlx
