#pragma once
// Access to one INI file with the Windows profile rules: section and key names
// without letter case, blanks around values removed, quotes enclosing a whole value
// removed, the first matching entry wins, at most 1,023 bytes of a value and 1,024
// bytes of a section read (bytes of the code-page-936 form, never cut inside a
// double-byte character).
// The file is decoded from code page 936 unless a UTF-8 or UTF-16LE byte-order mark
// says otherwise. Every read sees the file as it is on disk now; an unchanged file
// is not parsed again. Writes rewrite the file in its own encoding (code page 936 for
// a new one) and keep the lines they do not touch byte for byte, bytes that do not
// decode included (only their line ends become CR LF); a write whose section, key or value
// holds a line break is refused, as it would add entries of its own.
// A PinnedReads spares a burst of reads the look at the file before each one: while it
// lives, reads see the file as the burst's first read (or our own last write) found it.
#include <memory>
#include <string>

namespace qlx {

class IniFile {
 public:
  IniFile();
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  void SetPath(const std::string& path);
  const std::string& Path() const;
  // The file's bytes given instead of a path (for checks that hold the text already):
  // they are decoded and parsed once, reads see them, writes change only this copy,
  // and Path() is empty.
  void SetBytes(const std::string& bytes);

  std::string ReadString(const std::string& section, const std::string& keyName,
                         const std::string& defaultValue) const;
  void WriteString(const std::string& section, const std::string& keyName, const std::string& value);
  void WriteSection(const std::string& section, const std::string& keyValueString,
                    const std::string& splitString);
  std::string ReadSection(const std::string& section, const std::string& splitString) const;
  void DeleteSection(const std::string& section);
  void DeleteKeyName(const std::string& section, const std::string& keyName);

  class PinnedReads {
   public:
    explicit PinnedReads(const IniFile& file);
    ~PinnedReads();
    PinnedReads(const PinnedReads&) = delete;
    PinnedReads& operator=(const PinnedReads&) = delete;

   private:
    const IniFile& file_;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace qlx
