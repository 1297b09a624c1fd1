/*
 * Loads a configuration file's bytes and wraps them, with a path, in a ConfigFile. The host build
 * first stores the bytes in the headless file system under a fixed Windows-style path, and the
 * ConfigFile gets that path instead of the caller's.
 */
#include "checker/read_config.h"

#include "platform/file_system.h"
#ifndef _WIN32
#include <fstream>
#include <sstream>

#include "platform/headless/file_system_control.h"
#endif

namespace qlx::checker {

#ifdef _WIN32

std::unique_ptr<ConfigFile> ReadConfigFile(const std::string& path, Program program) {
  const auto bytes = platform::ReadFileBytes(path);
  if (!bytes) return nullptr;
  return std::make_unique<ConfigFile>(program, *bytes, path);
}

#else

std::unique_ptr<ConfigFile> ReadConfigFile(const std::string& path, Program program) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file passes: inserting nothing sets failbit on bytes, not badbit on in.
  if (in.bad()) return nullptr;
  const std::string standIn =
      program == Program::Installer ? "C:\\qlxcheck\\install.ini" : "C:\\qlxcheck\\uninstall.ini";
  platform::headless::MakeDirectories("C:\\qlxcheck");
  platform::headless::PutFile(standIn, bytes.str());
  return std::make_unique<ConfigFile>(program, bytes.str(), standIn);
}

#endif

}  // namespace qlx::checker
