// Loads the built QlxIcons.dll the two ways a consumer does, and fetches every toolbar
// bitmap through the Windows resource functions. QLX_ICONS_DLL names the library as a
// host path; Wine shows the host's / as drive Z:.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "icons/generator/icon_catalog.h"
#include "platform/unique_resource.h"
#include "platform/win32/ui_handles.h"

namespace {

using qlx::icons::IconEntry;
using qlx::icons::ToolbarIcons;

void UnloadModule(HMODULE module) { FreeLibrary(module); }
using UniqueModule = qlx::platform::UniqueResource<HMODULE, UnloadModule>;
using qlx::platform::BitmapHandle;

std::wstring Widen(const std::string& ascii) { return std::wstring(ascii.begin(), ascii.end()); }

std::wstring LibraryPath() {
  const char* hostPath = std::getenv("QLX_ICONS_DLL");
  if (!hostPath || hostPath[0] != '/') return L"";
  std::wstring path = L"Z:" + Widen(hostPath);
  for (wchar_t& c : path)
    if (c == L'/') c = L'\\';
  return path;
}

std::size_t ResourceSizeOf(const IconEntry& icon) {
  const std::size_t stride = icon.shape.width * icon.shape.bitsPerPixel / 8;
  return 40 + stride * icon.shape.height;
}

struct LoadWay {
  const char* name;
  DWORD flags;  // 0: an ordinary LoadLibrary that runs the entry point
};

class IconLibrary : public testing::TestWithParam<LoadWay> {};

// Loaded either way, every bitmap resolves in English (US) and loads at its shape,
// DSL and TTI with 15 rows.
TEST_P(IconLibrary, YieldsEveryBitmapAtItsShape) {
  const std::wstring path = LibraryPath();
  ASSERT_FALSE(path.empty()) << "QLX_ICONS_DLL must name the library";
  UniqueModule library(LoadLibraryExW(path.c_str(), nullptr, GetParam().flags));
  ASSERT_NE(library.get(), nullptr) << "error " << GetLastError();

  for (const IconEntry& icon : ToolbarIcons()) {
    const std::wstring name = Widen(qlx::icons::ResourceNameOf(icon.code));
    HRSRC resource = FindResourceExW(library.get(), MAKEINTRESOURCEW(2), name.c_str(),
                                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    ASSERT_NE(resource, nullptr) << icon.code;
    EXPECT_EQ(SizeofResource(library.get(), resource), ResourceSizeOf(icon)) << icon.code;

    BitmapHandle bitmap(
        static_cast<HBITMAP>(LoadImageW(library.get(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
    ASSERT_NE(bitmap.get(), nullptr) << icon.code;
    DIBSECTION section{};
    ASSERT_EQ(GetObjectW(bitmap.get(), sizeof section, &section), static_cast<int>(sizeof section)) << icon.code;
    EXPECT_EQ(section.dsBm.bmWidth, icon.shape.width) << icon.code;
    EXPECT_EQ(section.dsBm.bmHeight, icon.shape.height) << icon.code;
    EXPECT_EQ(section.dsBm.bmBitsPixel, icon.shape.bitsPerPixel) << icon.code;
  }
}

INSTANTIATE_TEST_SUITE_P(LoadWays, IconLibrary,
                         testing::Values(LoadWay{"Library", 0},
                                         LoadWay{"DataFileOnly", LOAD_LIBRARY_AS_DATAFILE}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
