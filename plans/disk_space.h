#pragma once
// Sizes the install folder page shows: free space of a drive, bytes of a payload.
#include <cstdint>
#include <string>

namespace qlx::installer {

// Free megabytes of the drive named by the text's first character (that letter +
// ":\"); 0 for an empty text or a drive that cannot be asked.
double FreeSpaceMB(const std::string& folderText);

// Bytes of a file, or of a folder with everything below it; 0 when the path does not
// exist or any part of it cannot be measured. Links inside the folder are not counted
// (the copy leaves them out). Counted in 64 bits: payloads beyond 2 GB
// are measured, not wrapped.
int64_t PathSizeBytes(const std::string& path);

}  // namespace qlx::installer
