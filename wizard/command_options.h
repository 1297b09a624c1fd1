#pragma once
// The switches both programs take for deployment without a user: how much is shown,
// the versions, the install folder and user information, the log file, the repair, and
// help; the switches administrators type out of habit for other installers are read as
// what they mean here. Without switches the wizard runs as always.
#include <optional>
#include <string>
#include <vector>

namespace qlx::wizard {

enum class Program { Installer, Uninstaller };

enum class Display {
  Wizard,      // no /SILENT or /VERYSILENT: every page, every question
  Silent,      // /SILENT: no question; only the progress page shows
  VerySilent,  // /VERYSILENT: no window at all
};

struct CommandOptions {
  Display display = Display::Wizard;
  bool help = false;                        // /? or /HELP
  std::optional<std::vector<int>> versions;  // /VERSIONS=0,2,4; none: "all"
  std::optional<std::string> installFolder;  // /DIR=
  std::optional<std::string> userName;       // /USER=
  std::optional<std::string> company;        // /COMPANY=
  std::optional<std::string> logPath;        // /LOG=; a bare /LOG keeps the default place
  bool repair = false;                       // /REPAIR: every installed version again
  // Switches accepted that change nothing here, as typed, for the log.
  std::vector<std::string> ignored;

  // A repair has no page of its own: without a display switch it shows the progress page.
  bool Unattended() const { return display != Display::Wizard || repair; }
};

struct ParsedCommandLine {
  CommandOptions options;
  std::string error;  // empty when the command line is sound; else what is wrong, in the UI's words
};

// Switches start with "/" or "-" and are matched ignoring case; a value follows "=".
// /S, /QUIET and /QN are /VERYSILENT; /SUPPRESSMSGBOXES, /NORESTART, /SP- and /NOCANCEL
// are accepted and change nothing; a switch given again as it was given before is
// accepted (a tool appends its own arguments to the uninstall command). Unknown or
// malformed switches, one repeated with another value, a switch of the other program,
// a value on a switch that takes none and both display switches at once are errors.
ParsedCommandLine ParseCommandOptions(const std::vector<std::string>& arguments, Program program);

// The switch list the help box shows, in the UI's language.
std::string HelpText(Program program);

}  // namespace qlx::wizard
