#pragma once
// The payload's container: one Microsoft cabinet with one folder of MSZIP blocks, so the
// package extracts it with Windows' own cabinet.dll and carries no decompressor.
#include <cstdint>
#include <string>
#include <vector>

namespace qlx::packer {

struct PackedFile {
  std::string name;   // relative to the setup folder, "\" between levels, UTF-8
  std::string bytes;  // the file's content
};

// Each 32 KB block is deflated with the block before it as its dictionary, as MSZIP
// decoders keep their window from block to block. Names are stored as UTF-8 and marked
// so. Dates are left at 1980-01-01, so the same folder always makes the same bytes.
// PackError when the files do not fit one cabinet folder (65,535 files or blocks).
std::string WriteCabinet(const std::vector<PackedFile>& files);

// The files of a cabinet WriteCabinet made, in its order; PackError when it is damaged.
std::vector<PackedFile> ReadCabinet(const std::string& cabinet);

}  // namespace qlx::packer
