# Sourced first by every script that starts Wine programs, before it does anything else:
# runs the script again with address randomisation off, for itself and every program it
# starts. With randomisation on, Linux may place the 64-bit loader's heap where Wine must
# map its shared user data page (0x7ffe0000); that process then dies at its start with
# "failed to map the shared user data: c0000018", about one Wine program start in 3,000.
# A test that starts a hundred programs would fail now and then for nothing of ours.
if (( (16#$(cat /proc/self/personality) & 16#0040000) == 0 )); then
  exec setarch -R bash "$0" "$@"
fi
