// The C++ runtime's default terminate handler writes the escaping exception's type to
// stderr, which a window program does not have, and pulls in the runtime's symbol
// demangler and printf machinery to do so: over 60 KB of each program. Defining the
// handler here keeps the runtime's copy out of the link; the program still aborts.
#include <cstdlib>

namespace __gnu_cxx {

[[noreturn]] void __verbose_terminate_handler() { std::abort(); }

}  // namespace __gnu_cxx
