/*
 * Runs the single-file checks on each configuration, adds the findings that take both files to
 * see, and turns the result into printable lines, a summary and an error flag.
 */
#include "checker/check_run.h"

#include "checker/file_checks.h"
#include "checker/pair_checks.h"

namespace qlx::checker {

CheckReport CheckConfigurations(const std::vector<CheckedFile>& files) {
  std::vector<Findings> perFile;
  for (const CheckedFile& checked : files) perFile.push_back(CheckFile(*checked.file));
  if (files.size() == 2) {
    // Pair findings join their own file's list before the sort below, so they end up among the
    // others in line order.
    PairFindings pair = CheckPair(*files[0].file, *files[1].file);
    perFile[0].insert(perFile[0].end(), pair.install.begin(), pair.install.end());
    perFile[1].insert(perFile[1].end(), pair.uninstall.begin(), pair.uninstall.end());
  }
  CheckReport report;
  Findings all;
  for (size_t i = 0; i < files.size(); ++i) {
    SortByLine(perFile[i]);
    for (const Finding& finding : perFile[i]) report.lines.push_back(FormatFinding(files[i].name, finding));
    all.insert(all.end(), perFile[i].begin(), perFile[i].end());
  }
  report.lines.push_back(SummaryLine(all));
  report.hasErrors = HasErrors(all);
  return report;
}

}  // namespace qlx::checker
