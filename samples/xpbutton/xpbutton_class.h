#pragma once
// Identity of the sample button control class, shared by the control and its tests.

namespace xpbutton {

constexpr const wchar_t* kClassId = L"{E2DB728F-09C0-465B-B21C-26A67CF7EAA5}";
constexpr const wchar_t* kProgId = L"QlxSample.XPButton";
constexpr const wchar_t* kClassName = L"QLX Sample XP Button";

}  // namespace xpbutton
