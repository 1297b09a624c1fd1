/*
 * Turns findings into compiler-style lines and a summary, and tells whether errors are among them;
 * SummaryLine and HasErrors both count through CountOf, so they agree on what an error is.
 */
#include "checker/finding.h"

#include <algorithm>

namespace qlx::checker {

namespace {

const char* SeverityWord(Severity severity) {
  switch (severity) {
    case Severity::Error: return "error";
    case Severity::Warning: return "warning";
    case Severity::Note: return "note";
  }
  // Reached by a value outside the three enumerators, which then reads as an error.
  return "error";
}

// The plural "s" is left off for exactly one: "1 error", but "0 errors" and "2 errors".
std::string Counted(size_t count, const std::string& word) {
  return std::to_string(count) + " " + word + (count == 1 ? "" : "s");
}

size_t CountOf(const Findings& findings, Severity severity) {
  return static_cast<size_t>(std::count_if(findings.begin(), findings.end(),
                                           [&](const Finding& f) { return f.severity == severity; }));
}

}  // namespace

std::string FormatFinding(const std::string& fileName, const Finding& finding) {
  return fileName + ":" + std::to_string(finding.line) + ": " + SeverityWord(finding.severity) + ": " +
         finding.message;
}

std::string SummaryLine(const Findings& findings) {
  return Counted(CountOf(findings, Severity::Error), "error") + ", " +
         Counted(CountOf(findings, Severity::Warning), "warning");
}

bool HasErrors(const Findings& findings) { return CountOf(findings, Severity::Error) > 0; }

void SortByLine(Findings& findings) {
  // std::sort would be free to swap findings that share a line number.
  std::stable_sort(findings.begin(), findings.end(),
                   [](const Finding& a, const Finding& b) { return a.line < b.line; });
}

}  // namespace qlx::checker
