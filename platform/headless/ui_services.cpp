// The user-interface services of ui.h, answered from the test's scripts and recorded.
#include "platform/headless/ui_environment.h"
#include "platform/ui_native.h"

namespace qlx::platform {

using headless::Environment;

namespace {

// Any button set other than the two named here falls through to Yes, so a new set whose first
// button differs needs its own case.
MessageAnswer FirstButtonOf(MessageButtons buttons) {
  return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? MessageAnswer::Ok
                                                                              : MessageAnswer::Yes;
}

}  // namespace

MessageAnswer ShowMessageBox(const std::string& text, const std::string& title, MessageIcon icon,
                             MessageButtons buttons) {
  auto& environment = Environment();
  MessageAnswer answer = FirstButtonOf(buttons);
  if (!environment.message_box_answers.empty()) {
    // A queued answer is returned without a check against the buttons, so a test should queue one
    // the box offers.
    answer = environment.message_box_answers.front();
    environment.message_box_answers.pop_front();
  }
  environment.message_boxes.push_back({text, title, icon, buttons, answer});
  return answer;
}

int16_t AsyncKeyState(int virtual_key) {
  const auto& states = Environment().key_states;
  auto found = states.find(virtual_key);
  // A key that was never set reads as 0, meaning up, and the lookup adds no entry for it.
  return found == states.end() ? 0 : found->second;
}

void OpenWebAddress(const std::string& address) { Environment().opened_addresses.push_back(address); }

std::optional<std::string> BrowseForFolder(const std::string& title) {
  auto& environment = Environment();
  // Recorded before the choice is looked up, so a cancelled browser is listed too.
  environment.folder_browser_titles.push_back(title);
  if (environment.folder_choices.empty()) return std::nullopt;
  auto choice = environment.folder_choices.front();
  environment.folder_choices.pop_front();
  // A queued nullopt is a cancel as well, which lets a test cancel once and choose a folder the
  // next time.
  return choice;
}

void EndProgram(int exitCode) {
  // Both fields are set before the throw, so code that runs during unwinding already sees the
  // program as ended. Control does not return to the caller.
  Environment().program_ended = true;
  Environment().exit_code = exitCode;
  throw native::ProgramEndSignal{};
}

void ProcessPendingMessages() { ++Environment().pending_message_runs; }

// Returns at once; events come from the simulated user and AdvanceTime instead.
void RunMessageLoop() {}

int ScreenDpi() { return Environment().dpi; }

namespace native {

bool ProgramHasEnded() { return Environment().program_ended; }

}  // namespace native
}  // namespace qlx::platform

namespace qlx::platform::headless {

void SetKeyState(int virtual_key, int16_t state) { Environment().key_states[virtual_key] = state; }

void HoldShiftChord(char letter) {
  SetKeyState(kVirtualKeyShift, static_cast<int16_t>(0x8000));
  // The character code serves as the key number, and Windows numbers letter keys by their
  // capitals: 'Q' sets key 81, while 'q' would set 113.
  SetKeyState(static_cast<unsigned char>(letter), static_cast<int16_t>(0x8000));
}

void ReleaseKeys() { Environment().key_states.clear(); }

void QueueMessageBoxAnswer(MessageAnswer answer) { Environment().message_box_answers.push_back(answer); }
const std::vector<ShownMessageBox>& MessageBoxes() { return Environment().message_boxes; }

const std::vector<std::string>& OpenedWebAddresses() { return Environment().opened_addresses; }
void QueueFolderChoice(std::optional<std::string> folder) { Environment().folder_choices.push_back(std::move(folder)); }
const std::vector<std::string>& FolderBrowserTitles() { return Environment().folder_browser_titles; }

bool ProgramEnded() { return Environment().program_ended; }
int ProgramExitCode() { return Environment().exit_code; }
int PendingMessageRuns() { return Environment().pending_message_runs; }
void SetScreenDpi(int dpi) { Environment().dpi = dpi; }

}  // namespace qlx::platform::headless
