#pragma once
// One configuration file as the checker sees it: the values the programs read (through
// the programs' own INI access) and the lines they come from.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ini_document.h"
#include "foundation/ini_file.h"
#include "foundation/ini_text.h"

namespace qlx::checker {

enum class Program { Installer, Uninstaller };

class ConfigFile {
 public:
  // bytes: the file as read; readPath: where the programs' INI access finds the same
  // bytes (the file itself on Windows, a stand-in copy on the host).
  ConfigFile(Program program, const std::string& bytes, const std::string& readPath);

  Program program() const { return program_; }
  IniEncoding encoding() const { return encoding_; }
  // Line of the first byte that is not valid in the file's encoding.
  std::optional<int> badEncodingLine() const { return badEncodingLine_; }
  const std::vector<IniDocument::NamedLine>& lines() const { return lines_; }
  const IniFile& ini() const { return *ini_; }

  // As the programs read it: "" when missing.
  std::string Value(const std::string& section, const std::string& key) const;
  bool HasSection(const std::string& section) const;
  // The key's line in the first section of that name; else the section's line; else 1.
  int LineOf(const std::string& section, const std::string& key = {}) const;
  // Entry lines of the first section of that name, each key once (its first line).
  std::vector<IniDocument::NamedLine> ReadKeys(const std::string& section) const;

 private:
  std::optional<size_t> FirstSectionIndex(const std::string& section) const;

  Program program_;
  IniEncoding encoding_;
  std::optional<int> badEncodingLine_;
  std::vector<IniDocument::NamedLine> lines_;
  std::unique_ptr<IniFile> ini_;
};

// Line (from 1) of the first byte that is not valid code page 936 text, UTF-8 after a
// UTF-8 byte-order mark, or UTF-16LE after its mark; nullopt when all is valid.
std::optional<int> FirstInvalidLine(const std::string& bytes);

}  // namespace qlx::checker
