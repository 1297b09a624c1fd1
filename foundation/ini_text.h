#pragma once
// The byte form of INI files: code page 936 unless a UTF-8 or UTF-16LE byte-order mark
// says otherwise, and the byte limits of the profile functions, which count bytes of the
// code-page-936 form whatever the file's own encoding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qlx {

enum class IniEncoding { Cp936, Utf8, Utf16Le };

struct IniText {
  IniEncoding encoding = IniEncoding::Cp936;
  std::string utf8;  // without the byte-order mark
  // Each line of utf8 (split at LF, a CR before it dropped) as the file holds it, so
  // that a write can give back lines it does not touch byte for byte, even bytes
  // that do not decode.
  std::vector<std::string> lineBytes;
};

IniText DecodeIniBytes(const std::string& bytes);
// With the byte-order mark the encoding calls for.
std::string EncodeIniText(const std::string& utf8, IniEncoding encoding);
// The same without the byte-order mark: a piece of a file.
std::string EncodeIniPiece(const std::string& utf8, IniEncoding encoding);
std::string ByteOrderMark(IniEncoding encoding);

// Number of bytes the text takes in code page 936 (characters it cannot hold count as
// the one-byte '?' they become).
size_t Cp936Length(const std::string& utf8);
// The longest start of the text that fits maxBytes of code page 936, never ending
// inside a character.
std::string TruncateToCp936Bytes(std::string_view utf8, size_t maxBytes);

}  // namespace qlx
