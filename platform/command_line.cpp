/*
 * Turns a program and its arguments into one command line, and splits such a line back into the
 * arguments. BuildCommandLine passes every part through QuoteArgument, and SplitArguments undoes
 * that quoting for what follows the program name, so the escape rules of the two have to change
 * together. BatchCommandLine stays outside this pair, as its quotes are meant for cmd.
 */
#include "platform/command_line.h"

namespace qlx::platform {

namespace {

bool NeedsQuotes(const std::string& argument) {
  return argument.empty() || argument.find_first_of(" \t\n\v\"") != std::string::npos;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// No backslash escapes count here: the next quote closes the name. Text touching that quote still
// belongs to the name, and an unclosed quote takes the whole line, leaving no arguments.
size_t SkipProgramName(const std::string& line) {
  size_t at = 0;
  if (!line.empty() && line[0] == '"') {
    at = line.find('"', 1);
    at = at == std::string::npos ? line.size() : at + 1;
  }
  while (at < line.size() && !IsBlank(line[at])) ++at;
  return at;
}

}  // namespace

std::string QuoteArgument(const std::string& argument) {
  // "C:\Dir\" goes out bare, backslash and all, because no quote follows that the backslash could
  // escape.
  if (!NeedsQuotes(argument)) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes count as escapes only right before a quote.
    const size_t escaped = c == '"' ? backslashes * 2 + 1 : backslashes;
    // One backslash before a quote becomes 1 * 2 + 1 = 3; before a letter it stays one.
    quoted.append(escaped, '\\');
    quoted += c;
    backslashes = 0;
  }
  // The closing quote follows, so trailing backslashes must be doubled.
  quoted.append(backslashes * 2, '\\');
  quoted += '"';
  return quoted;
}

std::string BuildCommandLine(const std::string& program, const std::vector<std::string>& arguments) {
  std::string line = QuoteArgument(program);
  for (const std::string& argument : arguments) {
    line += ' ';
    line += QuoteArgument(argument);
  }
  return line;
}

std::vector<std::string> SplitArguments(const std::string& commandLine) {
  std::vector<std::string> arguments;
  size_t at = SkipProgramName(commandLine);
  while (true) {
    while (at < commandLine.size() && IsBlank(commandLine[at])) ++at;
    // Blanks at the end of the line add no empty argument; only a quoted empty one does.
    if (at >= commandLine.size()) return arguments;
    std::string argument;
    bool quoted = false;
    for (; at < commandLine.size() && (quoted || !IsBlank(commandLine[at])); ++at) {
      const char c = commandLine[at];
      if (c == '\\') {
        size_t backslashes = 0;
        while (at < commandLine.size() && commandLine[at] == '\\') ++backslashes, ++at;
        const bool beforeQuote = at < commandLine.size() && commandLine[at] == '"';
        argument.append(beforeQuote ? backslashes / 2 : backslashes, '\\');
        // Three backslashes and a quote give 3 / 2 = 1 backslash and a literal quote. The loop's
        // own step then passes that quote, so it does not switch the quoted state.
        if (beforeQuote && backslashes % 2 == 1) {
          argument += '"';
        } else {
          --at;  // the quote (or whatever follows) is read by the next turn
        }
      } else if (c == '"') {
        if (quoted && at + 1 < commandLine.size() && commandLine[at + 1] == '"') {
          argument += '"';
          // The quoted part stays open after the pair, so blanks that follow still belong to this
          // argument.
          ++at;
        } else {
          quoted = !quoted;
        }
      } else {
        argument += c;
      }
    }
    arguments.push_back(argument);
  }
}

std::string BatchCommandLine(const std::string& fileName) {
  return "cmd.exe /d /e:on /v:off /c \"\".\\" + fileName + "\"\"";
}

}  // namespace qlx::platform
