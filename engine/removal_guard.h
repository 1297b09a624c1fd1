#pragma once
// The last check before a place is removed for good: configuration values and paths
// derived from them must never take the system, the program folders or a user's
// folders with them, however the place is spelled.
#include <optional>
#include <string>
#include <vector>

namespace qlx::engine {

inline constexpr char kEveryFolderInside[] = "\\*";

struct RemovalJudgement {
  // The place as Windows would reach it (platform/canonical_path.h): what a removal
  // acts on. The text as given when it has no canonical form (then it is refused).
  std::string canonical;
  std::optional<std::string> refusal;  // why the place must not be removed
};

// The protected places in their canonical forms, each once, worked out when the set is
// made: a run judges many paths against the same places, and each canonical form costs
// a few calls to the file system. protectedPlaces holds folders, and FOLDER +
// kEveryFolderInside for a folder whose every folder directly inside is protected too.
class ProtectedPlaceSet {
 public:
  explicit ProtectedPlaceSet(const std::vector<std::string>& protectedPlaces);

  // Why the canonical path of these levels (its root first) must not go; nullopt when
  // it may.
  std::optional<std::string> RefusalFor(const std::vector<std::string>& levels) const;

 private:
  struct Place {
    std::string named;                // as given, for the refusal's text
    std::vector<std::string> levels;  // of its canonical form, the root first
    bool everyFolderInside = false;
  };
  std::vector<Place> places_;
};

// Refused: an empty path, one holding an unexpanded macro "$(" or an empty, "." or
// ".." level as written, one that is not full ("X:\..." or "\\server\share\...", after
// any "\\?\" or "\\.\" prefix), one with a ":" after the drive (a stream, or the folder
// itself as "C:\Windows::$INDEX_ALLOCATION"), a drive or share root, a place on an
// administrative share (a share name ending in "$"), a place on a share of this very
// computer (platform/canonical_path.h reads a mapped drive as its share), a protected
// place and any place above one. Places are compared in their canonical forms, level by
// level, as the file system compares names (platform/file_name_case.h).
RemovalJudgement JudgeRemoval(const std::string& path, const ProtectedPlaceSet& protectedPlaces);

inline RemovalJudgement JudgeRemoval(const std::string& path, const std::vector<std::string>& protectedPlaces) {
  return JudgeRemoval(path, ProtectedPlaceSet(protectedPlaces));
}

inline std::optional<std::string> RemovalRefusal(const std::string& path,
                                                 const std::vector<std::string>& protectedPlaces) {
  return JudgeRemoval(path, protectedPlaces).refusal;
}

}  // namespace qlx::engine
