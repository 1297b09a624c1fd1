/*
 * Searches and edits folder lists held as one string. Search and removal share the same splitting
 * and comparison, so a folder that one finds the other removes. Appending does not look for
 * duplicates; FolderListHolds answers that question.
 */
#include "config/folder_list.h"

#include <algorithm>

#include "config/autocad_host.h"
#include "platform/text.h"

namespace qlx::autocad {

std::vector<std::string> SplitFolderList(const std::string& list) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    const auto end = list.find(kPathListSeparator, start);
    // For the last piece end is npos, and the huge length makes substr take the rest.
    pieces.push_back(list.substr(start, end - start));
    if (end == std::string::npos) return pieces;
    start = end + 1;
  }
}

bool FolderListHolds(const std::string& list, const std::string& folder) {
  const std::vector<std::string> pieces = SplitFolderList(list);
  return std::any_of(pieces.begin(), pieces.end(),
                     [&](const std::string& piece) { return platform::EqualsIgnoreCase(piece, folder); });
}

// Adding "D" to "C" gives "C;D;", and to "" gives "D;".
std::string AppendToFolderList(const std::string& list, const std::string& folder) {
  std::string result = list;
  if (!result.empty() && result.back() != kPathListSeparator) result += kPathListSeparator;
  return result + folder + kPathListSeparator;
}

std::string RemoveFromFolderList(const std::string& list, const std::string& folder) {
  std::string result;
  for (const std::string& piece : SplitFolderList(list)) {
    // Removing "B" from "A;;B" leaves "A;".
    if (piece.empty() || platform::EqualsIgnoreCase(piece, folder)) continue;
    result += piece;
    result += kPathListSeparator;
  }
  return result;
}

}  // namespace qlx::autocad
