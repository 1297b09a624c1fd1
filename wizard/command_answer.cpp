#include "wizard/command_answer.h"

#include "engine/session_log.h"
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
    if (alone.options.Unattended()) merged.display = alone.options.display;
    if (alone.options.logPath) merged.logPath = alone.options.logPath;
  }
  return merged;
}

}  // namespace

std::optional<int> AnswerHelpOrError(const ParsedCommandLine& parsed, const std::vector<std::string>& arguments,
                                     Program program) {
  if (!parsed.error.empty()) {
    const CommandOptions sound = EachSoundSwitch(arguments, program);
    if (sound.Unattended()) {
      engine::SessionLog log;
      if (sound.logPath) log.ChoosePath(*sound.logPath);
      // Named after the program: the configuration is not read for a run that does nothing.
      engine::RunLog& file = log.Open("");
      WriteMessage(file, "错误", "命令行参数有误：" + parsed.error);
      return EndUnattended(file, platform::kExitBadCommandLine);
    }
    platform::ShowMessageBox("命令行参数有误：" + parsed.error + "\n\n" + HelpText(program), "错误",
                             platform::MessageIcon::Error, platform::MessageButtons::Ok);
    return platform::kExitBadCommandLine;
  }
  if (parsed.options.help) {
    platform::ShowMessageBox(HelpText(program), "提示", platform::MessageIcon::Information,
                             platform::MessageButtons::Ok);
    return platform::kExitSuccess;
  }
  return std::nullopt;
}

}  // namespace qlx::wizard
