#pragma once
// What an engine may do to its page: the progress view implements it, so no engine
// touches a widget, and tests record what a run showed.
#include <string>

namespace qlx::engine {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  virtual void SetProgress(int value) = 0;
  virtual void SetHeading(const std::string& text) = 0;
  virtual void SetStatus(const std::string& text) = 0;
  virtual void SetAnimation(bool running) = 0;
  // Lets the waiting window messages run: repaint, clicks on the web link.
  virtual void Yield() = 0;
  // A notice under "提示" with an OK button; the run goes on after it.
  virtual void ShowNotice(const std::string& text) = 0;
};

}  // namespace qlx::engine
