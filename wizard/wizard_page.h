#pragma once
// A page of the wizard: one window, its load run once at the first showing, and the
// keyboard poll that presses the page's buttons for Shift+letter chords.
#include <functional>
#include <string>
#include <vector>

#include "platform/ui.h"
#include "wizard/program_texts.h"
#include "wizard/wizard_frame.h"

namespace qlx::wizard {

// formName is the page window's name, Form1 to Form9: the names the pages were drawn
// with, numbered as they were drawn and not in the order they are met, and the names
// the UI driver (-w Form7) and the layout tables (tests/wine/layout/page_tables.py)
// find them by. Each program has its own, and the two Form7 are different pages:
//   installer:   Form1 welcome, Form2 licence, Form3 user information, Form4 versions,
//                Form7 install folder, Form5 progress, Form6 finish;
//   uninstaller: Form7 versions, Form9 progress, Form8 finish.
class WizardPage {
 public:
  WizardPage(const std::string& formName, platform::TwipsSize clientSize, const ProgramTexts& texts);
  virtual ~WizardPage() = default;
  WizardPage(const WizardPage&) = delete;
  WizardPage& operator=(const WizardPage&) = delete;

  platform::Window& Window() { return window_; }

  // Runs the page's load, once per run.
  void EnsureLoaded();
  // Loads the page if needed, then shows it (which activates it).
  void Show();
  void Hide() { window_.Hide(); }

  void StartPoll();
  void StopPoll();

  // The cancel confirmation: a Yes ends the program, a No resumes the poll.
  void ConfirmCancel();

 protected:
  struct Chord {
    char letter;
    platform::PushButton* button;
  };
  // Chords in the order they are tested; without chords the page has no poll.
  void SetChords(std::vector<Chord> chords);
  // The usual row: Back and Next do what they are given, Cancel asks first, and
  // Shift+B, N and C press them, N first. A null back leaves Back without a chord.
  void WireButtons(ButtonRow& buttons, std::function<void()> back, std::function<void()> next);

  const ProgramTexts& Texts() const { return texts_; }

  // Where the keyboard is when the page first appears: a button or the option chosen,
  // never a text box, so that the chords work at once; the user's own Tab or click
  // moves it on from there.
  void SetFirstFocus(platform::Control& control) { window_.SetFocus(control); }

  virtual void Load() {}
  virtual void Activate() {}

 private:
  // Chords are Shift+letter: one per letter at most.
  static constexpr size_t kMaxChords = 26;

  void PollKeyboard();
  void ReadChordStates();

  const ProgramTexts& texts_;
  platform::Window window_;
  platform::Timer& timer_;
  bool loaded_ = false;
  std::vector<Chord> chords_;
  // Chords that were down at the previous tick (or when the poll started), whichever
  // window had the keyboard: a chord acts when it goes down, not for as long as it is
  // held, so a chord held past the moment its page changes does not go on to press the
  // next page's button too, and one typed into another program is spent there.
  std::vector<bool> chordsDown_;
};

// Leaves `from` for `to`: from's poll stops and it hides; `to` is loaded if it has not
// been, gets its poll started and is shown.
void MoveBetween(WizardPage& from, WizardPage& to);

}  // namespace qlx::wizard
