#include "packer/pack_command.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>

#include "packer/cabinet.h"
#include "packer/folder_check.h"
#include "packer/pack_error.h"
#include "packer/payload.h"
#include "packer/payload_layout.h"
#include "packer/pe_image.h"
#include "packer/setup_folder.h"
#include "packer/signing.h"
#include "packer/utf8_path.h"

namespace qlx::packer {

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: qlxpack [--stub STUB.exe] SETUP-FOLDER OUTPUT.exe [--sign CERTIFICATE.pfx [--password-file FILE]\n"
    "               [--timestamp URL]]\n"
    "       qlxpack --verify PACKAGE.exe\n";

struct Options {
  std::string stub;
  std::string folder;
  std::string output;
  std::string verify;
  std::optional<SigningOptions> signing;
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, const std::string& defaultStub) {
  Options options;
  options.stub = defaultStub;
  SigningOptions signing;
  std::vector<std::string> positional;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    if (argument == "--stub" && hasNext) {
      options.stub = arguments[++i];
    } else if (argument == "--verify" && hasNext) {
      options.verify = arguments[++i];
    } else if (argument == "--sign" && hasNext) {
      signing.certificate = arguments[++i];
    } else if (argument == "--password-file" && hasNext) {
      signing.passwordFile = arguments[++i];
    } else if (argument == "--timestamp" && hasNext) {
      signing.timestampUrl = arguments[++i];
    } else if (argument.rfind("--", 0) != 0) {
      positional.push_back(argument);
    } else {
      return std::nullopt;
    }
  }
  const bool signingAsked = !signing.certificate.empty() || !signing.passwordFile.empty() || !signing.timestampUrl.empty();
  if (signingAsked && signing.certificate.empty()) return std::nullopt;
  if (signingAsked) options.signing = signing;
  if (!options.verify.empty()) return positional.empty() && !signingAsked ? std::optional(options) : std::nullopt;
  if (positional.size() != 2) return std::nullopt;
  options.folder = positional[0];
  options.output = positional[1];
  return options;
}

std::string ReadBytes(const fs::path& path, const std::string& shown) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  if (!in || in.bad()) throw PackError(shown + " cannot be read");
  return bytes.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(PathOf(path), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  if (!out) throw PackError(path + " cannot be written");
}

std::string Percent(uint64_t part, uint64_t whole) {
  return whole == 0 ? "0%" : std::to_string((part * 100 + whole / 2) / whole) + "%";
}

int Pack(const Options& options, std::ostream& out, std::ostream& err) {
  const SetupFolder folder = ReadSetupFolder(PathOf(options.folder));
  const FolderCheck check = CheckSetupFolder(folder);
  for (const std::string& line : check.lines) out << line << "\n";
  if (check.refused) {
    err << "qlxpack: " << options.folder << " is refused as it is: nothing was packed\n";
    return kExitRefused;
  }
  std::vector<PackedFile> files;
  uint64_t unpacked = 0;
  for (const SetupEntry& entry : folder.files) {
    files.push_back({entry.name, ReadBytes(entry.path, entry.name)});
    unpacked += files.back().bytes.size();
  }
  const std::string payload = MakePayload(WriteCabinet(files), unpacked);
  const std::string stub = ReadBytes(PathOf(options.stub), "the package program " + options.stub);
  const std::string image = AppendSection(stub, payload::kSectionName, payload);
  WriteBytes(options.output, image);
  if (options.signing) SignPackage(options.output, *options.signing);

  for (const PackedFile& file : files) out << "  " << file.name << " (" << file.bytes.size() << " bytes)\n";
  out << "packed " << files.size() << " files, " << unpacked << " bytes, into " << payload.size() << " bytes ("
      << Percent(payload.size(), unpacked) << ")\n";
  out << (options.signing ? "signed package: " : "package (not signed): ") << options.output << " ("
      << fs::file_size(PathOf(options.output)) << " bytes; the program " << stub.size() << ")\n";
  return kExitPacked;
}

int Verify(const Options& options, std::ostream& out) {
  const std::string image = ReadBytes(PathOf(options.verify), options.verify);
  const std::vector<PackedFile> files = ReadCabinet(VerifiedCabinet(SectionBytes(image, payload::kSectionName)));
  uint64_t unpacked = 0;
  for (const PackedFile& file : files) {
    out << "  " << file.name << " (" << file.bytes.size() << " bytes)\n";
    unpacked += file.bytes.size();
  }
  out << options.verify << ": whole, " << files.size() << " files, " << unpacked << " bytes\n";
  return kExitPacked;
}

}  // namespace

int RunQlxPack(const std::vector<std::string>& arguments, const std::string& defaultStub, std::ostream& out,
               std::ostream& err) {
  const auto options = ParseOptions(arguments, defaultStub);
  if (!options) {
    err << kUsage;
    return kExitUsage;
  }
  try {
    return options->verify.empty() ? Pack(*options, out, err) : Verify(*options, out);
  } catch (const PackError& error) {
    err << "qlxpack: " << error.what() << "\n";
    return kExitRefused;
  }
}

}  // namespace qlx::packer
