#include "wizard/wizard_page.h"

#include <bitset>
#include <stdexcept>

#include "platform/exit_code.h"

namespace qlx::wizard {

namespace {
constexpr int kPollIntervalMs = 80;
}  // namespace

WizardPage::WizardPage(const std::string& formName, platform::TwipsSize clientSize, const ProgramTexts& texts)
    : texts_(texts), window_(formName, clientSize), timer_(window_.AddTimer("Timer1")) {
  timer_.OnTick([this] { PollKeyboard(); });
  window_.OnActivate([this] { Activate(); });
}

void WizardPage::EnsureLoaded() {
  if (loaded_) return;
  // Set before Load, so a call made from within Load returns instead of loading again.
  loaded_ = true;
  Load();
}

void WizardPage::Show() {
  EnsureLoaded();
  window_.Show();
}

void WizardPage::SetChords(std::vector<Chord> chords) {
  if (chords.size() > kMaxChords) throw std::logic_error("more chords than letters");
  chords_ = std::move(chords);
  chordsDown_.assign(chords_.size(), false);
}

void WizardPage::WireButtons(ButtonRow& buttons, std::function<void()> back, std::function<void()> next) {
  std::vector<Chord> chords;
  if (back) {
    buttons.back.OnClick(std::move(back));
    chords.push_back({'B', &buttons.back});
  }
  buttons.next.OnClick(std::move(next));
  buttons.cancel.OnClick([this] { ConfirmCancel(); });
  chords.push_back({'N', &buttons.next});
  chords.push_back({'C', &buttons.cancel});
  SetChords(std::move(chords));
}

void WizardPage::StartPoll() {
  if (chords_.empty()) return;
  if (timer_.Interval() != kPollIntervalMs) timer_.SetInterval(kPollIntervalMs);
  if (!timer_.IsRunning()) ReadChordStates();
  timer_.Start();
}

void WizardPage::StopPoll() { timer_.Stop(); }

void WizardPage::ReadChordStates() {
  for (size_t i = 0; i < chords_.size(); ++i) chordsDown_[i] = platform::ShiftChordDown(chords_[i].letter);
}

void WizardPage::PollKeyboard() {
  // Every chord's state is taken at each tick, whichever acts; a tick runs every 80 ms on
  // every page with a poll, so it allocates nothing.
  std::bitset<kMaxChords> wentDown;
  for (size_t i = 0; i < chords_.size(); ++i) {
    const bool down = platform::ShiftChordDown(chords_[i].letter);
    wentDown[i] = down && !chordsDown_[i];
    chordsDown_[i] = down;
  }
  // Keys typed while another program has the keyboard are not for this page, nor are
  // capital letters typed into one of its text boxes.
  if (!window_.IsForeground() || window_.IsTypingInTextBox()) return;
  for (size_t i = 0; i < chords_.size(); ++i) {
    // Click() does nothing on a disabled button, so its chord lets the next one act.
    if (wentDown[i] && chords_[i].button->Click()) return;
  }
}

void WizardPage::ConfirmCancel() {
  // Ticks could otherwise go on arriving while the message box is open and press buttons behind
  // it.
  StopPoll();
  const platform::MessageAnswer answer =
      platform::ShowMessageBox(texts_.cancelQuestion, "提示", platform::MessageIcon::Question,
                               platform::MessageButtons::YesNo);
  if (answer == platform::MessageAnswer::Yes) platform::EndProgram(platform::kExitUserCancelled);
  StartPoll();
}

void MoveBetween(WizardPage& from, WizardPage& to) {
  from.StopPoll();
  from.Hide();
  to.EnsureLoaded();
  to.StartPoll();
  // Comes last because showing activates the page, and an Activate such as RunPage's can itself
  // move on; a poll started afterwards could then belong to a page already left.
  to.Show();
}

}  // namespace qlx::wizard
