// Stand-ins for the profile operations (engine/profile_registration.h,
// engine/profile_cleanup.h) while their implementation is not in this tree: they only
// count their calls, so runner tests can see the dispatch. Linked only when
// engine/profile_registration.cpp is missing (tests/host/CMakeLists.txt).
#include "engine/profile_cleanup.h"
#include "engine/profile_registration.h"
#include "profile_operations_double.h"

namespace qlx::engine {

namespace {
// One log for the recording functions below, in call order. Nothing here empties it, so earlier
// calls in the same process stay until a caller clears it.
std::vector<std::string> g_calls;
}  // namespace

// Hands out the list itself, not a copy, so a caller can clear it between runs.
std::vector<std::string>& ProfileCalls() { return g_calls; }

// Records only the path, so calls that differ just in root or key look the same in the log.
bool AddSupportPath(RegRoot, const std::string&, const std::string&, const std::string& psSptPth, const std::string&) {
  g_calls.push_back("AddSupportPath " + psSptPth);
  return true;
}
bool AddTrustPath(RegRoot, const std::string&, const std::string&, const std::string& psTstPth, const std::string&) {
  g_calls.push_back("AddTrustPath " + psTstPth);
  return true;
}
// The answer is fixed at false, unlike the support and trust calls, so code that branches on it
// sees one outcome.
bool AddStartupPath(RegRoot, const std::string&, const std::string& psStaPth, const std::string&) {
  g_calls.push_back("AddStartupPath " + psStaPth);
  return false;
}
bool AddStartupPathFor200i(RegRoot, const std::string&, const std::string& psStaPth, const std::string&,
                           const std::string&) {
  g_calls.push_back("AddStartupPathFor200i " + psStaPth);
  return false;
}
bool DeleteSupportPath(RegRoot, const std::string&, const std::string&, const std::string& psSptPth,
                       const std::string&) {
  g_calls.push_back("DeleteSupportPath " + psSptPth);
  return true;
}
bool DeleteTrustPath(RegRoot, const std::string&, const std::string&, const std::string& psTstPth,
                     const std::string&) {
  g_calls.push_back("DeleteTrustPath " + psTstPth);
  return true;
}
bool DeleteMenuGroup(RegRoot, const std::string&, const std::string&, const std::string& MnuGrpStr,
                     const std::string&) {
  g_calls.push_back("DeleteMenuGroup " + MnuGrpStr);
  return true;
}
// Logs the key, where the other calls log a path or menu group.
bool DeleteStartupPath(RegRoot, const std::string& psKey, const std::string&) {
  g_calls.push_back("DeleteStartupPath " + psKey);
  return false;
}
// Does real work and logs nothing: it cuts at the first NUL, and without one find gives npos and
// the whole text comes back.
std::string GetTrueStr(const std::string& text) { return text.substr(0, text.find('\0')); }

}  // namespace qlx::engine
