#include "engine/runner.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/describe.h"
#include "engine/profile_cleanup.h"
#include "engine/profile_registration.h"
#include "engine/protected_places.h"
#include "engine/removal_guard.h"
#include "engine/self_removal.h"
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
constexpr platform::RegView kSeriesView = platform::RegView::Explicit32;

// A failure that ends the run, carrying the text the user reads.
class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Ignored(const std::string& what) { return "failed, ignored: " + what; }

std::string LastErrorText() { return platform::SystemErrorText(platform::LastErrorCode()); }

struct LogLine {
  std::string description;
  std::string result;
};

// Acts on one action and says for the log what came of it.
class ActionRunner {
 public:
  ActionRunner(ProgressSink& sink, std::vector<std::string>& unfinished) : sink_(sink), unfinished_(unfinished) {}

  std::string operator()(const std::monostate&) { return ""; }

  // The lines that belong below the last step's line.
  std::vector<LogLine> TakeDetails() { return std::exchange(details_, {}); }

  std::string operator()(const CopyCommonItem& a) {
    if (platform::IsDirectory(a.source)) return (*this)(engine::CopyFolderContents{a.source, a.destination});
    if (!platform::PathExists(a.source)) throw RunFailure(platform::SystemErrorText(kFileNotFound));
    return (*this)(engine::CopyFile{a.source, a.destination});
  }

  std::string operator()(const CopyFile& a) {
    if (platform::CopyFileOver(a.source, a.destination)) return kDone;
    const std::string reason = LastErrorText();
    unfinished_.push_back(a.destination);
    return Ignored(reason);
  }

  std::string operator()(const CopyFileIfMissing& a) {
    if (platform::PathExists(a.destination)) return "there already";
    return (*this)(engine::CopyFile{a.source, a.destination});
  }

  std::string operator()(const CopyFolderContents& a) {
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
    sink_.ShowNotice("控件：" + FileNameOf(a.path) + "注册失败，可能影响程序运行，请手动注册！");
    return "not registered (result " + std::to_string(result) + "), notice shown";
  }

  std::string operator()(const RegisterFileType& a) {
    qlx::RegisterFileType(a.windowsSystemFolder, {a.extension, a.typeName, a.description, a.icon, a.verbCaption});
    const bool written = GetStringValue(RegRoot::ClassesRoot, a.extension, "", "") == a.typeName;
    return written ? kDone : Ignored("the extension key was not written");
  }

  std::string operator()(const CreateKey& a) {
    return qlx::CreateKey(a.root, a.path, a.view) ? kDone : Ignored("the key could not be created");
  }

  std::string operator()(const WriteString& a) {
    SetStringValue(a.root, a.path, a.name, a.data, a.view);
    return GetStringValue(a.root, a.path, a.name, a.view) == a.data ? kDone : Ignored("the value was not written");
  }

  std::string operator()(const WriteDword& a) {
    SetDwordValue(a.root, a.path, a.name, a.data, a.view);
    return kDone;
  }

  std::string operator()(const CreateFolder& a) {
    return CreateFolderLevels(a.path) ? kDone : Ignored(LastErrorText());
  }

  std::string operator()(const CreateShortcut& a) {
    if (auto failure = platform::SaveShortcut(a.folder, a.name, a.target, a.icon)) throw RunFailure(*failure);
    const std::string outOfRange = a.icon.empty() ? "" : platform::ParseIconLocation(a.icon).indexOutOfRange;
    if (!outOfRange.empty()) return std::string(kDone) + " (icon index " + outOfRange + " out of range: 0 taken)";
    return kDone;
  }

  std::string operator()(const AddProfileFolder& a) {
    if (a.list == FolderList::SupportPath) {
      AddSupportPath(a.hive, a.key, a.valueName, a.folder, a.view);
    } else {
      AddTrustPath(a.hive, a.key, a.valueName, a.folder, a.view);
    }
    return kDone;
  }

  std::string operator()(const AddStartup& a) {
    if (a.for200i) {
      AddStartupPathFor200i(a.hive, a.key, a.module, a.view, a.productEnglishName);
    } else {
      AddStartupPath(a.hive, a.key, a.module, a.view);
    }
    return kDone;
  }

  // The notice names the place as given; the log says what inside it stayed and why,
  // and where the place was found when the text spelled it otherwise.
  std::string operator()(const RemovePath& a) {
    const RemovalJudgement judged = JudgeRemoval(a.path, Protected());
    return AsFound(judged, a.path, RemoveJudged(judged, a.path));
  }

  std::string operator()(const RemoveProfileFolder& a) {
    if (a.list == FolderList::SupportPath) {
      DeleteSupportPath(a.hive, a.key, a.valueName, a.folder, a.view);
    } else {
      DeleteTrustPath(a.hive, a.key, a.valueName, a.folder, a.view);
    }
    return kDone;
  }

  std::string operator()(const RemoveMenuGroup& a) {
    DeleteMenuGroup(a.hive, a.key, a.valuePrefix, a.group, a.view);
    return kDone;
  }

  std::string operator()(const RemoveStartupKey& a) {
    DeleteStartupPath(a.hive, a.key, a.view);
    return kDone;
  }

  std::string operator()(const DeleteValue& a) {
    qlx::DeleteValue(a.root, a.path, a.name, a.view);
    return kDone;
  }

  std::string operator()(const DeleteKey& a) {
    qlx::DeleteKey(a.root, a.path, a.view);
    return kDone;
  }

  // Judged like any removal: a configuration may name any file, in any spelling.
  std::string operator()(const RemoveFile& a) {
    const RemovalJudgement judged = JudgeRemoval(a.path, Protected());
    if (judged.refusal) return AsFound(judged, a.path, "skipped: " + *judged.refusal);
    const std::string& path = judged.canonical;
    if (!platform::PathExists(path) || platform::IsDirectory(path)) return "nothing there";
    return AsFound(judged, a.path, platform::DeleteFileAt(path) ? kDone : Ignored(LastErrorText()));
  }

  std::string operator()(const RemoveOwnProgram& a) {
    return engine::StartSelfRemoval(a.ownFolder, a.programStem) ? "started"
                                                                 : Ignored("the batch file could not be written or started");
  }

  std::string operator()(const StopProcess& a) {
    return qlx::StopProcess(a.imageName) ? "taskkill started" : Ignored("taskkill could not be started");
  }

  std::string operator()(const StartProgram& a) {
    return platform::StartProgramShown(a.path, {}) ? "started" : Ignored(LastErrorText());
  }

  std::string operator()(const RemoveSeriesLeftovers& a) {
    if (CountSubKeys(RegRoot::LocalMachine, a.seriesKeyPath, kSeriesView) >= 1) return "kept: other products remain";
    const std::string programs = RemoveIfNoFile(a.seriesProgramsFolder);
    const std::string series = RemoveIfNoFile(a.seriesFolder);
    qlx::DeleteKey(RegRoot::LocalMachine, a.seriesKeyPath, kSeriesView);
    return "Programs folder " + programs + "; series folder " + series + "; key removed";
  }

 private:
  AfterEachFile YieldPerFile() {
    return [this] { sink_.Yield(); };
  }

  const ProtectedPlaceSet& Protected() {
    if (!protectedPlaces_) protectedPlaces_.emplace(ProtectedPlaces());
    return *protectedPlaces_;
  }

  // Each place a tree copy or removal could not handle is one entry of the notice and
  // one log line of its own, after the step's line.
  std::string Unhandled(const std::string& what, const std::vector<TreeFailure>& failures) {
    for (const auto& failure : failures) {
      unfinished_.push_back(failure.path);
      details_.push_back({"  " + what + " " + failure.path, FailureReason(failure)});
    }
    return Ignored(std::to_string(failures.size()) + " " + what);
  }

  std::string CopyResult(const std::vector<TreeFailure>& failures) {
    return failures.empty() ? kDone : Unhandled("not copied", failures);
  }

  // Acts on the canonical place only, never on the text it was judged from.
  std::string RemoveJudged(const RemovalJudgement& judged, const std::string& given) {
    const std::string& path = judged.canonical;
    if (!platform::PathExists(path)) return judged.refusal ? "skipped: " + *judged.refusal : "nothing there";
    if (judged.refusal) {
      unfinished_.push_back(given);
      return "skipped: " + *judged.refusal;
    }
    std::string result = kDone;
    if (!platform::IsDirectory(path)) {
      if (!DeleteFileForGood(path)) result = Ignored(LastErrorText());
    } else if (const auto left = DeleteFolderTree(path, YieldPerFile()); !left.empty()) {
      return Unhandled("left", left);
    }
    if (platform::PathExists(path)) unfinished_.push_back(given);
    return result;
  }

  // Letter case and trailing backslashes alone are no other spelling worth a mention.
  static std::string AsFound(const RemovalJudgement& judged, const std::string& given, const std::string& result) {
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
    if (!judged.refusal && !HoldsNoFile(judged.canonical)) return AsFound(judged, folder, "kept: it holds files");
    const std::string result = RemoveJudged(judged, folder);
    return AsFound(judged, folder, result == kDone ? "removed" : result);
  }

  ProgressSink& sink_;
  std::vector<std::string>& unfinished_;
  std::optional<ProtectedPlaceSet> protectedPlaces_;
  std::vector<LogLine> details_;
};

void ShowOnPage(const Step& step, ProgressSink& sink) {
  if (step.heading) sink.SetHeading(*step.heading);
  if (step.status) sink.SetStatus(*step.status);
  if (step.progress) sink.SetProgress(*step.progress);
  if (step.animation) sink.SetAnimation(*step.animation);
}

void Log(RunLog* log, const std::string& description, const std::string& result) {
  if (log && !description.empty()) log->Write(description, result);
}

}  // namespace

RunOutcome RunPlan(const Plan& plan, ProgressSink& sink, RunLog* log) {
  RunOutcome outcome;
  ActionRunner runner(sink, outcome.unfinished);
  for (const Step& step : plan) {
    ShowOnPage(step, sink);
    const std::string description = DescribeAction(step.action);
    try {
      Log(log, description, std::visit(runner, step.action));
      for (const LogLine& line : runner.TakeDetails()) Log(log, line.description, line.result);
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
