#pragma once
// The package's Windows program file: the stub, with the payload added as a section of
// its own, so the payload lies inside what an Authenticode signature covers.
#include <string>
#include <string_view>

namespace qlx::packer {

// The image with data as a new last section (readable data) of that name, and its
// size and checksum fields updated. PackError when the image is not an unsigned PE file
// without trailing data, or has no room for one more section header.
std::string AppendSection(const std::string& image, std::string_view name, std::string_view data);

// The named section's bytes as the file holds them (its virtual size); PackError when
// the image has none, or the file ends before the section does.
std::string_view SectionBytes(std::string_view image, std::string_view name);

}  // namespace qlx::packer
