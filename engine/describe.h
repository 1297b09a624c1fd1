#pragma once
// A step in plain words, one line: the log's step column and the configuration
// checker's dry run read the same text.
#include <string>

#include "engine/plan.h"

namespace qlx::engine {

// What the action does, e.g. "copy folder contents C:\a -> C:\b"; "" for none.
std::string DescribeAction(const Action& action);

// What the page shows, then the action: "[progress 10, status "..."] copy file ...".
std::string DescribeStep(const Step& step);

// "HKEY_LOCAL_MACHINE" and the other root names as the registry editor shows them.
std::string RootName(RegRoot root);

// A registry place as the log and the notice name it: "HKEY_USERS\S-1-5-...\Key",
// a value with its name in brackets after the key ("...\QLX[Version]").
std::string KeyPlace(RegRoot root, const std::string& path);
std::string ValuePlace(RegRoot root, const std::string& path, const std::string& name);

}  // namespace qlx::engine
