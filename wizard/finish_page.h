#pragma once
// The last page of both programs: the side picture, the big title, the completion and
// thanks lines, the hint, "了解更多软件" and Finish as the only way out. Each program says
// what Finish does beyond opening the company's web page.
#include <string>

#include "config/product_info.h"
#include "wizard/wizard_frame.h"
#include "wizard/wizard_page.h"

namespace qlx::wizard {

// Where the two programs' finish pages differ.
struct FinishPageTexts {
  const char* formName;
  const char* title;       // "安装成功"
  const char* doneLabel;   // the completion line's control name
  const char* doneDesign;  // its text until the product is known
  const char* thanksLabel;
  const char* thanksDesign;
  const char* hint;        // "请单击"完成"退出该…程序。"
  const char* doneSuffix;  // after product and version: "安装已完成。"
};

class FinishPage : public WizardPage {
 protected:
  // companyWebAddress must outlive the page (the program's product identity does).
  FinishPage(const FinishPageTexts& texts, const ProgramTexts& programTexts, const std::string& companyWebAddress);

  // The caption and the lines for the product, as the page loads.
  void ShowProduct(const std::string& windowTitle, const ProductInfo& product);
  // Back and Cancel, which the page never enables, drawn as always disabled.
  void MarkDisabledButtonsAlwaysDisabled();
  // Opens the company's web page when "了解更多软件" is ticked.
  void OpenWebPageIfTicked();

 private:
  void Activate() override { StartPoll(); }
  virtual void Finish() = 0;

  const FinishPageTexts& texts_;
  const std::string& companyWebAddress_;
  ButtonRow buttons_;
  platform::Label& doneLine_;
  platform::Label& thanksLine_;
  platform::CheckBox& learnMore_;
};

}  // namespace qlx::wizard
