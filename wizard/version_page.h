#pragma once
// The page the user ticks AutoCAD versions on, for both programs: the version list as
// detection left it in the session; Next hands the ticks to the program, which pushes
// them into its session and names the move they lead to.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/platform_detection.h"
#include "config/program_context.h"
#include "wizard/page_table.h"
#include "wizard/version_list.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::wizard {

struct VersionPageSetup {
  const char* formName;
  const ProgramTexts* texts;
  std::string heading;
  std::string prompt;
  std::string companyWebAddress;
  // Back leads to the page before and the keyboard starts on Next; otherwise Back stays
  // disabled and the keyboard where the window puts it.
  bool backLeadsBack = true;
  std::string titleBeforeLoad;                // "" sets none
  std::function<std::string()> title;         // at the load; "" keeps the one set
  std::function<const std::vector<VersionItem>&()> versions;
  // Gets the ticked sections; nullopt keeps the user on the page.
  std::function<std::optional<Move>(const std::vector<int>& ticked)> choose;
};

// The setup of a program's version page over its session, which holds detection's
// items; the title is the program's. The program adds what it does with the ticks.
template <class Session>
VersionPageSetup VersionPageSetupOf(Session& session, const ProgramContext& program, const char* formName,
                                  const ProgramTexts& texts, std::string heading, std::string prompt) {
  return {formName, &texts, std::move(heading), std::move(prompt), program.product.companyWebAddress, true, "",
          [&program, &texts] { return WindowTitle(program.titleStem, texts); },
          [&session]() -> const std::vector<VersionItem>& { return session.Versions(); }, nullptr};
}

class VersionPage : public WizardPage {
 public:
  VersionPage(VersionPageSetup setup, PageMoves& moves);

 private:
  void Load() override;
  void Activate() override { StartPoll(); }
  void Next();

  VersionPageSetup setup_;
  PageMoves& moves_;
  ButtonRow buttons_;
  VersionList list_;
};

}  // namespace qlx::wizard
