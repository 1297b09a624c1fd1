#pragma once
// One copy of a program at a time: each copy holds a marker named after the program
// for as long as it runs; a copy that finds the marker already held knows it is not
// the first. The marker goes when its holder ends, however it ends.
#include <string>

namespace qlx::platform {

class SingleInstance {
 public:
  // name: the same text in every copy of one program (a program file name serves).
  explicit SingleInstance(const std::string& name);
  ~SingleInstance();
  SingleInstance(SingleInstance&& other) noexcept;
  SingleInstance& operator=(SingleInstance&& other) = delete;
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True when another holder of the same name existed when this one was made.
  bool AnotherCopyRunning() const { return anotherCopyRunning_; }

 private:
  void* handle_ = nullptr;  // the win32 marker; the headless build keeps the name instead
  std::string name_;
  bool anotherCopyRunning_ = false;
};

}  // namespace qlx::platform
