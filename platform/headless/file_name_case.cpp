// NTFS keeps an upper-case table of every UTF-16 code unit and compares names through
// it; the C library's Unicode mapping stands in for that table. Surrogates have no
// case of their own there and stay as they are.
#include <locale.h>
#include <wctype.h>

#include "platform/file_name_case.h"
#include "platform/text.h"

namespace qlx::platform {

namespace {

locale_t UnicodeCharacterTypes() {
  static const locale_t types = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
  return types;
}

char16_t UpperUnit(char16_t unit) {
  if (unit < 0x80) return unit >= u'a' && unit <= u'z' ? static_cast<char16_t>(unit - u'a' + u'A') : unit;
  if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
  const locale_t types = UnicodeCharacterTypes();
  if (types == static_cast<locale_t>(0)) return unit;
  const wint_t upper = towupper_l(unit, types);
  return upper <= 0xFFFF ? static_cast<char16_t>(upper) : unit;
}

}  // namespace

bool SameFileName(std::string_view a, std::string_view b) {
  const std::u16string unitsA = Utf8ToUtf16(a);
  const std::u16string unitsB = Utf8ToUtf16(b);
  if (unitsA.size() != unitsB.size()) return false;
  for (size_t i = 0; i < unitsA.size(); ++i) {
    if (UpperUnit(unitsA[i]) != UpperUnit(unitsB[i])) return false;
  }
  return true;
}

}  // namespace qlx::platform
