#include "wizard/command_options.h"

#include <algorithm>
#include <cctype>

#include "platform/exit_code.h"
#include "plans/folder_path.h"

namespace qlx::wizard {

namespace {

constexpr int kLastSection = 500;

std::string Upper(std::string text) {
  // The unsigned char parameter matters: toupper on a negative char, as bytes of non-ASCII text
  // can be, is undefined.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

struct Switch {
  std::string name;   // upper case, without its lead character
  std::optional<std::string> value;
};

// Only the first "=" splits and only the name is upper-cased, so "/log=a=B" gives LOG with the
// value "a=B". "/LOG=" carries an empty value and "/LOG" none; TakeValue refuses both, while
// TakeFlag refuses even an empty value.
std::optional<Switch> SplitSwitch(const std::string& argument) {
  if (argument.size() < 2 || (argument[0] != '/' && argument[0] != '-')) return std::nullopt;
  const size_t equals = argument.find('=');
  Switch parsed{Upper(argument.substr(1, equals == std::string::npos ? std::string::npos : equals - 1)), {}};
  if (equals != std::string::npos) parsed.value = argument.substr(equals + 1);
  return parsed;
}

// "all", or section numbers 0-500 separated by commas, each once.
std::optional<std::vector<int>> ReadSections(const std::string& text, std::string& error) {
  // No list stands for every version. The word counts only as the whole value: "all,2" goes on to
  // the loop and fails at its first part.
  if (Upper(text) == "ALL") return std::nullopt;
  std::vector<int> sections;
  size_t start = 0;
  // "0,2" is read as "0" and then "2", and the part without a comma after it ends the loop. A
  // trailing comma, as in "2,", leaves an empty last part, which is refused.
  while (true) {
    const size_t comma = text.find(',', start);
    const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // At most three digits reach stoi, so it can neither throw nor overflow. Anything else becomes
    // -1 and fails the same range test that stops 501.
    const bool digits = !part.empty() && part.size() <= 3 &&
                        std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    const int section = digits ? std::stoi(part) : -1;
    if (section < 0 || section > kLastSection) {
      error = "/VERSIONS 的值“" + text + "”有误：应为 all 或以逗号分隔的版本编号（0-500）";
      return std::vector<int>{};
    }
    // Numbers are compared, not their spelling, so "7,007" is a repeat.
    if (std::find(sections.begin(), sections.end(), section) != sections.end()) {
      error = "/VERSIONS 中版本编号 " + part + " 重复";
      return std::vector<int>{};
    }
    sections.push_back(section);
    if (comma == std::string::npos) return sections;
    start = comma + 1;
  }
}

// Other installers' words for "no window at all", as administrators type them.
constexpr const char* kVerySilentAliases[] = {"S", "QUIET", "QN"};
// Other installers' switches that ask for what these programs do anyway: no message box
// without a user, no restart, no "do you want to install" prompt, no cancel.
constexpr const char* kAcceptedNoOps[] = {"SUPPRESSMSGBOXES", "NORESTART", "SP-", "NOCANCEL"};

template <size_t N>
bool Listed(const char* const (&names)[N], const std::string& name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

Switch WithAliasResolved(Switch s) {
  if (Listed(kVerySilentAliases, s.name)) s.name = "VERYSILENT";
  return s;
}

class Parser {
 public:
  explicit Parser(Program program) : program_(program) {}

  // False, with error_ set, at the first argument that is not sound.
  bool Take(const std::string& argument) {
    const std::optional<Switch> parsed = SplitSwitch(argument);
    if (!parsed) return Fail("无法识别的命令行参数“" + argument + "”");
    const Switch s = WithAliasResolved(*parsed);
    const auto earlier = std::find_if(seen_.begin(), seen_.end(), [&s](const Switch& e) { return e.name == s.name; });
    if (earlier != seen_.end()) {
      if (earlier->value == s.value) return true;  // the same request twice
      return Fail("命令行参数“" + argument + "”重复，且与前面的值不同");
    }
    seen_.push_back(s);
    if (s.name == "SILENT" || s.name == "VERYSILENT") return TakeDisplay(s, argument);
    if (s.name == "?" || s.name == "HELP") return TakeFlag(s, argument, options_.help);
    if (s.name == "LOG") return !s.value || TakeValue(s, argument, options_.logPath);
    if (s.name == "VERSIONS") return TakeVersions(s, argument);
    if (Listed(kAcceptedNoOps, s.name)) return TakeNoOp(s, argument);
    if (program_ == Program::Installer) {
      if (s.name == "DIR") return TakeFolder(s, argument);
      if (s.name == "USER") return TakeValue(s, argument, options_.userName);
      if (s.name == "COMPANY") return TakeValue(s, argument, options_.company);
      if (s.name == "REPAIR") return TakeFlag(s, argument, options_.repair);
    }
    return Fail("无法识别的命令行参数“" + argument + "”");
  }

  ParsedCommandLine Result() const { return {options_, error_}; }

 private:
  bool Fail(const std::string& error) {
    error_ = error;
    return false;
  }

  bool TakeFlag(const Switch& s, const std::string& argument, bool& flag) {
    if (s.value) return Fail("命令行参数“" + argument + "”不带值");
    flag = true;
    return true;
  }

  bool TakeNoOp(const Switch& s, const std::string& argument) {
    bool accepted = false;
    if (!TakeFlag(s, argument, accepted)) return false;
    options_.ignored.push_back(argument);
    return true;
  }

  bool TakeDisplay(const Switch& s, const std::string& argument) {
    bool set = false;
    if (!TakeFlag(s, argument, set)) return false;
    if (options_.display != Display::Wizard) return Fail("/SILENT 与 /VERYSILENT 只能选用一个");
    options_.display = s.name == "SILENT" ? Display::Silent : Display::VerySilent;
    return true;
  }

  bool TakeValue(const Switch& s, const std::string& argument, std::optional<std::string>& value) {
    if (!s.value || s.value->empty()) return Fail("命令行参数“" + argument + "”缺少值（/" + s.name + "=...）");
    value = s.value;
    return true;
  }

  // Only a full local path: any other would land below the process's current folder
  // (System32, run as SYSTEM) or on another machine.
  bool TakeFolder(const Switch& s, const std::string& argument) {
    if (!TakeValue(s, argument, options_.installFolder)) return false;
    if (installer::IsFullLocalPath(installer::NormalizeFolderPath(*options_.installFolder))) return true;
    return Fail("/DIR 的值“" + *options_.installFolder + "”不是完整的本地路径（" + installer::kFullLocalPathHint + "）");
  }

  bool TakeVersions(const Switch& s, const std::string& argument) {
    std::optional<std::string> text;
    if (!TakeValue(s, argument, text)) return false;
    options_.versions = ReadSections(*text, error_);
    // Parsing stops at the first error, so error_ was empty before this call and any text in it
    // now comes from ReadSections. The list alone would not tell, as a failure returns an empty
    // one.
    return error_.empty();
  }

  Program program_;
  CommandOptions options_;
  std::vector<Switch> seen_;
  std::string error_;
};

}  // namespace

ParsedCommandLine ParseCommandOptions(const std::vector<std::string>& arguments, Program program) {
  Parser parser(program);
  for (const std::string& argument : arguments) {
    if (!parser.Take(argument)) break;
  }
  return parser.Result();
}

std::string HelpText(Program program) {
  const bool installer = program == Program::Installer;
  std::string text = "命令行参数（不区分大小写，可用“/”或“-”开头，值可加引号）：\n\n";
  text += "/SILENT\t\t静默运行：不提问，只显示进度页\n";
  text += "/VERYSILENT\t完全静默：不显示任何窗口（/S、/QUIET、/QN 同此）\n";
  text += installer ? "/VERSIONS=all|0,2,4\t要安装的版本（默认 all：可安装的全部版本）\n"
                    : "/VERSIONS=all|0,2,4\t要卸载的版本（默认 all：已安装的全部版本）\n";
  if (installer) {
    text += "/DIR=\"文件夹\"\t安装文件夹（已安装时使用原安装文件夹）\n";
    text += "/USER=\"名称\"\t用户名称\n";
    text += "/COMPANY=\"名称\"\t公司名称\n";
    text += "/REPAIR\t\t修复：重新安装全部已安装的版本\n";
  }
  text += "/LOG=\"文件\"\t日志文件的位置（只写 /LOG：默认位置）\n";
  text += "/SUPPRESSMSGBOXES、/NORESTART、/SP-、/NOCANCEL\t接受，无需任何操作\n";
  text += "/? 或 /HELP\t显示本说明\n\n";
  const auto code = [](int value) { return std::to_string(value) + " "; };
  text += "退出代码：" + code(platform::kExitSuccess) + "成功；" + code(platform::kExitUserCancelled) + "用户取消；" +
          code(platform::kExitFatalError) + "运行失败；" + code(platform::kExitUnfinished) + "已完成但有文件未能处理；\n" +
          code(platform::kExitRetryLater) + "另一个副本或AutoCAD正在运行，稍后重试；" +
          code(platform::kExitOlderRelease) + "请先卸载旧版本；" + code(platform::kExitBadCommandLine) + "命令行错误；\n" +
          code(platform::kExitNoConfiguration) + "配置文件不存在；" + code(platform::kExitSourceMissing) +
          "安装源文件丢失；" + code(platform::kExitNotEnoughSpace) + "磁盘空间不足；" +
          code(platform::kExitNotAdministrator) + "不具备管理员身份；" + code(platform::kExitNoAutoCad) +
          "本机没有可安装的AutoCAD版本。";
  return text;
}

}  // namespace qlx::wizard
