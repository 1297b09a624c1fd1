#pragma once
// Folder trees copied and removed file by file. Under Wine a loop of single-file calls
// is about three times faster than the shell's file operation, and each file's failure
// is known rather than swallowed. Removals and the folders a copy writes into are
// walked by held entries (platform/held_entry.h): once a level is opened it is the one
// acted on, whatever another user renames or links in its place meanwhile. A copy
// writes two files of a level at once, one on a worker thread, and reports them as one
// file at a time would.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qlx {

// Called after each file, done or not, so a page can repaint during long work.
using AfterEachFile = std::function<void()>;

// A file or folder a tree operation could not copy or remove, with Windows' error number.
// Links (junctions, symbolic links, mount points) are never followed: a copy leaves
// each one out (error 0), in the source as at the destination, where nothing is
// written through one; a removal removes the link alone and what it points to stays.
struct TreeFailure {
  std::string path;
  uint32_t error = 0;
  bool isLink = false;
  bool notAsJudged = false;  // the removal opened another place than the one judged
};

// Whether the place a removal opened, named by its final path (links above it
// followed, the place itself not), is still the place that was judged removable.
using OpenedPlaceCheck = std::function<bool(const std::string& finalPath)>;

// Why it failed, in words for the log.
std::string FailureReason(const TreeFailure& failure);

// Makes the folder with every missing level, as SHCreateDirectoryEx does. On false
// LastErrorCode (platform/system_error.h) tells why.
bool CreateFolderLevels(const std::string& path);

// Copies everything inside source into the existing folder destination: files of the
// same name are replaced (read-only ones too), other files there stay, missing
// subfolders are made. A missing or empty source copies nothing. Gives the destination
// paths that could not be written: files, folders whose source could not be listed
// (their contents are missing), links found in the source, which are not copied, and
// links found at the destination, the destination itself included, which are left as
// they are and nothing copied through them.
std::vector<TreeFailure> CopyFolderContents(const std::string& source, const std::string& destination,
                                            const AfterEachFile& afterEachFile = {});

// Copies one file to the full path destination, replacing a file of that name as a
// tree copy does: the folder it goes into is held, a link there (the folder or the
// file) is named and never written through. Nothing when it was copied.
std::optional<TreeFailure> CopyOneFile(const std::string& source, const std::string& destination);

// Deletes the file for good, read-only or not; a link of that name goes as the link,
// a folder only when empty.
bool DeleteFileForGood(const std::string& path);

// Deletes the folder with everything in it, for good (no recycle bin), read-only files
// too. Gives what is left: the files that could not be deleted, the links that could not
// be removed and the folders that could not be listed or removed although nothing below
// them was left. A folder that is itself a link is removed as the link. With
// isJudgedPlace, nothing is removed unless the opened folder passes it (else the folder
// is what is left, notAsJudged).
std::vector<TreeFailure> DeleteFolderTree(const std::string& folder, const AfterEachFile& afterEachFile = {},
                                          const OpenedPlaceCheck& isJudgedPlace = {});

// True when no file lies anywhere in the folder: a tree of empty folders holds none.
// A missing folder holds none; a folder that cannot be listed might, so it is false.
// A link holds none: what it points to is not looked at.
bool HoldsNoFile(const std::string& folder);

}  // namespace qlx
