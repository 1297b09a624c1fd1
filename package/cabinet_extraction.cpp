#include "package/cabinet_extraction.h"

#include <fcntl.h>
#include <fdi.h>

#include <cstdio>
#include <cstring>

#include "package/library_search.h"
#include "platform/unique_resource.h"

namespace qlx::package {

namespace {

struct Extraction {
  const Payload& payload;
  const WideText& folder;
  ProgressWindow& progress;
  uint64_t written = 0;
  ExtractionResult result;
};

// FDI's stream callbacks take no context of their own: the one extraction at a time.
Extraction* current = nullptr;

// FDI's handles: an output file, or (file null) the cabinet read from the image.
struct Stream {
  HANDLE file;
  size_t position;
};

Stream* NewStream(HANDLE file) {
  auto* stream = static_cast<Stream*>(HeapAlloc(GetProcessHeap(), 0, sizeof(Stream)));
  if (stream) *stream = {file, 0};
  return stream;
}

Stream* StreamOf(INT_PTR handle) { return reinterpret_cast<Stream*>(handle); }

FNALLOC(Allocate) { return HeapAlloc(GetProcessHeap(), 0, cb); }
FNFREE(Free) { HeapFree(GetProcessHeap(), 0, pv); }

// FDI opens by name only the cabinet: the output files come from Notify.
FNOPEN(OpenCabinet) {
  (void)pszFile, (void)oflag, (void)pmode;
  Stream* stream = NewStream(nullptr);
  return stream ? reinterpret_cast<INT_PTR>(stream) : -1;
}

FNREAD(Read) {
  Stream* stream = StreamOf(hf);
  const size_t size = current->payload.cabinetSize;
  const size_t count = stream->position >= size ? 0 : (size - stream->position < cb ? size - stream->position : cb);
  std::memcpy(pv, current->payload.cabinet + stream->position, count);
  stream->position += count;
  return UINT(count);
}

FNWRITE(Write) {
  DWORD written = 0;
  if (!WriteFile(StreamOf(hf)->file, pv, cb, &written, nullptr) || written != cb) {
    current->result = {Extracted::WriteFailed, GetLastError()};
    return UINT(-1);
  }
  current->written += cb;
  current->progress.Show(current->written, current->payload.unpackedSize);
  return cb;
}

FNCLOSE(Close) {
  Stream* stream = StreamOf(hf);
  if (stream->file) CloseHandle(stream->file);
  HeapFree(GetProcessHeap(), 0, stream);
  return 0;
}

FNSEEK(Seek) {
  Stream* stream = StreamOf(hf);
  const size_t base = seektype == SEEK_CUR ? stream->position : seektype == SEEK_END ? current->payload.cabinetSize : 0;
  if ((dist < 0 && size_t(-dist) > base) || base + dist > current->payload.cabinetSize) return -1;
  stream->position = base + dist;
  return __LONG32(stream->position);
}

// A name of the cabinet that stays below the folder: levels, none empty or a dot level.
bool IsRelativeName(const WideText& name) {
  size_t levelStart = 0;
  for (size_t i = 0; i <= name.Size(); ++i) {
    const wchar_t c = i < name.Size() ? name[i] : L'\\';
    if (c == L'/' || c == L':') return false;
    if (c != L'\\') continue;
    const size_t length = i - levelStart;
    const bool dotLevel = name[levelStart] == L'.' && (length == 1 || (length == 2 && name[levelStart + 1] == L'.'));
    if (length == 0 || dotLevel) return false;
    levelStart = i + 1;
  }
  return true;
}

WideText FromUtf8(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  WideText wide;
  if (length <= 1) return wide;
  wide.Append(size_t(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.Data(), length);
  wide.Truncate(size_t(length - 1));
  return wide;
}

// The new output file for a cabinet entry, its folders made first; -1 ends the copy.
INT_PTR OpenOutput(const char* utf8Name) {
  const WideText name = FromUtf8(utf8Name);
  if (!IsRelativeName(name)) {
    current->result = {Extracted::Damaged, 0};
    return -1;
  }
  for (size_t i = 0; i < name.Size(); ++i) {
    if (name[i] != L'\\') continue;
    WideText folder = current->folder + L"\\";
    folder.Append(name.c_str(), i);
    if (!CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
      current->result = {Extracted::WriteFailed, GetLastError()};
      return -1;
    }
  }
  const HANDLE file = CreateFileW((current->folder + L"\\" + name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  Stream* stream = file == INVALID_HANDLE_VALUE ? nullptr : NewStream(file);
  if (!stream) {
    current->result = {Extracted::WriteFailed, GetLastError()};
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return -1;
  }
  return reinterpret_cast<INT_PTR>(stream);
}

FNFDINOTIFY(Notify) {
  switch (fdint) {
    case fdintCOPY_FILE: return OpenOutput(pfdin->psz1);
    case fdintCLOSE_FILE_INFO: Close(pfdin->hf); return TRUE;
    case fdintNEXT_CABINET: return -1;  // the payload is one cabinet
    default: return 0;
  }
}

using FdiCreateFunction = decltype(&FDICreate);
using FdiCopyFunction = decltype(&FDICopy);
using FdiDestroyFunction = decltype(&FDIDestroy);

void FreeLibraryOf(HMODULE library) { FreeLibrary(library); }

}  // namespace

ExtractionResult ExtractPayload(const Payload& payload, const WideText& folder, ProgressWindow& progress) {
  // cabinet.dll is no KnownDLL: by its full path, or a planted copy would be loaded.
  const platform::UniqueResource<HMODULE, FreeLibraryOf> cabinet(LoadSystemLibrary(L"cabinet.dll"));
  const auto create = EntryPoint<FdiCreateFunction>(cabinet.get(), "FDICreate");
  const auto copy = EntryPoint<FdiCopyFunction>(cabinet.get(), "FDICopy");
  const auto destroy = EntryPoint<FdiDestroyFunction>(cabinet.get(), "FDIDestroy");
  if (!cabinet || !create || !copy || !destroy) return {Extracted::WriteFailed, ERROR_MOD_NOT_FOUND};

  Extraction extraction{payload, folder, progress, 0, {}};
  current = &extraction;
  ERF error = {};
  HFDI context = create(Allocate, Free, OpenCabinet, Read, Write, Close, Seek, cpuUNKNOWN, &error);
  if (!context) return {Extracted::WriteFailed, ERROR_NOT_ENOUGH_MEMORY};
  char name[] = "payload.cab";
  char path[] = "";
  const BOOL copied = copy(context, name, path, 0, Notify, nullptr, nullptr);
  destroy(context);
  current = nullptr;
  if (!copied && extraction.result.outcome == Extracted::Done) extraction.result = {Extracted::Damaged, 0};
  return extraction.result;
}

}  // namespace qlx::package
