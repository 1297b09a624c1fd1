// Build-time tool: draws every toolbar bitmap into <output folder>/bitmaps and writes
// <output folder>/toolbar_bitmaps.rc, which QlxIcons.rc includes.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "icons/generator/icon_artwork.h"
#include "icons/generator/icon_catalog.h"
#include "icons/generator/icon_dib.h"
#include "icons/generator/icon_resource_script.h"

namespace fs = std::filesystem;
using namespace qlx::icons;

namespace {

// Replaces an existing file and throws if opening, writing or closing fails.
void WriteFile(const fs::path& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
  // Closing flushes what is still buffered, so a late write failure shows in the stream state
  // tested next; left to the destructor, it would go unnoticed.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void WriteBitmaps(const fs::path& bitmapFolder) {
  fs::create_directories(bitmapFolder);
  for (const IconEntry& icon : ToolbarIcons()) {
    const std::vector<std::uint8_t> file =
        EncodeBitmapFile(DrawToolbarIcon(icon), icon.shape.bitsPerPixel);
    // The name comes from the same function BitmapStatements uses, so the script finds each file.
    WriteFile(bitmapFolder / BitmapFileNameOf(icon.code),
              reinterpret_cast<const char*>(file.data()), file.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <output folder>\n";
    return 2;
  }
  try {
    // An absolute path keeps the script's file names valid whatever folder the resource compiler
    // runs in.
    const fs::path output = fs::absolute(argv[1]);
    const fs::path bitmapFolder = output / "bitmaps";
    WriteBitmaps(bitmapFolder);
    // generic_string gives forward slashes, so the quoted paths hold no "\" from a separator that
    // could be read as an escape.
    const std::string script = BitmapStatements(ToolbarIcons(), bitmapFolder.generic_string());
    WriteFile(output / "toolbar_bitmaps.rc", script.data(), script.size());
  } catch (const std::exception& error) {
    std::cerr << argv[0] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
