#pragma once
// Where the package finds its payload: the section, and the fields at its start. Read
// by the packer and by the package program, which includes nothing else of ours.
//
//   0   8 bytes  kMagic
//   8  32 bytes  SHA-256 of every byte from kHashedStart to the cabinet's end
//  40   8 bytes  the cabinet's size in bytes
//  48   8 bytes  the files' size in bytes before compression (for the progress bar)
//  56            the cabinet
namespace qlx::payload {

inline constexpr char kSectionName[] = ".qlxpak";
inline constexpr char kMagic[8] = {'Q', 'L', 'X', 'P', 'A', 'K', '0', '1'};
inline constexpr unsigned kDigestStart = 8;
inline constexpr unsigned kDigestSize = 32;
inline constexpr unsigned kHashedStart = 40;
inline constexpr unsigned kCabinetSizeField = 40;
inline constexpr unsigned kUnpackedSizeField = 48;
inline constexpr unsigned kCabinetStart = 56;

// The program the package starts from the extracted setup folder.
inline constexpr char kInstallerName[] = "QlxInstaller.exe";

}  // namespace qlx::payload
