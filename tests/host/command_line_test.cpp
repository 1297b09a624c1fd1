#include <gtest/gtest.h>

#include "platform/command_line.h"

using qlx::platform::BuildCommandLine;
using qlx::platform::QuoteArgument;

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
