#include <zlib.h>

#include <memory>

#include "packer/cabinet.h"
#include "packer/cabinet_format.h"
#include "packer/little_endian.h"
#include "packer/pack_error.h"

namespace qlx::packer {

namespace {

struct DeflateStream {
  z_stream stream{};
  DeflateStream() {
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw PackError("the compressor cannot start");
    }
  }
  ~DeflateStream() { deflateEnd(&stream); }
  DeflateStream(const DeflateStream&) = delete;
  DeflateStream& operator=(const DeflateStream&) = delete;
};

// One block's "CK" and its deflate stream, ended as a stream of its own.
std::string CompressBlock(DeflateStream& deflater, std::string_view block, std::string_view previous) {
  z_stream& z = deflater.stream;
  deflateReset(&z);
  if (!previous.empty()) {
    deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(previous.data()), uInt(previous.size()));
  }
  std::string out(2 + deflateBound(&z, uLong(block.size())), '\0');
  out[0] = 'C';
  out[1] = 'K';
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.data()));
  z.avail_in = uInt(block.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data() + 2);
  z.avail_out = uInt(out.size() - 2);
  if (deflate(&z, Z_FINISH) != Z_STREAM_END) throw PackError("a block cannot be compressed");
  out.resize(out.size() - z.avail_out);
  return out;
}

std::string FileEntries(const std::vector<PackedFile>& files) {
  std::string entries;
  uint64_t offset = 0;
  for (const PackedFile& file : files) {
    PutLittleEndian(entries, file.bytes.size(), 4);
    PutLittleEndian(entries, offset, 4);
    PutLittleEndian(entries, 0, 2);  // the one folder
    PutLittleEndian(entries, cab::kDate1980, 2);
    PutLittleEndian(entries, 0, 2);  // time
    PutLittleEndian(entries, cab::kAttributeArchive | cab::kAttributeNameIsUtf8, 2);
    entries += file.name;
    entries.push_back('\0');
    offset += file.bytes.size();
  }
  return entries;
}

std::string DataBlocks(const std::vector<PackedFile>& files, size_t& blockCount) {
  std::string all;
  for (const PackedFile& file : files) all += file.bytes;
  const std::string_view stream(all);
  DeflateStream deflater;
  std::string blocks;
  blockCount = 0;
  for (size_t offset = 0; offset < stream.size(); offset += cab::kBlockSize) {
    const std::string_view block = stream.substr(offset, cab::kBlockSize);
    const std::string_view previous = offset == 0 ? std::string_view() : stream.substr(offset - cab::kBlockSize, cab::kBlockSize);
    const std::string compressed = CompressBlock(deflater, block, previous);
    PutLittleEndian(blocks, 0, 4);  // no checksum: the package's digest covers every byte
    PutLittleEndian(blocks, compressed.size(), 2);
    PutLittleEndian(blocks, block.size(), 2);
    blocks += compressed;
    ++blockCount;
  }
  return blocks;
}

}  // namespace

std::string WriteCabinet(const std::vector<PackedFile>& files) {
  uint64_t total = 0;
  for (const PackedFile& file : files) total += file.bytes.size();
  if (files.size() > cab::kMaxCount || total > uint64_t(cab::kMaxCount) * cab::kBlockSize) {
    throw PackError("the setup folder holds more than 65,535 files or 2 GB: it does not fit one package");
  }
  size_t blockCount = 0;
  const std::string entries = FileEntries(files);
  const std::string blocks = DataBlocks(files, blockCount);
  const uint64_t filesOffset = cab::kHeaderSize + cab::kFolderSize;
  const uint64_t size = filesOffset + entries.size() + blocks.size();
  if (size > UINT32_MAX) throw PackError("the compressed payload is over 4 GB");

  std::string cabinet = cab::kSignature;
  PutLittleEndian(cabinet, 0, 4);
  PutLittleEndian(cabinet, size, 4);
  PutLittleEndian(cabinet, 0, 4);
  PutLittleEndian(cabinet, filesOffset, 4);
  PutLittleEndian(cabinet, 0, 4);
  cabinet.push_back(char(cab::kVersionMinor));
  cabinet.push_back(char(cab::kVersionMajor));
  PutLittleEndian(cabinet, 1, 2);  // folders
  PutLittleEndian(cabinet, files.size(), 2);
  PutLittleEndian(cabinet, 0, 2);  // flags: no reserve, no neighbouring cabinets
  PutLittleEndian(cabinet, 0, 2);  // set id
  PutLittleEndian(cabinet, 0, 2);  // number in the set
  PutLittleEndian(cabinet, filesOffset + entries.size(), 4);
  PutLittleEndian(cabinet, blockCount, 2);
  PutLittleEndian(cabinet, cab::kCompressMszip, 2);
  return cabinet + entries + blocks;
}

}  // namespace qlx::packer
