#pragma once
// AutoCAD's folder lists (support path, trusted paths): folders separated by ";".
// Entries compare by their upper-case forms and nothing else, so a trailing backslash
// or a blank makes two entries different. Pure text functions.
#include <string>
#include <vector>

namespace qlx::autocad {

// The texts between the separators, empty ones included; "" gives one empty piece.
std::vector<std::string> SplitFolderList(const std::string& list);

bool FolderListHolds(const std::string& list, const std::string& folder);

// The folder at the end, after a ";" unless the list is empty or already ends with
// one, and a final ";" after it.
std::string AppendToFolderList(const std::string& list, const std::string& folder);

// Every occurrence of the folder and every empty piece gone; each kept entry, in its
// order and exact text, followed by ";".
std::string RemoveFromFolderList(const std::string& list, const std::string& folder);

}  // namespace qlx::autocad
