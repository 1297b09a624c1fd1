#include <gtest/gtest.h>

#include "platform/command_line.h"

using qlx::platform::BuildCommandLine;
using qlx::platform::QuoteArgument;
using qlx::platform::SplitArguments;

// Each argument comes back unchanged under the C runtime's splitting rules.
TEST(CommandLine, QuotesOnlyWhatNeedsIt) {
  const struct {
    const char* argument;
    const char* quoted;
  } cases[] = {
      {"acad.exe", "acad.exe"},
      {"my app.exe", "\"my app.exe\""},
      {"", "\"\""},
      {"tab\there", "\"tab\there\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\a b\\", "\"C:\\a b\\\\\""},     // trailing backslash doubled before the closing quote
      {"C:\\plain\\path", "C:\\plain\\path"},  // backslashes alone stay as they are
      {"x\\\"y", "\"x\\\\\\\"y\""},         // backslash before a quote: both escaped
      {"x.exe\" /im \"explorer.exe", "\"x.exe\\\" /im \\\"explorer.exe\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
}

// The program leads, arguments follow with single blanks.
TEST(CommandLine, JoinsProgramAndArguments) {
  EXPECT_EQ(BuildCommandLine("C:\\Windows\\system32\\taskkill.exe", {"/f", "/im", "my app.exe"}),
            "C:\\Windows\\system32\\taskkill.exe /f /im \"my app.exe\"");
  EXPECT_EQ(BuildCommandLine("C:\\Program Files\\x.exe", {}), "\"C:\\Program Files\\x.exe\"");
}

// The program name is dropped by its own rule (a quoted name keeps its backslashes);
// the arguments follow the backslash and quote rules.
TEST(CommandLine, SplitsArgumentsAfterTheProgram) {
  using Args = std::vector<std::string>;
  const struct {
    const char* line;
    Args arguments;
  } cases[] = {
      {"setup.exe", {}},
      {"\"C:\\Program Files\\setup.exe\"   /SILENT  ", {"/SILENT"}},
      {"\"C:\\dir\\\" /a", {"/a"}},  // a backslash before the name's closing quote escapes nothing
      {"x /DIR=\"C:\\Program Files\\Q\" -log=a.txt", {"/DIR=C:\\Program Files\\Q", "-log=a.txt"}},
      {"x \"/USER=张 三\"\t/VERSIONS=0,2", {"/USER=张 三", "/VERSIONS=0,2"}},
      {"x /DIR=\"C:\\a b\\\\\"", {"/DIR=C:\\a b\\"}},   // 2n backslashes before a quote give n
      {"x a\\\\\\\"b", {"a\\\"b"}},                     // 2n+1 give n and a literal quote
      {"x a\\\\b c", {"a\\\\b", "c"}},                   // not before a quote: as they are
      {"x \"say \"\"hi\"\"\"", {"say \"hi\""}},             // "" inside quotes
      {"x \"\" \"unclosed part", {"", "unclosed part"}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitArguments(c.line), c.arguments) << c.line;
}

// Whatever BuildCommandLine writes comes back unchanged.
TEST(CommandLine, SplitUndoesBuild) {
  const std::vector<std::string> arguments = {"", "plain", "my app.exe", "say \"hi\"", "C:\\a b\\",
                                              "x\\\"y", "/DIR=D:\\青龙 系列\\", "\\\\"};
  EXPECT_EQ(SplitArguments(BuildCommandLine("C:\\Program Files\\setup.exe", arguments)), arguments);
}
