/*
 * Everything the headless windows, timers and services share sits in one record: what exists now,
 * the clock, the scripted answers and the recorded requests.
 */
#pragma once
// State shared by the headless user-interface files.
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/ui_control.h"

namespace qlx::platform::headless {

class HeadlessTimerPeer;

struct UiEnvironment {
  std::vector<Window*> windows;
  Window* foreground = nullptr;
  // Not owned; each peer adds itself when built and removes itself when destroyed.
  std::vector<HeadlessTimerPeer*> timers;
  int64_t now_ms = 0;
  std::map<int, int16_t> key_states;
  std::deque<MessageAnswer> message_box_answers;
  std::vector<ShownMessageBox> message_boxes;
  std::vector<std::string> opened_addresses;
  std::deque<std::optional<std::string>> folder_choices;
  std::vector<std::string> folder_browser_titles;
  bool program_ended = false;
  int exit_code = 0;
  int pending_message_runs = 0;
  int dpi = 96;
};

UiEnvironment& Environment();

}  // namespace qlx::platform::headless
