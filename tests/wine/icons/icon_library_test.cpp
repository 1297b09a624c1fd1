// Loads the built QlxIcons.dll the two ways a consumer does, and fetches every toolbar
// bitmap through the Windows resource functions. QLX_ICONS_DLL names the library as a
// host path; Wine shows the host's / as drive Z:.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "icons/generator/icon_catalog.h"

namespace {

using qlx::icons::IconEntry;
using qlx::icons::ToolbarIcons;

class UniqueModule {
 public:
  explicit UniqueModule(HMODULE module) : module_(module) {}
  UniqueModule(UniqueModule&& other) noexcept : module_(other.module_) { other.module_ = nullptr; }
  UniqueModule(const UniqueModule&) = delete;
  UniqueModule& operator=(const UniqueModule&) = delete;
  UniqueModule& operator=(UniqueModule&&) = delete;
  ~UniqueModule() {
    if (module_) FreeLibrary(module_);
  }
  HMODULE get() const { return module_; }

 private:
  HMODULE module_;
};

class UniqueBitmap {
 public:
  explicit UniqueBitmap(HANDLE bitmap) : bitmap_(static_cast<HBITMAP>(bitmap)) {}
  UniqueBitmap(UniqueBitmap&& other) noexcept : bitmap_(other.bitmap_) { other.bitmap_ = nullptr; }
  UniqueBitmap(const UniqueBitmap&) = delete;
  UniqueBitmap& operator=(const UniqueBitmap&) = delete;
  UniqueBitmap& operator=(UniqueBitmap&&) = delete;
  ~UniqueBitmap() {
    if (bitmap_) DeleteObject(bitmap_);
  }
  HBITMAP get() const { return bitmap_; }

 private:
  HBITMAP bitmap_;
};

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

    UniqueBitmap bitmap(LoadImageW(library.get(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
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
