#pragma once
// Detection of the configured AutoCAD versions: the version list of both programs.
#include <string>
#include <vector>

#include "config/macros.h"
#include "foundation/ini_file.h"

namespace qlx {

// Status suffixes of the version list; each ends in ")".
inline constexpr const char* kSuffixSourceMissing = "(安装源文件丢失)";
inline constexpr const char* kSuffixCadNotInstalled = "(未装安此版CAD)";
inline constexpr const char* kSuffixCadMoved = "(CAD被非法移动)";
inline constexpr const char* kSuffixAlreadyInstalled = "(已安装本产品)";
inline constexpr const char* kSuffixProductNotInstalled = "(未安装本产品)";

struct VersionItem {
  std::string text;       // line text, then the status suffix if any
  int sectionNumber = 0;  // the platform section every later step reads for this item
  bool selectable = false;  // no status suffix: the user may tick it
  bool productInstalled = false;  // the version's install marker is set, whatever the suffix
};

struct DetectionResult {
  std::vector<VersionItem> items;  // in section order
  bool alreadyInstalled = false;   // some listed version's install marker is set, AutoCAD there or not
};

// What tells the two programs' detection apart.
struct DetectionVariant {
  bool testsProductSource;  // reads "产品路径" and needs its source to exist
  bool testsCadFolder;      // needs the registered AutoCAD folder to exist
  // A set install marker lists the version as installed whatever AutoCAD's own records
  // say: what was installed can still be removed after AutoCAD itself has gone.
  bool markerOutranksCad;
  const char* installedSuffix;     // marker set
  const char* notInstalledSuffix;  // marker not set
};
// Installer: lists what can be installed; an installed version is shown but locked.
inline constexpr DetectionVariant kInstallerDetection{true, true, false, kSuffixAlreadyInstalled, ""};
// Uninstaller: lists what can be removed; only an installed version can be ticked.
inline constexpr DetectionVariant kUninstallerDetection{false, false, true, "", kSuffixProductNotInstalled};

struct DetectionInputs {
  MacroValues programValues;   // its platform values are replaced section by section
  std::string productKeyPath;  // where the install markers are (ProductKeyPath)
  DetectionVariant variant = kInstallerDetection;
};

// Reads platform sections "0" ... "500" until the first without "适用平台", each with
// ReadPlatformSection, so a macro of a key read later stays unexpanded. Registry reads
// follow the process-wide 64-bit Windows flag (SetWindows64Flag).
DetectionResult DetectPlatforms(const IniFile& ini, const DetectionInputs& inputs);

}  // namespace qlx
