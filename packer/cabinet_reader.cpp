#include <zlib.h>

#include "packer/cabinet.h"
#include "packer/cabinet_format.h"
#include "packer/little_endian.h"
#include "packer/pack_error.h"

namespace qlx::packer {

namespace {

struct InflateStream {
  z_stream stream{};
  InflateStream() {
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw PackError("the decompressor cannot start");
  }
  ~InflateStream() { inflateEnd(&stream); }
  InflateStream(const InflateStream&) = delete;
  InflateStream& operator=(const InflateStream&) = delete;
};

std::string InflateBlock(InflateStream& inflater, std::string_view compressed, size_t size, std::string_view previous) {
  if (compressed.size() < 2 || compressed[0] != 'C' || compressed[1] != 'K') throw PackError("a block is damaged");
  z_stream& z = inflater.stream;
  inflateReset(&z);
  if (!previous.empty()) {
    inflateSetDictionary(&z, reinterpret_cast<const Bytef*>(previous.data()), uInt(previous.size()));
  }
  std::string out(size, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data() + 2));
  z.avail_in = uInt(compressed.size() - 2);
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.avail_out != 0) throw PackError("a block is damaged");
  return out;
}

struct FolderEntry {
  uint64_t dataOffset;
  uint64_t blockCount;
  uint64_t compression;
};

// The folder's blocks, decompressed into one stream.
std::string ReadStream(std::string_view cabinet, const FolderEntry& folder) {
  InflateStream inflater;
  std::string stream;
  size_t offset = folder.dataOffset;
  for (uint64_t i = 0; i < folder.blockCount; ++i) {
    const uint64_t packed = ReadLittleEndian(cabinet, offset + 4, 2, "a block");
    const uint64_t size = ReadLittleEndian(cabinet, offset + 6, 2, "a block");
    offset += cab::kDataHeaderSize;
    if (cabinet.size() - offset < packed || size > cab::kBlockSize) throw PackError("a block is cut short");
    const std::string_view data = cabinet.substr(offset, packed);
    if (folder.compression == cab::kCompressNone) {
      if (packed != size) throw PackError("a stored block is damaged");
      stream += data;
    } else {
      const size_t previousStart = stream.size() > cab::kBlockSize ? stream.size() - cab::kBlockSize : 0;
      stream += InflateBlock(inflater, data, size, std::string_view(stream).substr(previousStart));
    }
    offset += packed;
  }
  return stream;
}

}  // namespace

std::vector<PackedFile> ReadCabinet(const std::string& cabinet) {
  const std::string_view bytes(cabinet);
  if (bytes.substr(0, 4) != cab::kSignature) throw PackError("the payload is not a cabinet");
  if (ReadLittleEndian(bytes, 8, 4, "the cabinet") != bytes.size()) throw PackError("the cabinet's size is wrong");
  const uint64_t filesOffset = ReadLittleEndian(bytes, 16, 4, "the cabinet");
  const uint64_t folders = ReadLittleEndian(bytes, 26, 2, "the cabinet");
  const uint64_t fileCount = ReadLittleEndian(bytes, 28, 2, "the cabinet");
  if (folders != 1 || ReadLittleEndian(bytes, 30, 2, "the cabinet") != 0) throw PackError("the cabinet has another layout");
  const FolderEntry folder{ReadLittleEndian(bytes, cab::kHeaderSize, 4, "the folder"),
                           ReadLittleEndian(bytes, cab::kHeaderSize + 4, 2, "the folder"),
                           ReadLittleEndian(bytes, cab::kHeaderSize + 6, 2, "the folder")};
  if (folder.compression != cab::kCompressNone && folder.compression != cab::kCompressMszip) {
    throw PackError("the cabinet's compression is not MSZIP");
  }
  const std::string stream = ReadStream(bytes, folder);

  std::vector<PackedFile> files;
  size_t offset = filesOffset;
  for (uint64_t i = 0; i < fileCount; ++i) {
    const uint64_t size = ReadLittleEndian(bytes, offset, 4, "a file entry");
    const uint64_t start = ReadLittleEndian(bytes, offset + 4, 4, "a file entry");
    offset += cab::kFileEntrySize;
    const size_t end = bytes.find('\0', offset);
    if (end == std::string_view::npos) throw PackError("a file name is cut short");
    if (start > stream.size() || stream.size() - start < size) throw PackError("a file lies beyond the data");
    files.push_back({std::string(bytes.substr(offset, end - offset)), stream.substr(start, size)});
    offset = end + 1;
  }
  return files;
}

}  // namespace qlx::packer
