/*
 * Builds the agreement from one constant template, copying the text between the marks and putting
 * the bracketed product name in place of each mark.
 */
#include "installer/licence_text.h"

#include <string_view>

namespace qlx::installer {

namespace {

// Where the agreement names the product.
constexpr std::string_view kProductMark = "{product}";

// The page loads it at every showing of a fresh run: one text, filled in one allocation.
constexpr std::string_view kAgreement =
    "【重要须知】—请认真阅读：\r\n"
    "本最终用户许可协议是您与本软件作者之间就{product}"
    "软件产品订立的协议。安装、复制或以其他方式使用本软件，即表示您同意接受本协议各项条款的约束。\r\n"
    "1．本软件的著作权及其他一切权利均归作者所有，您仅获得本软件的使用权。\r\n"
    "2．您可以下载、安装和使用本软件，但仅限于本协议许可的范围，不得超出该范围使用。\r\n"
    "3．您不得从事下列行为：\r\n"
    "   a．删除或更改本软件上的权利声明；\r\n"
    "   b．出售、出租本软件的任何部分；\r\n"
    "   c．以其他任何方式侵犯作者对本软件享有的权利；\r\n"
    "   d．未经作者书面许可，将本软件用于商业目的或在其基础上开发衍生作品。\r\n"
    "4．您违反本协议任何条款时，本协议自动终止，您须销毁本软件的全部副本。\r\n"
    "5．您自行承担使用本软件的风险，作者不对因使用或无法使用本软件造成的任何损失承担责任。\r\n"
    "6．对于随本软件一同添加的信息所引起的权利纠纷，作者不承担任何责任。\r\n"
    "7．本协议条款与适用法律相抵触时，以法律规定为准。\r\n"
    "8．作者保留对本协议的最终解释权。\r\n"
    "9．如对本协议有任何疑问，请与作者联系；接受本协议后，单击“下一步”即可继续{product}的安装。\r\n"
    "即：您一旦开始安装{product}"
    "，即表示您已完全接受本协议的全部条款；如有争议，作者将依据适用的法律及本协议追究相关责任。";

// Only sizes the reservation: a wrong count could cost a reallocation but not change the text.
// Keep it equal to the marks in kAgreement.
constexpr size_t kProductMarks = 3;

}  // namespace

// The search runs over the template and not the result, so a product name that itself contained
// the mark would not be filled in again. What follows the last mark is appended at the end.
std::string LicenceText(const std::string& productAndVersion) {
  const std::string product = "【" + productAndVersion + "】";
  std::string text;
  text.reserve(kAgreement.size() + kProductMarks * product.size());
  std::string_view rest = kAgreement;
  for (size_t mark = rest.find(kProductMark); mark != std::string_view::npos; mark = rest.find(kProductMark)) {
    text.append(rest.substr(0, mark)).append(product);
    rest.remove_prefix(mark + kProductMark.size());
  }
  return text.append(rest);
}

}  // namespace qlx::installer
