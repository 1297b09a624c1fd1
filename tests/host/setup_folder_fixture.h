#pragma once
// The sample product's setup folder on the host's disk (configurations in code page 936,
// the programs as small stand-ins), for the packer's tests; removed at the end.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "platform/text.h"

namespace qlx::test {

class SampleSetupFolder {
 public:
  explicit SampleSetupFolder(const std::string& name)
      : root_(std::filesystem::temp_directory_path() / ("qlx-packer-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::filesystem::copy(Source("samples/product/payload"), root_ / "payload", std::filesystem::copy_options::recursive);
    Put("QlxInstaller.ini", platform::Utf8ToCp936(Read("samples/product/QlxInstaller.ini.utf8")));
    Put("Uninstall.ini", platform::Utf8ToCp936(Read("samples/product/Uninstall.ini.utf8")));
    for (const char* program : {"QlxInstaller.exe", "Uninstall.exe", "xpbutton.ocx"}) Put(program, program);
  }
  ~SampleSetupFolder() { std::filesystem::remove_all(root_); }

  const std::filesystem::path& Root() const { return root_; }
  void Put(const std::string& relative, const std::string& bytes) const {
    std::filesystem::create_directories((root_ / relative).parent_path());
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& relative) {
    std::ifstream in(Source(relative), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

 private:
  static std::filesystem::path Source(const std::string& relative) { return std::filesystem::path(QLX_SOURCE_DIR) / relative; }

  std::filesystem::path root_;
};

}  // namespace qlx::test
