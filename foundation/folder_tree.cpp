#include "foundation/folder_tree.h"

#include <exception>
#include <map>
#include <optional>
#include <utility>

#include "platform/file_system.h"
#include "platform/held_entry.h"
#include "platform/system_error.h"
#include "platform/text.h"
#include "platform/worker_thread.h"

namespace qlx {

namespace {

using platform::EntryKind;
using platform::HeldEntry;
using platform::OpenFor;

constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kSharingViolation = 32;
constexpr uint32_t kFileExists = 80;
constexpr uint32_t kAlreadyExists = 183;
constexpr uint32_t kNotAFolder = 267;
constexpr char kFreshCopySuffix[] = ".qlx-new";

void Notify(const AfterEachFile& afterEachFile) {
  if (afterEachFile) afterEachFile();
}

std::string ChildPath(const std::string& folder, const std::string& name) {
  return folder.back() == '\\' ? folder + name : folder + "\\" + name;
}

// Wine opens what a unix link points to; the search for the name still shows the link.
bool IsLinkAsOpened(const HeldEntry& entry) {
  return KindOf(entry) == EntryKind::Link || platform::IsLink(PathOf(entry));
}

// ---- Copy: the destination is held level by level and never written through a link ----

// What is already in a destination folder, by name.
using Existing = std::map<std::string, platform::DirEntry, platform::LessIgnoreCase>;

Existing ListExisting(const HeldEntry& folder) {
  Existing existing;
  if (const auto entries = ListHeldFolder(folder)) {
    for (const auto& entry : *entries) existing.emplace(entry.name, entry);
  }
  return existing;
}

// Deletes the entry as itself, whatever it has become since it was listed: a read-only
// file too, a link as the link. A folder stays (Windows' answer when a file is copied
// onto one). Gives 0 or why not.
uint32_t DeleteAsItself(const HeldEntry& folder, const std::string& name) {
  if (DeleteFileInHeld(folder, name)) return 0;
  HeldEntry entry = OpenChildAsItself(folder, name, OpenFor::Removal);
  if (!entry) return platform::LastErrorCode();
  if (KindOf(entry) == EntryKind::Folder) return kAccessDenied;
  return DeleteHeld(entry) ? 0 : platform::LastErrorCode();
}

// A copy an earlier run left under the fresh name, having stopped half-way, goes first.
bool CopyAsFresh(const std::string& from, const HeldEntry& folder, const std::string& freshName) {
  const std::string fresh = ChildPath(PathOf(folder), freshName);
  if (platform::CopyFileNew(from, fresh)) return true;
  return platform::LastErrorCode() == kFileExists && DeleteAsItself(folder, freshName) == 0 &&
         platform::CopyFileNew(from, fresh);
}

// A file's copy in two halves. First its bytes: a new file is written under its name; a
// file of that name is replaced without ever being written into, so the copy is made
// beside it under a fresh name. Then, in the listing's order, the rest: the failure is
// named, or the old file is deleted as itself and the fresh copy takes its name. So a
// hard link is never written through, and a copy that fails leaves the old file as it
// was. A link listed at the destination is named and left; so is a folder of the name.
struct FileCopy {
  enum class Written { Nothing, UnderItsName, UnderFreshName };
  std::string name;
  Written written = Written::Nothing;
  std::optional<TreeFailure> failure;
};

FileCopy WriteBytes(const std::string& from, const HeldEntry& folder, const std::string& name,
                    const Existing& existing) {
  FileCopy copy;
  copy.name = name;
  const std::string to = ChildPath(PathOf(folder), name);
  const auto there = existing.find(name);
  if (there == existing.end()) {
    if (platform::CopyFileNew(from, to)) {
      copy.written = FileCopy::Written::UnderItsName;
      return copy;
    }
    if (platform::LastErrorCode() != kFileExists) {
      copy.failure = TreeFailure{to, platform::LastErrorCode()};
      return copy;
    }
  } else if (there->second.isLink) {
    copy.failure = TreeFailure{to, 0, true};
    return copy;
  } else if (there->second.isDirectory) {
    copy.failure = TreeFailure{to, kAccessDenied};
    return copy;
  }
  if (CopyAsFresh(from, folder, name + kFreshCopySuffix)) {
    copy.written = FileCopy::Written::UnderFreshName;
  } else {
    copy.failure = TreeFailure{to, platform::LastErrorCode()};
  }
  return copy;
}

void PlaceCopy(const FileCopy& copy, const HeldEntry& folder, std::vector<TreeFailure>& failed) {
  if (copy.failure) return failed.push_back(*copy.failure);
  if (copy.written != FileCopy::Written::UnderFreshName) return;
  const std::string to = ChildPath(PathOf(folder), copy.name);
  uint32_t error = DeleteAsItself(folder, copy.name);
  if (error == 0 && !platform::RenameEntry(to + kFreshCopySuffix, to)) error = platform::LastErrorCode();
  if (error == 0) return;
  failed.push_back({to, error});
  DeleteAsItself(folder, copy.name + kFreshCopySuffix);
}

// What was written goes again: the destination is as if the copy had never begun.
void TakeBack(const FileCopy& copy, const HeldEntry& folder) {
  if (copy.written == FileCopy::Written::UnderItsName) DeleteAsItself(folder, copy.name);
  if (copy.written == FileCopy::Written::UnderFreshName) DeleteAsItself(folder, copy.name + kFreshCopySuffix);
}

void CopyFileInto(const std::string& from, const HeldEntry& folder, const std::string& name,
                  const Existing& existing, std::vector<TreeFailure>& failed) {
  PlaceCopy(WriteBytes(from, folder, name, existing), folder, failed);
}

// The files of one level two at a time: while one file's bytes are written on the
// worker thread, this thread writes the next one's, so one file is being read while the
// other is written. All else happens on this thread in the listing's order, as one file
// at a time would have it: each file's failure or placing, then its notice. When
// something ends the run (an exception, from a notice or a copy), the later file of
// the two is taken back, leaving the destination as one file at a time leaves it.
class FilesInFlight {
 public:
  FilesInFlight(const HeldEntry& folder, const Existing& existing, std::vector<TreeFailure>& failed,
                const AfterEachFile& afterEachFile, platform::WorkerThread& beside)
      : folder_(folder), existing_(existing), failed_(failed), afterEachFile_(afterEachFile), beside_(beside) {}
  FilesInFlight(const FilesInFlight&) = delete;
  FilesInFlight& operator=(const FilesInFlight&) = delete;

  void Add(const std::string& from, const std::string& name) {
    if (!waiting_) {
      waiting_ = Waiting{from, name};
      return;
    }
    const Waiting earlier = *std::exchange(waiting_, std::nullopt);
    Outcome first;
    Outcome second;
    beside_.Start([&] { first = Write(earlier.from, earlier.name); });
    second = Write(from, name);
    beside_.Wait();
    try {
      Conclude(first);
    } catch (...) {
      if (second.copy) TakeBack(*second.copy, folder_);
      throw;
    }
    Conclude(second);
  }

  // The file still waiting for a partner, copied on this thread.
  void Finish() {
    if (!waiting_) return;
    const Waiting last = *std::exchange(waiting_, std::nullopt);
    Conclude(Write(last.from, last.name));
  }

 private:
  struct Waiting {
    std::string from;
    std::string name;
  };
  // A copy's first half, or what ended it.
  struct Outcome {
    std::optional<FileCopy> copy;
    std::exception_ptr error;
  };

  // Nothing may leave the thread the bytes are written on.
  Outcome Write(const std::string& from, const std::string& name) const {
    Outcome outcome;
    try {
      outcome.copy = WriteBytes(from, folder_, name, existing_);
    } catch (...) {
      outcome.error = std::current_exception();
    }
    return outcome;
  }

  void Conclude(const Outcome& outcome) {
    if (outcome.error) std::rethrow_exception(outcome.error);
    PlaceCopy(*outcome.copy, folder_, failed_);
    Notify(afterEachFile_);
  }

  const HeldEntry& folder_;
  const Existing& existing_;
  std::vector<TreeFailure>& failed_;
  const AfterEachFile& afterEachFile_;
  platform::WorkerThread& beside_;
  std::optional<Waiting> waiting_;
};

void CopyLevel(const std::string& source, const HeldEntry& destination, std::vector<TreeFailure>& failed,
               const AfterEachFile& afterEachFile, platform::WorkerThread& beside);

// The folder is made when missing, then opened as itself: a link or a file of that name
// is named and nothing goes into it.
void CopyFolderInto(const std::string& from, const HeldEntry& folder, const std::string& name,
                    const Existing& existing, std::vector<TreeFailure>& failed, const AfterEachFile& afterEachFile,
                    platform::WorkerThread& beside) {
  const std::string to = ChildPath(PathOf(folder), name);
  const auto there = existing.find(name);
  if (there != existing.end() && there->second.isLink) return failed.push_back({to, 0, true});
  const bool made = there == existing.end() && platform::CreateDirectoryOne(to);
  const uint32_t notMade = made || there != existing.end() ? 0 : platform::LastErrorCode();
  const HeldEntry level = OpenChildAsItself(folder, name, OpenFor::Writing);
  if (!level) return failed.push_back({to, notMade ? notMade : platform::LastErrorCode()});
  if (KindOf(level) == EntryKind::Link) return failed.push_back({to, 0, true});
  if (KindOf(level) != EntryKind::Folder) return failed.push_back({to, notMade ? notMade : kAlreadyExists});
  CopyLevel(from, level, failed, afterEachFile, beside);
}

// A link in the source may lead anywhere, an ancestor too (copying for ever): it is
// left out and reported, never followed.
void CopyEntries(const std::string& source, const std::vector<platform::DirEntry>& entries,
                 const HeldEntry& destination, std::vector<TreeFailure>& failed, const AfterEachFile& afterEachFile,
                 platform::WorkerThread& beside) {
  const Existing existing = ListExisting(destination);
  FilesInFlight files(destination, existing, failed, afterEachFile, beside);
  for (const auto& entry : entries) {
    const std::string from = source + "\\" + entry.name;
    if (!entry.isDirectory && !entry.isLink) {
      files.Add(from, entry.name);
      continue;
    }
    files.Finish();
    if (entry.isLink) {
      failed.push_back({ChildPath(PathOf(destination), entry.name), 0, true});
    } else {
      CopyFolderInto(from, destination, entry.name, existing, failed, afterEachFile, beside);
    }
  }
  files.Finish();
}

void CopyLevel(const std::string& source, const HeldEntry& destination, std::vector<TreeFailure>& failed,
               const AfterEachFile& afterEachFile, platform::WorkerThread& beside) {
  const auto entries = platform::ListDirectory(source);
  if (!entries) return failed.push_back({PathOf(destination), platform::LastErrorCode()});
  CopyEntries(source, *entries, destination, failed, afterEachFile, beside);
}

// ---- Removal: each level held while its children go, each child opened as itself ----

// Opened to be deleted. Failing that because another program holds the entry without
// sharing its deletion (a console's current folder is held so), it is opened for the
// walk alone: what is inside a folder can still go.
template <class Open>
HeldEntry OpenToRemove(const Open& open, bool& deletable) {
  HeldEntry entry = open(OpenFor::Removal);
  deletable = static_cast<bool>(entry);
  if (!entry && platform::LastErrorCode() == kSharingViolation) entry = open(OpenFor::Writing);
  return entry;
}

void RemoveOpened(HeldEntry& entry, bool asFolder, bool isLink, bool deletable, std::vector<TreeFailure>& left,
                  const AfterEachFile& afterEachFile);

// False when the folder could not be listed (it is then named).
bool DeleteChildren(const HeldEntry& folder, std::vector<TreeFailure>& left, const AfterEachFile& afterEachFile);

// Listed as a file, the child is deleted as whatever it has become, in one open while it
// is still a file: a link swapped in goes as the link, a folder swapped in only when
// empty. A folder is walked only when both its listing and the opened object say it is
// a folder, not a link.
void DeleteChild(const HeldEntry& folder, const platform::DirEntry& entry, std::vector<TreeFailure>& left,
                 const AfterEachFile& afterEachFile) {
  if (!entry.isDirectory && DeleteFileInHeld(folder, entry.name)) {
    if (!entry.isLink) Notify(afterEachFile);
    return;
  }
  bool deletable = false;
  HeldEntry child =
      OpenToRemove([&](OpenFor use) { return OpenChildAsItself(folder, entry.name, use); }, deletable);
  const bool listedAsFolder = entry.isDirectory && !entry.isLink;
  if (!child) {
    left.push_back({ChildPath(PathOf(folder), entry.name), platform::LastErrorCode(), entry.isLink});
  } else {
    const bool isLink = entry.isLink || (listedAsFolder && KindOf(child) == EntryKind::Link);
    const bool asFolder = listedAsFolder && !isLink && KindOf(child) == EntryKind::Folder;
    RemoveOpened(child, asFolder, isLink, deletable, left, afterEachFile);
  }
  if (!entry.isDirectory && !entry.isLink) Notify(afterEachFile);
}

bool DeleteChildren(const HeldEntry& folder, std::vector<TreeFailure>& left, const AfterEachFile& afterEachFile) {
  const auto entries = ListHeldFolder(folder);
  if (!entries) {
    left.push_back({PathOf(folder), platform::LastErrorCode()});
    return false;
  }
  for (const auto& entry : *entries) DeleteChild(folder, entry, left, afterEachFile);
  return true;
}

// A folder goes once everything inside it has gone; one that was opened for the walk
// alone stays and is named as in use, unless something below it is named already.
void RemoveOpened(HeldEntry& entry, bool asFolder, bool isLink, bool deletable, std::vector<TreeFailure>& left,
                  const AfterEachFile& afterEachFile) {
  const size_t leftBefore = left.size();
  if (asFolder && (!DeleteChildren(entry, left, afterEachFile) || left.size() != leftBefore)) return;
  if (!deletable) return left.push_back({PathOf(entry), kSharingViolation, isLink});
  if (!DeleteHeld(entry)) left.push_back({PathOf(entry), platform::LastErrorCode(), isLink});
}

bool LevelHoldsNoFile(const std::string& folder) {
  const auto entries = platform::ListDirectory(folder);
  if (!entries) return false;
  for (const auto& entry : *entries) {
    if (entry.isLink) continue;
    if (!entry.isDirectory || !LevelHoldsNoFile(folder + "\\" + entry.name)) return false;
  }
  return true;
}

}  // namespace

bool CreateFolderLevels(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  if (platform::IsDirectory(folder)) return true;
  const size_t slash = folder.find_last_of('\\');
  // Levels above are made first; a drive ("C:") or share root is never made.
  if (slash != std::string::npos && slash > 2 && !CreateFolderLevels(folder.substr(0, slash))) return false;
  return platform::CreateDirectoryOne(folder);
}

std::string FailureReason(const TreeFailure& failure) {
  if (failure.notAsJudged) return "not the place that was judged, nothing removed";
  if (!failure.isLink) return platform::SystemErrorText(failure.error);
  if (failure.error == 0) return "a link, not followed";
  return "a link, not removed: " + platform::SystemErrorText(failure.error);
}

// A missing or empty source leaves the destination unopened, made or not.
std::vector<TreeFailure> CopyFolderContents(const std::string& source, const std::string& destination,
                                            const AfterEachFile& afterEachFile) {
  if (!platform::PathExists(source)) return {};
  const auto entries = platform::ListDirectory(source);
  if (!entries) return {{destination, platform::LastErrorCode()}};
  if (entries->empty()) return {};
  const HeldEntry root = platform::OpenAsItself(destination, OpenFor::Writing);
  if (!root) return {{destination, platform::LastErrorCode()}};
  if (IsLinkAsOpened(root)) return {{destination, 0, true}};
  if (KindOf(root) != EntryKind::Folder) return {{destination, kNotAFolder}};
  std::vector<TreeFailure> failed;
  platform::WorkerThread beside;
  CopyEntries(source, *entries, root, failed, afterEachFile, beside);
  return failed;
}

std::optional<TreeFailure> CopyOneFile(const std::string& source, const std::string& destination) {
  const size_t slash = destination.find_last_of('\\');
  if (slash == std::string::npos || slash + 1 == destination.size()) return TreeFailure{destination, kNotAFolder};
  const std::string folderPath = destination.substr(0, slash == 2 ? 3 : slash);  // "C:\" keeps its backslash
  const std::string name = destination.substr(slash + 1);
  const HeldEntry folder = platform::OpenAsItself(folderPath, OpenFor::Writing);
  if (!folder) return TreeFailure{destination, platform::LastErrorCode()};
  if (IsLinkAsOpened(folder)) return TreeFailure{folderPath, 0, true};
  if (KindOf(folder) != EntryKind::Folder) return TreeFailure{destination, kNotAFolder};
  Existing existing;
  if (platform::PathExists(destination)) {
    existing.emplace(name, platform::DirEntry{name, platform::IsDirectory(destination), 0, platform::IsLink(destination)});
  }
  std::vector<TreeFailure> failed;
  CopyFileInto(source, folder, name, existing, failed);
  if (failed.empty()) return std::nullopt;
  return failed.front();
}

bool DeleteFileForGood(const std::string& path) {
  HeldEntry entry = platform::OpenAsItself(path, OpenFor::Removal);
  return entry && DeleteHeld(entry);
}

std::vector<TreeFailure> DeleteFolderTree(const std::string& folder, const AfterEachFile& afterEachFile,
                                          const OpenedPlaceCheck& isJudgedPlace) {
  bool deletable = false;
  HeldEntry root = OpenToRemove([&](OpenFor use) { return platform::OpenAsItself(folder, use); }, deletable);
  if (!root) return {{folder, platform::LastErrorCode()}};
  if (isJudgedPlace) {
    const auto opened = FinalPathOf(root);
    if (!opened || !isJudgedPlace(*opened)) return {{folder, 0, false, true}};
  }
  std::vector<TreeFailure> left;
  const bool isLink = IsLinkAsOpened(root);
  RemoveOpened(root, !isLink && KindOf(root) == EntryKind::Folder, isLink, deletable, left, afterEachFile);
  return left;
}

bool HoldsNoFile(const std::string& folder) {
  return !platform::PathExists(folder) || platform::IsLink(folder) || LevelHoldsNoFile(folder);
}

}  // namespace qlx
