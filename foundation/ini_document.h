#pragma once
// One INI file's text as lines, read with the rules of the Windows profile functions
// and edited in place so that untouched lines (comments, blank lines, layout) stay as
// they were:
//  - a line that starts with '[' and holds a ']' names a section (up to the last ']',
//    blanks inside the brackets dropped);
//  - any other line is an entry: key, '=', value; blanks around key and value are
//    dropped; a line without '=' is a key without a value;
//  - section and key names compare without letter case and without surrounding blanks;
//  - only the first section of a name is searched, and its first entry of a key wins.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/ini_text.h"
#include "platform/text.h"

namespace qlx {

class IniDocument {
 public:
  // lineBytes, when given, holds each line as the file holds it (IniText::lineBytes);
  // Encode gives those lines back unchanged while no edit touches them.
  static IniDocument Parse(const std::string& utf8Text, std::vector<std::string> lineBytes = {});
  // Lines joined with CR LF, ending with one.
  std::string Text() const;
  // Text() as a file in the given encoding, byte-order mark first; lines read from a
  // file and not edited since are their bytes as read.
  std::string Encode(IniEncoding encoding) const;

  // The entry's value as stored, or nullopt when the section, the key or its '=' is
  // missing.
  std::optional<std::string> Value(const std::string& section, const std::string& key) const;
  // The entry lines ("key=value", or the bare key) of the first section of that name,
  // without comment lines (';').
  std::vector<std::string> SectionLines(const std::string& section) const;

  // Every section header and entry line in file order, with its line number (from 1),
  // every section of a name included: what a checker needs to point at a line.
  // Blank and comment (';') lines are left out.
  struct NamedLine {
    int number = 0;
    bool isSection = false;
    std::string name;                  // section name, or entry key
    std::optional<std::string> value;  // entries with '=' only
  };
  std::vector<NamedLine> NamedLines() const;

  // Each edit returns whether the text changed.
  bool SetValue(const std::string& section, const std::string& key, const std::string& value);
  // Removes the first entry of the key in any section of that name.
  bool RemoveKey(const std::string& section, const std::string& key);
  bool RemoveSection(const std::string& section);
  // Every section of that name loses all its entries; the first one (or a new one at
  // the end, when there are entries to write) then gets the given "key=value" lines.
  // Lines without '=' are skipped.
  bool ReplaceSection(const std::string& section, const std::vector<std::string>& entries);

 private:
  enum class Kind { Blank, Section, Entry };
  struct Line {
    std::string text;
    Kind kind = Kind::Blank;
    std::string name;                  // section name, or entry key
    std::optional<std::string> value;  // entries with '=' only
    std::optional<std::string> fileBytes;  // as read, for a line no edit has touched
  };

  static Line ParseLine(std::string raw);
  static Line MakeEntry(const std::string& key, const std::string& value);
  // Index of the header of the n-th section with this name, or npos.
  size_t FindSection(const std::string& section, size_t from = 0) const;
  // One past the last line of the section whose header is at index.
  size_t SectionEnd(size_t header) const;
  size_t FindEntry(size_t header, const std::string& key) const;
  size_t AppendSection(const std::string& section);
  void InsertEntry(size_t header, Line entry);

  std::vector<Line> lines_;
  // Name (any letter case) -> header of the first section of that name. Built by Parse
  // so that a lookup in a parsed file does not scan every line; any edit drops it and
  // lookups scan again.
  std::optional<std::map<std::string, size_t, platform::LessIgnoreCase>> firstSection_;
};

}  // namespace qlx
