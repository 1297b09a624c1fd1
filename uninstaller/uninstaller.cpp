#include "uninstaller/uninstaller.h"

#include "uninstaller/finish_page.h"
#include "uninstaller/progress_page.h"
#include "uninstaller/version_page.h"

namespace qlx::uninstaller {

Uninstaller::Uninstaller() = default;
Uninstaller::~Uninstaller() = default;

template <class Page>
Page& Uninstaller::Lazy(std::unique_ptr<Page>& page) {
  if (!page) page = std::make_unique<Page>(*this);
  return *page;
}

VersionPage& Uninstaller::Versions() { return Lazy(versions_); }
ProgressPage& Uninstaller::Progress() { return Lazy(progress_); }
FinishPage& Uninstaller::Finish() { return Lazy(finish_); }

void Uninstaller::Start() {
  Versions().EnsureLoaded();
  if (Versions().HasChoice()) {
    Versions().Show();
  } else {
    Finish().Show();
  }
}

void Uninstaller::MoveTo(wizard::WizardPage& from, wizard::WizardPage& to) {
  wizard::MoveBetween(from, to);
}

}  // namespace qlx::uninstaller
