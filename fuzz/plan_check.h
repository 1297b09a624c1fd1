#pragma once
// What the two planner targets share: the request choices the first input bytes make
// (the rest is the configuration file), and the properties every step of a plan keeps
// whatever the configuration says.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "config/macros.h"
#include "engine/describe.h"
#include "engine/plan.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/reference_expansion.h"

namespace qlx::fuzz {

// Byte 0 holds flags; then three 16-bit masks over platform sections 0..15: listed in
// the version list, installed, ticked. Missing bytes count as 0.
struct PlanChoices {
  bool alreadyInstalled = false;  // flag 1
  bool noInstallFolder = false;   // flag 2: the product key records no install folder
  uint16_t listed = 0;
  uint16_t installed = 0;
  uint16_t ticked = 0;
  std::string_view config;
};

inline constexpr size_t kChoiceBytes = 7;

inline PlanChoices ReadChoices(std::string_view input) {
  const auto byte = [&](size_t at) { return at < input.size() ? static_cast<uint8_t>(input[at]) : uint8_t{0}; };
  const auto mask = [&](size_t at) { return static_cast<uint16_t>(byte(at) | byte(at + 1) << 8); };
  PlanChoices choices;
  choices.alreadyInstalled = byte(0) & 1;
  choices.noInstallFolder = byte(0) & 2;
  choices.listed = mask(1);
  choices.installed = mask(3);
  choices.ticked = mask(5);
  choices.config = input.substr(std::min(input.size(), kChoiceBytes));
  return choices;
}

// The sections whose bits are set, ascending, as the version list shows them.
inline std::vector<int> SectionsOf(uint16_t mask) {
  std::vector<int> sections;
  for (int section = 0; section < 16; ++section) {
    if (mask & (1u << section)) sections.push_back(section);
  }
  return sections;
}

// Every text an action carries: each is a configuration value expanded, a request value
// or a short name made of them.
inline std::vector<std::string_view> TextsOf(const engine::Action& action) {
  using namespace engine;
  struct Texts {
    std::vector<std::string_view> operator()(const std::monostate&) const { return {}; }
    std::vector<std::string_view> operator()(const CopyCommonItem& a) const { return {a.source, a.destination}; }
    std::vector<std::string_view> operator()(const CopyFile& a) const { return {a.source, a.destination}; }
    std::vector<std::string_view> operator()(const CopyFileIfMissing& a) const { return {a.source, a.destination}; }
    std::vector<std::string_view> operator()(const CopyFolderContents& a) const { return {a.source, a.destination}; }
    std::vector<std::string_view> operator()(const RegisterControl& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const RegisterFileType& a) const {
      return {a.windowsSystemFolder, a.extension, a.typeName, a.description, a.icon, a.verbCaption};
    }
    std::vector<std::string_view> operator()(const CreateKey& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const WriteString& a) const { return {a.path, a.name, a.data}; }
    std::vector<std::string_view> operator()(const WriteDword& a) const { return {a.path, a.name}; }
    std::vector<std::string_view> operator()(const CreateFolder& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const CreateShortcut& a) const {
      return {a.folder, a.name, a.target, a.icon};
    }
    std::vector<std::string_view> operator()(const AddProfileFolder& a) const {
      return {a.key, a.valueName, a.folder};
    }
    std::vector<std::string_view> operator()(const AddStartup& a) const {
      return {a.key, a.module, a.productEnglishName};
    }
    std::vector<std::string_view> operator()(const RemovePath& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const RemoveProfileFolder& a) const {
      return {a.key, a.valueName, a.folder};
    }
    std::vector<std::string_view> operator()(const RemoveMenuGroup& a) const {
      return {a.key, a.valuePrefix, a.group};
    }
    std::vector<std::string_view> operator()(const RemoveStartupKey& a) const { return {a.key}; }
    std::vector<std::string_view> operator()(const DeleteValue& a) const { return {a.path, a.name}; }
    std::vector<std::string_view> operator()(const DeleteKey& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const RemoveSeriesLeftovers& a) const {
      return {a.seriesKeyPath, a.seriesProgramsFolder, a.seriesFolder};
    }
    std::vector<std::string_view> operator()(const RemoveFile& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const RemoveOwnProgram& a) const { return {a.ownFolder, a.programStem}; }
    std::vector<std::string_view> operator()(const KeepOwnProgram& a) const {
      return {a.programFile, a.configurationFile, a.installedName};
    }
    std::vector<std::string_view> operator()(const StopProcess& a) const { return {a.imageName}; }
    std::vector<std::string_view> operator()(const StartProgram& a) const { return {a.path}; }
    std::vector<std::string_view> operator()(const MountUserHive& a) const { return {a.sid, a.hiveFile, a.mountName}; }
    std::vector<std::string_view> operator()(const UnmountUserHive& a) const { return {a.sid, a.mountName}; }
  };
  return std::visit(Texts{}, action);
}

inline bool HasAction(const engine::Step& step) { return !std::holds_alternative<std::monostate>(step.action); }

// Progress stays on the bar's scale, no text outgrows the expansion cap, and each step
// reads as one line of the log: the profile reader ends a line at LF, so no value holds
// one; a CR inside a value is the configuration's own and is shown as it is, because
// the line names the very path or key the step acts on.
inline void CheckSteps(const engine::Plan& plan, std::string_view config) {
  const bool configHasCr = config.find('\r') != std::string_view::npos;
  for (const engine::Step& step : plan) {
    if (step.progress) QLX_FUZZ_CHECK(*step.progress >= 0 && *step.progress <= 100);
    for (std::string_view text : TextsOf(step.action)) QLX_FUZZ_CHECK(text.size() <= kLongestExpansion);
    const std::string line = engine::DescribeStep(step);
    QLX_FUZZ_CHECK(!line.empty());
    QLX_FUZZ_CHECK(line.find('\n') == std::string::npos);
    QLX_FUZZ_CHECK(configHasCr || line.find('\r') == std::string::npos);
  }
}

}  // namespace qlx::fuzz
