#!/usr/bin/env bash
# Checks the built programs as files, without running them (the i686 ones cannot run
# here): the expected machine, stripped of symbols, no MinGW runtime DLL to ship beside
# them, and the manifest that asks Windows for elevation before anything is written
# under HKLM, no import Windows could take from the program's folder (check_imports.py),
# and, for the i686 programs that ship, at most 512 KB each. Prints each program's size.
# Usage: check_programs.sh OBJDUMP MACHINE PROGRAM...
set -u
objdump=$1 machine=$2
shift 2
failed=0
size_limit=$((512 * 1024))
fail() { echo "FAILED: $*"; failed=1; }
# Debian's interpreter, where python3-pefile is installed.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

for program in "$@"; do
  headers=$("$objdump" -p "$program") || { fail "$program cannot be read"; continue; }
  file_header=$("$objdump" -f "$program")
  grep -q "file format $machine" <<<"$file_header" || fail "$program is not $machine"
  grep -q "HAS_SYMS" <<<"$file_header" && fail "$program is not stripped"
  grep -q '\.debug' <<<"$("$objdump" -h "$program")" && fail "$program carries debugging sections"
  imports=$(grep 'DLL Name:' <<<"$headers" | awk '{print tolower($3)}')
  grep -E 'libstdc|libgcc|libwinpthread|mingw' <<<"$imports" && fail "$program needs a MinGW runtime DLL"
  refused=$("$python" "$(dirname "$0")/check_imports.py" "$program") || { failed=1; grep FAILED <<<"$refused"; }
  manifest=$(strings -e l "$program"; strings "$program")
  grep -q 'requireAdministrator' <<<"$manifest" || fail "$program does not ask for elevation"
  grep -q 'Microsoft.Windows.Common-Controls' <<<"$manifest" || fail "$program does not use common controls 6"
  grep -q 'supportedOS' <<<"$manifest" && fail "$program declares supported systems"
  size=$(stat -c %s "$program")
  [ "$machine" = pei-i386 ] && [ "$size" -gt "$size_limit" ] && fail "$program is $size bytes, over $size_limit"
  echo "ok: $(basename "$program") ($machine, $size bytes; imports: $(echo $imports))"
done
exit $failed
