#include "engine/runner.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "config/autocad_host.h"
#include "engine/describe.h"
#include "engine/part_gate.h"
#include "engine/profile_cleanup.h"
#include "engine/profile_registration.h"
#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "engine/self_removal.h"
#include "engine/user_hive_steps.h"
#include "foundation/com_error.h"
#include "foundation/file_type.h"
#include "foundation/folder_tree.h"
#include "foundation/process_control.h"
#include "foundation/register_server.h"
#include "foundation/registry_ops.h"
#include "foundation/system_facts.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "platform/shell.h"
#include "platform/system_error.h"
#include "platform/text.h"

namespace qlx::engine {

namespace {

constexpr uint32_t kFileNotFound = 2;
constexpr char kDone[] = "done";
// The series key is counted and deleted in this same view; with two views the count could speak
// for a different key than the one deleted.
constexpr platform::RegView kSeriesView = platform::RegView::Explicit32;

// A failure that ends the run, carrying the text the user reads.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Call it straight after the failing call, since later system calls may replace the last error.
std::string LastErrorText() { return platform::SystemErrorText(platform::LastErrorCode()); }

struct LogLine {
  std::string description;
  std::string result;
};

// Acts on one action and says for the log what came of it.
class ActionRunner {
 public:
  // Both references must outlive the runner. RunPlan passes the list inside its outcome, so the
  // places gathered are there even when the run ends early.
  ActionRunner(ProgressSink& sink, std::vector<std::string>& unfinished) : sink_(sink), unfinished_(unfinished) {}

  // A step without an action can still change the page and yield.
  std::string operator()(const std::monostate&) { return ""; }

  // The lines that belong below the last step's line.
  std::vector<LogLine> TakeDetails() { return std::exchange(details_, {}); }
  // Whether the last step failed in a way the run goes on from.
  bool TakeFailed() { return std::exchange(failed_, false); }

  std::string operator()(const CopyCommonItem& a) {
    // What the source is gets decided when the step runs: a folder takes the tree copy, a file the
    // single copy, and a missing source ends the run.
    if (platform::IsDirectory(a.source)) return (*this)(engine::CopyFolderContents{a.source, a.destination});
    // PathExists gives only yes or no, so the text is made from a fixed error code and not from
    // the last error.
    if (!platform::PathExists(a.source)) throw RunFailure(platform::SystemErrorText(kFileNotFound));
    return (*this)(engine::CopyFile{a.source, a.destination});
  }

  std::string operator()(const CopyFile& a) {
    const std::optional<TreeFailure> failure = CopyOneFile(a.source, a.destination);
    if (!failure) return kDone;
    Unfinished(a.destination);
    return Ignored(FailureReason(*failure));
  }

  std::string operator()(const CopyFileIfMissing& a) {
    // Whatever stands at the destination stays as it is and does not count as unfinished.
    if (platform::PathExists(a.destination)) return "there already";
    return (*this)(engine::CopyFile{a.source, a.destination});
  }

  std::string operator()(const CopyFolderContents& a) {
    // Only a destination that cannot be created ends the run. Places inside the tree that fail
    // come back as a list, and the run goes on.
    if (!platform::PathExists(a.destination) && !platform::CreateDirectoryOne(a.destination)) {
      throw RunFailure(LastErrorText());
    }
    return CopyResult(qlx::CopyFolderContents(a.source, a.destination, YieldPerFile()));
  }

  std::string operator()(const RegisterControl& a) {
    CRegisterServer server;
    server.SetFileName(a.path);  // raises ComError for an empty name, which ends the run
    const int32_t result = server.Register();
    if (result == kRegistered) return kDone;
    failed_ = true;
    sink_.ShowNotice("控件：" + FileNameOf(a.path) + "注册失败，可能影响程序运行，请手动注册！");
    return "not registered (result " + std::to_string(result) + "), notice shown";
  }

  std::string operator()(const RegisterFileType& a) {
    RegChanges changes;
    for (const FileTypeWrite& write :
         RegisterFileTypeReported(a.windowsSystemFolder, {a.extension, a.typeName, a.description, a.icon, a.verbCaption})) {
      changes.CountWrite(ValuePlace(RegRoot::ClassesRoot, write.keyPath, ""), write.change);
    }
    return Changes(changes, kWritten);
  }

  std::string operator()(const CreateKey& a) {
    RegChanges changes;
    changes.CountWrite(KeyPlace(a.root, a.path), CreateKeyChecked(a.root, a.path, a.view));
    return Changes(changes, kCreated);
  }

  std::string operator()(const WriteString& a) {
    RegChanges changes;
    changes.CountWrite(ValuePlace(a.root, a.path, a.name), SetStringValueChecked(a.root, a.path, a.name, a.data, a.view));
    return Changes(changes, kWritten);
  }

  std::string operator()(const WriteDword& a) {
    RegChanges changes;
    changes.CountWrite(ValuePlace(a.root, a.path, a.name), SetDwordValueChecked(a.root, a.path, a.name, a.data, a.view));
    return Changes(changes, kWritten);
  }

  std::string operator()(const CreateFolder& a) {
    return CreateFolderLevels(a.path) ? kDone : Ignored(LastErrorText());
  }

  std::string operator()(const CreateShortcut& a) {
    // A shortcut that cannot be saved ends the run, unlike a single file that cannot be copied.
    if (auto failure = platform::SaveShortcut(a.folder, a.name, a.target, a.icon)) throw RunFailure(*failure);
    const std::string outOfRange = a.icon.empty() ? "" : platform::ParseIconLocation(a.icon).indexOutOfRange;
    if (!outOfRange.empty()) return std::string(kDone) + " (icon index " + outOfRange + " out of range: 0 taken)";
    return kDone;
  }

  // A folder that reached no profile is not registered with AutoCAD at all.
  std::string operator()(const AddProfileFolder& a) {
    if (!a.user.empty()) return MountedWalk(ApplyToMountedUser(a), kAdded, ProfilesOf(a));
    const WalkOutcome outcome = a.list == FolderList::SupportPath
                                    ? AddSupportPathReported(a.hive, a.key, a.valueName, a.folder, a.view)
                                    : AddTrustPathReported(a.hive, a.key, a.valueName, a.folder, a.view);
    return Walked(outcome, kAdded, ProfilesOf(a));
  }

  std::string operator()(const AddStartup& a) {
    const RegChanges changes = a.for200i
                                   ? AddStartupPathFor200iReported(a.hive, a.key, a.module, a.view, a.productEnglishName)
                                   : AddStartupPathReported(a.hive, a.key, a.module, a.view);
    return Changes(changes, kWritten);
  }

  // The notice names the place as given; the log says what inside it stayed and why,
  // and where the place was found when the text spelled it otherwise.
  std::string operator()(const RemovePath& a) {
    const RemovalJudgement judged = JudgeRemoval(a.path, Protected());
    return AsFound(judged, a.path, RemoveJudged(judged, a.path));
  }

  std::string operator()(const RemoveProfileFolder& a) {
    if (!a.user.empty()) return MountedWalk(ApplyToMountedUser(a), kRemoved, ProfilesOf(a));
    const WalkOutcome outcome = a.list == FolderList::SupportPath
                                    ? DeleteSupportPathReported(a.hive, a.key, a.valueName, a.folder, a.view)
                                    : DeleteTrustPathReported(a.hive, a.key, a.valueName, a.folder, a.view);
    return Walked(outcome, kRemoved, ProfilesOf(a));
  }

  std::string operator()(const RemoveMenuGroup& a) {
    if (!a.user.empty()) return MountedWalk(ApplyToMountedUser(a), kRemoved, MenusOf(a));
    const WalkOutcome outcome = DeleteMenuGroupReported(a.hive, a.key, a.valuePrefix, a.group, a.view);
    return Walked(outcome, kRemoved, MenusOf(a));
  }

  std::string operator()(const RemoveStartupKey& a) {
    return RemovedKey(KeyPlace(a.hive, a.key), DeleteStartupPathReported(a.hive, a.key, a.view));
  }

  std::string operator()(const DeleteValue& a) {
    RegChanges changes;
    changes.Count(ValuePlace(a.root, a.path, a.name), DeleteValueChecked(a.root, a.path, a.name, a.view));
    return Changes(changes, kRemoved);
  }

  std::string operator()(const DeleteKey& a) {
    return RemovedKey(KeyPlace(a.root, a.path), DeleteKeyChecked(a.root, a.path, a.view));
  }

  std::string operator()(const RemoveFile& a) {
    // A folder of that name is left alone and logged like a missing file.
    if (!platform::PathExists(a.path) || platform::IsDirectory(a.path)) return "nothing there";
    return platform::DeleteFileAt(a.path) ? kDone : Ignored(LastErrorText());
  }

  std::string operator()(const RemoveOwnProgram& a) {
    return engine::StartSelfRemoval(a.ownFolder, a.programStem) ? "started"
                                                                 : Ignored("the batch file could not be written or started");
  }

  std::string operator()(const KeepOwnProgram&) { return "kept: not the installed copy"; }

  std::string operator()(const StopProcess& a) {
    // The log claims only that taskkill was started, not that the process has ended.
    return qlx::StopProcess(a.imageName) ? "taskkill started" : Ignored("taskkill could not be started");
  }

  std::string operator()(const StartProgram& a) {
    return platform::StartProgramShown(a.path, {}) ? "started" : Ignored(LastErrorText());
  }

  std::string operator()(const MountUserHive& a) { return hives_.Mount(a, unfinished_); }
  std::string operator()(const UnmountUserHive& a) { return hives_.Unmount(a, unfinished_); }

  std::string operator()(const RemoveSeriesLeftovers& a) {
    if (CountSubKeys(RegRoot::LocalMachine, a.seriesKeyPath, kSeriesView) >= 1) return "kept: other products remain";
    const std::string programs = RemoveIfNoFile(a.seriesProgramsFolder);
    const std::string series = RemoveIfNoFile(a.seriesFolder);
    const std::string key =
        RemovedKey(KeyPlace(RegRoot::LocalMachine, a.seriesKeyPath), DeleteKeyChecked(RegRoot::LocalMachine, a.seriesKeyPath, kSeriesView));
    return "Programs folder " + programs + "; series folder " + series + "; key " + key;
  }

 private:
  std::string Ignored(const std::string& what) {
    failed_ = true;
    return "failed, ignored: " + what;
  }

  void Unfinished(const std::string& place) {
    failed_ = true;
    unfinished_.push_back(place);
  }

  // Lets the window handle its messages during a long copy or removal. The callback holds this, so
  // it must not outlive the runner.
  AfterEachFile YieldPerFile() {
    return [this] { sink_.Yield(); };
  }

  // Gathered at the first removal and reused for the rest of the run, so a plan without removals
  // never collects them.
  const std::vector<std::string>& Protected() {
    if (!protectedPlaces_) protectedPlaces_ = ProtectedPlaces();
    return *protectedPlaces_;
  }

  // Each place a tree copy or removal could not handle is one entry of the notice and
  // one log line of its own, after the step's line.
  std::string Unhandled(const std::string& what, const std::vector<TreeFailure>& failures) {
    for (const auto& failure : failures) {
      Unfinished(failure.path);
      details_.push_back({"  " + what + " " + failure.path, FailureReason(failure)});
    }
    return Ignored(std::to_string(failures.size()) + " " + what);
  }

  // A failed change names its place for the notice; each failure of several also gets
  // a line of its own.
  std::string Changes(const RegChanges& changes, const ChangeWords& words) {
    for (const RegFailure& failure : changes.failures) Unfinished(failure.place);
    if (changes.Total() == 1 && changes.failures.size() == 1) return Ignored(FailureText(changes.failures[0]));
    return Detailed(changes, Tally(changes, words));
  }

  std::string Detailed(const RegChanges& changes, const std::string& tally) {
    if (changes.failures.empty()) return tally;
    for (const RegFailure& failure : changes.failures) details_.push_back({"  not changed " + failure.place, FailureText(failure)});
    return Ignored(tally);
  }

  std::string RemovedKey(const std::string& place, const RegChange& change) {
    if (change.kind == RegChange::HasSubkeys) return "kept: it has subkeys";
    RegChanges changes;
    changes.Count(place, change);
    return Changes(changes, kRemoved);
  }

  // A walk's line says how far it reached: "2 profiles of 2 users: 1 added, 1 there
  // already". A walk that reached no profile is its own result and no failure: AutoCAD
  // makes a user's profile at its first start, which on a freshly deployed machine has
  // not happened yet, and the logon sync brings such profiles up to date later.
  std::string Walked(const WalkOutcome& outcome, const ChangeWords& words, const std::string& profiles) {
    if (outcome.unlistedRoot) {
      Unfinished(profiles);
      return Ignored("the root could not be listed: " + platform::SystemErrorText(*outcome.unlistedRoot));
    }
    if (outcome.NoProfile()) return "no profile found";
    for (const RegFailure& failure : outcome.changes.failures) Unfinished(failure.place);
    return Detailed(outcome.changes, Reach(outcome.profiles, outcome.users) + ": " + Counts(outcome.changes, words));
  }

  // A step for a mounted hive whose user was not mounted says so; the mount's failure
  // is already in the notice.
  std::string MountedWalk(const std::optional<WalkOutcome>& outcome, const ChangeWords& words,
                          const std::string& profiles) {
    return outcome ? Walked(*outcome, words, profiles) : kUserNotMounted;
  }

  // The users a step reaches: every one ("*") or the one mounted hive it names.
  template <typename ProfileAction>
  static std::string UsersOf(const ProfileAction& a) {
    return a.user.empty() ? "*" : a.user;
  }

  template <typename ProfileAction>
  static std::string ProfilesOf(const ProfileAction& a) {
    const char* leaf = a.list == FolderList::SupportPath ? autocad::kSupportPathLeaf : autocad::kTrustedPathLeaf;
    return ValuePlace(a.hive, UsersOf(a) + "\\" + a.key + "\\*\\" + leaf, a.valueName);
  }

  static std::string MenusOf(const RemoveMenuGroup& a) {
    return KeyPlace(a.hive, UsersOf(a) + "\\" + a.key + "\\*\\" + autocad::kMenuGroupLeaf);
  }

  std::string CopyResult(const std::vector<TreeFailure>& failures) {
    return failures.empty() ? kDone : Unhandled("not copied", failures);
  }

  // Acts on the canonical place only, never on the text it was judged from.
  std::string RemoveJudged(const RemovalJudgement& judged, const std::string& given) {
    const std::string& path = judged.canonical;
    if (!platform::PathExists(path)) return judged.refusal ? "skipped: " + *judged.refusal : "nothing there";
    if (judged.refusal) {
      Unfinished(given);
      return "skipped: " + *judged.refusal;
    }
    std::string result = kDone;
    if (!platform::IsDirectory(path)) {
      if (!DeleteFileForGood(path)) result = Ignored(LastErrorText());
    } else if (const auto left = DeleteFolderTree(path, YieldPerFile(), OpenedAs(path)); !left.empty()) {
      return Unhandled("left", left);
    }
    if (platform::PathExists(path)) Unfinished(given);
    return result;
  }

  // The folder a removal opens must be the judged place itself, not one that a link
  // made in its way since leads to.
  static OpenedPlaceCheck OpenedAs(const std::string& canonical) {
    return [canonical](const std::string& opened) { return platform::EqualsIgnoreCase(opened, canonical); };
  }

  // Letter case and trailing backslashes alone are no other spelling worth a mention.
  static std::string AsFound(const RemovalJudgement& judged, const std::string& given, const std::string& result) {
    // "C:\Data\" and "c:\data" count as the same spelling. The limit of three characters keeps the
    // backslash of "C:\".
    const auto bare = [](std::string path) {
      while (path.size() > 3 && path.back() == '\\') path.pop_back();
      return path;
    };
    return platform::EqualsIgnoreCase(bare(given), bare(judged.canonical)) ? result
                                                                           : "as " + judged.canonical + ": " + result;
  }

  std::string RemoveIfNoFile(const std::string& folder) {
    if (folder.empty()) return "not there";
    const RemovalJudgement judged = JudgeRemoval(folder, Protected());
    if (!platform::PathExists(judged.canonical)) return AsFound(judged, folder, "not there");
    // A refused place skips the file test and goes on to RemoveJudged, which lists it as
    // unfinished and gives the reason.
    if (!judged.refusal && !HoldsNoFile(judged.canonical)) return AsFound(judged, folder, "kept: it holds files");
    const std::string result = RemoveJudged(judged, folder);
    // Only the plain success text is reworded, to fit the sentence RemoveSeriesLeftovers builds;
    // reasons pass unchanged.
    return AsFound(judged, folder, result == kDone ? "removed" : result);
  }

  ProgressSink& sink_;
  std::vector<std::string>& unfinished_;
  std::optional<std::vector<std::string>> protectedPlaces_;
  std::vector<LogLine> details_;
  bool failed_ = false;
  MountedHives hives_;
};

// A field the step does not set leaves the page as earlier steps made it.
void ShowOnPage(const Step& step, ProgressSink& sink) {
  if (step.heading) sink.SetHeading(*step.heading);
  if (step.status) sink.SetStatus(*step.status);
  if (step.progress) sink.SetProgress(*step.progress);
  if (step.animation) sink.SetAnimation(*step.animation);
}

// A null log is allowed and means that the run keeps none; a step without a description leaves no
// line.
void Log(RunLog* log, const std::string& description, const std::string& result) {
  if (log && !description.empty()) log->Write(description, result);
}

}  // namespace

RunOutcome RunPlan(const Plan& plan, ProgressSink& sink, RunLog* log) {
  RunOutcome outcome;
  ActionRunner runner(sink, outcome.unfinished);
  PartGate parts;
  for (const Step& step : plan) {
    ShowOnPage(step, sink);
    const std::string description = DescribeAction(step.action);
    const size_t unhandledBefore = outcome.unfinished.size();
    try {
      if (const std::optional<std::string> skipped = parts.Enter(step)) {
        Log(log, description, *skipped);
      } else {
        Log(log, description, std::visit(runner, step.action));
      }
      parts.Leave(outcome.unfinished.size() > unhandledBefore);
      for (const LogLine& line : runner.TakeDetails()) Log(log, line.description, line.result);
      if (runner.TakeFailed()) outcome.failedSteps.push_back(static_cast<size_t>(&step - plan.data()));
    } catch (const std::exception& failure) {  // RunFailure, ComError or the unforeseen
      outcome.completed = false;
      outcome.failure = failure.what();
      Log(log, description, "run ended: " + outcome.failure);
      return outcome;
    }
    if (step.yield) sink.Yield();
  }
  return outcome;
}

}  // namespace qlx::engine
