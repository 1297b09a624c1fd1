#pragma once
// One thing the checker has to say about a configuration file, as a compiler says it:
// "FILE:LINE: error: message".
#include <string>
#include <vector>

namespace qlx::checker {

enum class Severity { Error, Warning, Note };

struct Finding {
  int line = 1;
  Severity severity = Severity::Error;
  std::string message;
};

using Findings = std::vector<Finding>;

std::string FormatFinding(const std::string& fileName, const Finding& finding);
// "2 errors, 1 warning"; notes are not counted.
std::string SummaryLine(const Findings& findings);
bool HasErrors(const Findings& findings);
// In the file's order; findings of one line keep the order they were made in.
void SortByLine(Findings& findings);

}  // namespace qlx::checker
