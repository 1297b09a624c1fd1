#pragma once
// What the one-file package tells the installer it starts: the package's own full path,
// in this environment variable. The installer runs from a folder the package removes
// when it ends, so a later repair has to start the package again.
namespace qlx {

inline constexpr char kSetupPackageVariable[] = "QLX_SETUP_PACKAGE";

}  // namespace qlx
