#include "packer/signing.h"

#include <filesystem>
#include <fstream>

#include "packer/pack_error.h"
#include "packer/tool_run.h"
#include "packer/utf8_path.h"

namespace qlx::packer {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
// signtool takes the password itself on its command line.
std::string PasswordIn(const std::string& file) {
  std::ifstream in(PathOf(file), std::ios::binary);
  std::string password;
  if (!in || !std::getline(in, password)) throw PackError(file + ": the password cannot be read");
  if (!password.empty() && password.back() == '\r') password.pop_back();
  return password;
}
#endif

}  // namespace

std::vector<std::string> SigningCommand(const SigningOptions& options, const std::string& unsignedPath,
                                        const std::string& signedPath) {
#ifdef _WIN32
  (void)unsignedPath;
  std::vector<std::string> command = {"signtool", "sign", "/fd", "SHA256", "/f", options.certificate};
  if (!options.passwordFile.empty()) command.insert(command.end(), {"/p", PasswordIn(options.passwordFile)});
  if (!options.timestampUrl.empty()) command.insert(command.end(), {"/tr", options.timestampUrl, "/td", "SHA256"});
  command.push_back(signedPath);
#else
  std::vector<std::string> command = {"osslsigncode", "sign", "-pkcs12", options.certificate, "-h", "sha256"};
  if (!options.passwordFile.empty()) command.insert(command.end(), {"-readpass", options.passwordFile});
  if (!options.timestampUrl.empty()) command.insert(command.end(), {"-ts", options.timestampUrl});
  command.insert(command.end(), {"-in", unsignedPath, "-out", signedPath});
#endif
  return command;
}

void SignPackage(const std::string& path, const SigningOptions& options) {
  const std::string unsignedPath = path + ".unsigned";
  std::error_code error;
#ifdef _WIN32
  const std::vector<std::string> command = SigningCommand(options, path, path);
#else
  fs::rename(PathOf(path), PathOf(unsignedPath), error);
  if (error) throw PackError(path + " cannot be renamed for signing: " + error.message());
  const std::vector<std::string> command = SigningCommand(options, unsignedPath, path);
#endif
  const int status = RunTool(command);
  fs::remove(PathOf(unsignedPath), error);
  if (status == 0) return;
  fs::remove(PathOf(path), error);
  throw PackError(status < 0 ? command.front() + " cannot be started: is it installed?"
                             : command.front() + " failed (exit code " + std::to_string(status) + "): nothing was written");
}

}  // namespace qlx::packer
