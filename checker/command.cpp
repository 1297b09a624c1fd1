/*
 * Turns the command line into an Options value, then either prints the plan of one configuration
 * or checks one or two of them. ParseOptions settles which combinations are allowed, so Plan and
 * Check rely on the paths they need being set. Results go to out, while the usage text and read
 * failures go to err. The number handed back is one of the kExit constants.
 */
#include "checker/command.h"

#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>

#include "checker/check_run.h"
#include "checker/dry_run.h"
#include "checker/machine_file.h"
#include "checker/read_config.h"

namespace qlx::checker {

namespace {

constexpr const char* kUsage =
    "usage: qlxcheck INSTALL.ini [--uninstall UNINSTALL.ini]\n"
    "       qlxcheck --plan INSTALL.ini [--versions N,M] [--machine MACHINE.txt]\n"
    "       qlxcheck --plan --uninstall UNINSTALL.ini [--versions N,M] [--machine MACHINE.txt]\n";

struct Options {
  bool plan = false;
  std::string install;
  std::string uninstall;
  std::vector<int> versions;
  std::string machine;
};

// The loop also runs when from equals the text's size, so an empty text or a trailing comma leaves
// an empty piece, which is refused: "5,51" gives 5 and 51, but "51," gives nullopt. The limit of
// three digits keeps std::stoi from overflowing.
std::optional<std::vector<int>> ParseVersions(const std::string& text) {
  std::vector<int> versions;
  size_t from = 0;
  while (from <= text.size()) {
    size_t comma = text.find(',', from);
    if (comma == std::string::npos) comma = text.size();
    const std::string number = text.substr(from, comma - from);
    if (number.empty() || number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    versions.push_back(std::stoi(number));
    from = comma + 1;
  }
  return versions;
}

// An option that needs a value but stands last reaches the final branch and is refused, because
// its leading "--" also keeps it from passing as the install path. A second plain argument is
// refused as well. When an option is given twice, the later value replaces the earlier one.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasNext = i + 1 < arguments.size();
    if (argument == "--plan") {
      options.plan = true;
    } else if (argument == "--uninstall" && hasNext) {
      options.uninstall = arguments[++i];
    } else if (argument == "--versions" && hasNext) {
      const auto versions = ParseVersions(arguments[++i]);
      if (!versions) return std::nullopt;
      options.versions = *versions;
    } else if (argument == "--machine" && hasNext) {
      options.machine = arguments[++i];
    } else if (argument.rfind("--", 0) != 0 && options.install.empty()) {
      options.install = argument;
    } else {
      return std::nullopt;
    }
  }
  // Comparing the two empty() results with != works as an exclusive or: a plan takes exactly one
  // of the two files. A check needs the install file, may add the uninstall file, and refuses the
  // options that only a plan uses.
  const bool planOne = options.plan && (options.install.empty() != options.uninstall.empty());
  const bool check = !options.plan && !options.install.empty() && options.versions.empty() && options.machine.empty();
  if (!planOne && !check) return std::nullopt;
  return options;
}

// The described machine, or an error already written to err.
std::optional<MachineFile> ReadMachineFile(const std::string& path, std::ostream& err) {
#ifdef _WIN32
  // Loading the description would change this computer's own registry and files.
  err << path << ": --machine is for the host build, whose machine is a stand-in\n";
  return std::nullopt;
#else
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A failed open shows in the state of in. An empty file sets the fail bit on text only, so it
  // still reaches the parser, as empty text.
  if (!in || in.bad()) {
    err << path << ": cannot be read\n";
    return std::nullopt;
  }
  auto parsed = ParseMachineFile(text.str());
  if (const auto* error = std::get_if<MachineFileError>(&parsed)) {
    err << path << ":" << error->line << ": error: " << error->message << "\n";
    return std::nullopt;
  }
  return std::get<MachineFile>(std::move(parsed));
#endif
}

int Plan(const Options& options, std::ostream& out, std::ostream& err) {
  std::optional<MachineFile> machine;
  if (!options.machine.empty()) {
    machine = ReadMachineFile(options.machine, err);
    if (!machine) return kExitUnreadable;
  }
  const bool installing = !options.install.empty();
  const std::string& path = installing ? options.install : options.uninstall;
  const auto file = ReadConfigFile(path, installing ? Program::Installer : Program::Uninstaller);
  if (!file) {
    err << path << ": cannot be read\n";
    return kExitUnreadable;
  }
  for (const std::string& line : DryRun(*file, options.versions, machine ? &*machine : nullptr)) out << line << "\n";
  return kExitClean;
}

int Check(const Options& options, std::ostream& out, std::ostream& err) {
  // Owns the configurations that checked points to, so it must live until CheckConfigurations
  // returns. The unique_ptr keeps each object at its address when the vector grows.
  std::vector<std::unique_ptr<ConfigFile>> files;
  std::vector<CheckedFile> checked;
  // The install file has to come first, because CheckConfigurations tells the two apart by
  // position alone.
  for (const auto& [path, program] : {std::pair{options.install, Program::Installer},
                                      std::pair{options.uninstall, Program::Uninstaller}}) {
    if (path.empty()) continue;
    files.push_back(ReadConfigFile(path, program));
    if (!files.back()) {
      err << path << ": cannot be read\n";
      return kExitUnreadable;
    }
    checked.push_back({path, files.back().get()});
  }
  const CheckReport report = CheckConfigurations(checked);
  for (const std::string& line : report.lines) out << line << "\n";
  return report.hasErrors ? kExitErrors : kExitClean;
}

}  // namespace

int RunQlxCheck(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  const auto options = ParseOptions(arguments);
  if (!options) {
    err << kUsage;
    return kExitUnreadable;
  }
  return options->plan ? Plan(*options, out, err) : Check(*options, out, err);
}

}  // namespace qlx::checker
