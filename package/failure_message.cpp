#include "package/failure_message.h"

#include "package/wide_text.h"

namespace qlx::package {

namespace {

// The C runtime's formatting would bring its whole printf machinery into the program.
WideText Decimal(DWORD number) {
  wchar_t digits[11];
  wchar_t* first = digits + 10;
  *first = L'\0';
  do {
    *--first = wchar_t(L'0' + number % 10);
    number /= 10;
  } while (number != 0);
  return first;
}

WideText Text(Failure failure, DWORD error) {
  const WideText code = WideText(L"（错误代码 ") + Decimal(error) + L"）";
  switch (failure) {
    case Failure::Damaged: return L"安装包已损坏或不完整，无法安装。\n\n请重新下载安装包后再运行。";
    case Failure::CannotExtract: return WideText(L"无法解压安装文件") + code + L"。\n\n请确认以管理员身份运行，且系统盘有足够的空间。";
    case Failure::CannotStart: return WideText(L"无法启动安装程序") + code + L"。";
  }
  return L"";
}

}  // namespace

int Fail(Failure failure, DWORD error, bool silent) {
  if (!silent) MessageBoxW(nullptr, Text(failure, error).c_str(), L"错误", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
  return failure == Failure::Damaged ? kExitDamaged : kExitCannotExtract;
}

}  // namespace qlx::package
