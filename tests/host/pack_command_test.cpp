// qlxpack as the vendor runs it: a checked folder becomes one package that --verify
// reads back whole; a refused folder writes no package at all.
#include <gtest/gtest.h>

#include <sstream>

#include "minimal_pe.h"
#include "packer/pack_command.h"
#include "setup_folder_fixture.h"

namespace qlx::packer {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string out, err;
};

// Runs the command in-process and keeps the two streams apart, so a test can tell the report on
// out from the failure on err.
Outcome QlxPack(const std::vector<std::string>& arguments, const std::string& stub) {
  std::ostringstream out, err;
  const int status = RunQlxPack(arguments, stub, out, err);
  return {status, out.str(), err.str()};
}

// Stub and package lie beside the setup folder, not in it, so neither is among the files packed.
class PackCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary stream closes at the end of this statement, so the stub is complete on disk
    // before a test reads it.
    std::ofstream(stub_, std::ios::binary) << test::MinimalPeImage();
    // A package left by an earlier run would make the check that none was written fail.
    fs::remove(package_);
  }
  void TearDown() override {
    fs::remove(stub_);
    fs::remove(package_);
  }
  // Must stay declared before the two paths, whose initialisers call Root().
  const test::SampleSetupFolder folder_{"command"};
  const std::string stub_ = folder_.Root().string() + "-stub.exe";
  const std::string package_ = folder_.Root().string() + "-package.exe";
};

TEST_F(PackCommand, PacksAFolderThatVerifyReadsBackWhole) {
  const Outcome packed = QlxPack({folder_.Root().string(), package_}, stub_);
  ASSERT_EQ(packed.status, kExitPacked) << packed.out << packed.err;
  EXPECT_NE(packed.out.find("  payload\\Shared\\readme.txt (44 bytes)\n"), std::string::npos) << packed.out;
  EXPECT_NE(packed.out.find("package (not signed): " + package_), std::string::npos) << packed.out;
  // A good --verify returns the same status as a successful pack.
  const Outcome verified = QlxPack({"--verify", package_}, "");
  EXPECT_EQ(verified.status, kExitPacked) << verified.err;
  EXPECT_NE(verified.out.find(": whole, 13 files"), std::string::npos) << verified.out;
}

TEST_F(PackCommand, RefusedFolderWritesNoPackage) {
  // The configuration still names this folder, and that mismatch is what gets refused.
  fs::remove_all(folder_.Root() / "payload/Shared");
  const Outcome packed = QlxPack({folder_.Root().string(), package_}, stub_);
  EXPECT_EQ(packed.status, kExitRefused);
  EXPECT_NE(packed.out.find("names \"payload\\Shared\", which is not in the setup folder"), std::string::npos);
  EXPECT_NE(packed.err.find("nothing was packed"), std::string::npos);
  EXPECT_FALSE(fs::exists(package_));
}

TEST_F(PackCommand, WrongCommandLinesShowTheUsage) {
  // In turn: no arguments, no package path, a password file without --sign, --verify combined with
  // --sign, and an unknown option.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, {folder_.Root().string()}, {"--password-file", "p", folder_.Root().string(), package_},
        {"--verify", package_, "--sign", "c.pfx"}, {"--unknown", folder_.Root().string(), package_}}) {
    EXPECT_EQ(QlxPack(arguments, stub_).status, kExitUsage);
  }
}

}  // namespace
}  // namespace qlx::packer
