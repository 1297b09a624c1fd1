#include "wizard/command_answer.h"

#include "engine/session_log.h"
#include "platform/desktop.h"
#include "platform/exit_code.h"
#include "platform/ui.h"
#include "wizard/unattended_run.h"

namespace qlx::wizard {

namespace {

// Each argument read on its own, so that the switches before and after the faulty one
// still count.
CommandOptions EachSoundSwitch(const std::vector<std::string>& arguments, Program program) {
  CommandOptions merged;
  for (const std::string& argument : arguments) {
    const ParsedCommandLine alone = ParseCommandOptions({argument}, program);
    if (!alone.error.empty()) continue;
    if (alone.options.display != Display::Wizard) merged.display = alone.options.display;
    merged.repair = merged.repair || alone.options.repair;
    if (alone.options.logPath) merged.logPath = alone.options.logPath;
  }
  return merged;
}

// The answer written to a log of its own: the configuration is not read for a run that
// does nothing, so the log is named after the program.
int AnswerInLog(const std::optional<std::string>& logPath, const std::string& title, const std::string& text,
                int exitCode) {
  engine::SessionLog log;
  if (logPath) log.ChoosePath(*logPath);
  engine::RunLog& file = log.Open("");
  WriteMessage(file, title, text);
  return EndUnattended(file, exitCode);
}

}  // namespace

std::optional<int> AnswerHelpOrError(const ParsedCommandLine& parsed, const std::vector<std::string>& arguments,
                                     Program program) {
  if (!parsed.error.empty()) {
    const CommandOptions sound = EachSoundSwitch(arguments, program);
    const std::string text = "命令行参数有误：" + parsed.error;
    if (sound.Unattended() || !platform::InteractiveDesktop()) {
      return AnswerInLog(sound.logPath, "错误", text, platform::kExitBadCommandLine);
    }
    platform::ShowMessageBox(text + "\n\n" + HelpText(program), "错误", platform::MessageIcon::Error,
                             platform::MessageButtons::Ok);
    return platform::kExitBadCommandLine;
  }
  if (parsed.options.help) {
    if (!platform::InteractiveDesktop()) {
      return AnswerInLog(parsed.options.logPath, "提示", HelpText(program), platform::kExitSuccess);
    }
    platform::ShowMessageBox(HelpText(program), "提示", platform::MessageIcon::Information,
                             platform::MessageButtons::Ok);
    return platform::kExitSuccess;
  }
  return std::nullopt;
}

CommandOptions ForThisDesktop(CommandOptions options) {
  if (options.display == Display::Wizard && !platform::InteractiveDesktop()) options.display = Display::VerySilent;
  return options;
}

}  // namespace qlx::wizard
