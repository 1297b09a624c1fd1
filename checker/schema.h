#pragma once
// What each program reads of its configuration file: sections, keys and lists.
#include <string>
#include <vector>

#include "checker/config_file.h"
#include "config/numbered_list.h"

namespace qlx::checker {

inline constexpr const char* kProductSection = "基本信息";
std::vector<std::string> ProductKeys();
// Sections beside the product section and the platform sections.
std::vector<ListSpec> TopLevelLists(Program program);
// The "REG_" lists of platform section number.
std::vector<ListSpec> PlatformLists(Program program, int number);
// "适用平台" ... "REG_CAD位置".
std::vector<std::string> PlatformKeys();

// Decimal without leading zeros: the number, else -1.
int SectionNumber(const std::string& text);

// The candidate closest to name (in characters, letter case ignored) when it is close
// enough to be a slip of the keyboard; "" otherwise.
std::string NearestName(const std::string& name, const std::vector<std::string>& candidates);

}  // namespace qlx::checker
