// QlxIcons.dll holds resources only: its entry point accepts every attach and detach
// so that LoadLibrary succeeds. The C run time's start-up calls it.
extern "C" int __stdcall DllMain(void* /*instance*/, unsigned long /*reason*/, void* /*reserved*/) {
  return 1;
}
