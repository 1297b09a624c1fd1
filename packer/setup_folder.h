#pragma once
// The setup folder as the package will hold it: every file under it by its name
// relative to the folder, as Windows will write it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace qlx::packer {

struct SetupEntry {
  std::string name;  // relative, "\" between levels, UTF-8
  std::filesystem::path path;
  uint64_t size = 0;
};

struct SetupFolder {
  std::vector<SetupEntry> files;    // in name order, so a folder always packs the same
  std::vector<std::string> folders;  // every folder below the setup folder, same form
};

// PackError when the folder cannot be read, holds a link or an empty folder (the
// cabinet keeps files only), a name Windows cannot write, two names that differ only
// in letter case, or a name too long to extract below the package's folder.
SetupFolder ReadSetupFolder(const std::filesystem::path& root);

// The name as Windows would look it up: ASCII letters folded to lower case.
std::string FoldedName(const std::string& name);

}  // namespace qlx::packer
