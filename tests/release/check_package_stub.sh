#!/usr/bin/env bash
# Checks the package program (qlxstub.exe) as a file: well under the installer's size
# (at most a quarter of it, i686), and importing only Windows' KnownDLLs and the
# manifest-bound common controls, so no library is ever searched for beside a
# downloaded package; cabinet.dll, which is no KnownDLL, is not imported but named for
# its load by full path. Prints the size and the imports.
# Usage: check_package_stub.sh OBJDUMP MACHINE STUB INSTALLER
set -u
objdump=$1 machine=$2 stub=$3 installer=$4
failed=0
fail() { echo "FAILED: $*"; failed=1; }
allowed='^(kernel32|advapi32|user32|gdi32|shell32|msvcrt|comctl32)\.dll$'

imports=$("$objdump" -p "$stub" | grep 'DLL Name:' | awk '{print tolower($3)}')
for dll in $imports; do
  grep -qE "$allowed" <<<"$dll" || fail "$dll is imported: the stub takes only KnownDLLs it needs and comctl32"
done
strings -e l "$stub" | grep -qix 'cabinet.dll' || fail "the stub does not name cabinet.dll for its load by full path"
size=$(stat -c %s "$stub") installer_size=$(stat -c %s "$installer")
[ "$machine" = pei-i386 ] && [ $((size * 4)) -gt "$installer_size" ] &&
  fail "the stub is $size bytes, over a quarter of the installer's $installer_size"
echo "ok: $(basename "$stub") ($machine, $size bytes, the installer $installer_size; imports: $(echo $imports))"
exit $failed
