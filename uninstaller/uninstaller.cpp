#include "uninstaller/uninstaller.h"

#include "uninstaller/finish_page.h"
#include "uninstaller/progress_page.h"
#include "uninstaller/startup.h"
#include "uninstaller/version_page.h"

namespace qlx::uninstaller {

namespace {

// In the order the user meets them: Form7, Form9, Form8.
enum Page { kVersions, kProgress, kFinish };

using wizard::Move;

}  // namespace

Uninstaller::Uninstaller() {
  using wizard::PageOf;
  pages_.Define({[this] { return MakeVersionPage(session_, pages_); }, [this] { return MakeProgressPage(session_, pages_); },
                 PageOf<FinishPage>(session_, pages_)},
                {{kVersions, Move::Next, kProgress}, {kVersions, Move::Skip, kFinish}, {kProgress, Move::Next, kFinish}});
}

void Uninstaller::Start() {
  wizard::MessageBoxAsker boxes;
  wizard::EndProgramIf(RunStartup(session_, oneCopy_, boxes));
  // Loaded before HasChoice is asked, though perhaps never shown: without a choice the finish page
  // comes first.
  pages_.Page(kVersions).EnsureLoaded();
  pages_.Page(session_.HasChoice() ? kVersions : kFinish).Show();
}

}  // namespace qlx::uninstaller
