#!/usr/bin/env bash
# Links at a copy's destination and a removal whose folder became a link, run by the
# engine probe (tests/wine/engine) on the real file system. Wine's links are unix
# symbolic links (`ln -s`): a folder link is seen in its folder's listing and by a search
# for its name, and opening it reaches what it points to. So a destination folder link,
# or a destination that is itself a link, must be named and left unwritten; a removal
# whose folder is a link must leave what it points to whole (Windows removes such a link
# as the link; Wine, whose handle is the target's, finds it is not the judged place).
# Wine shows a link to a file as a plain file, so that case is pinned on the host only.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
probe="$QLX_BUILD_DIR/tests/wine/engine/qlx_engine_probe.exe"
drive="$WINEPREFIX/drive_c"
probe_run() { wine "$probe" "$@" 2>&1 | tr -d '\r' | grep -v 'fixme:\|err:'; }
# Every file below the folder with its checksum, one line each.
tree_sums() { (cd "$1" && find . -type f -exec sha1sum {} + | sort); }

mkdir -p "$drive/payload/sub" "$drive/canary/dir"
echo payload >"$drive/payload/a.dll"
echo payload >"$drive/payload/sub/b.dll"
echo keep >"$drive/canary/dir/keep.txt"
before=$(tree_sums "$drive/canary")

mkdir -p "$drive/dst"
ln -s "$drive/canary/dir" "$drive/dst/sub"
output=$(probe_run copy 'C:\payload' 'C:\dst')
check "a destination folder link is named" '^unfinished: C:\\dst\\sub$' "$output"
check "the rest is copied" '^payload$' "$(cat "$drive/dst/a.dll")"
check "nothing is written through the folder link" "^$(literal "$before")$" "$(tree_sums "$drive/canary")"

ln -s "$drive/canary/dir" "$drive/linked"
output=$(probe_run copy 'C:\payload' 'C:\linked')
check "a destination that is a link is named" '^unfinished: C:\\linked$' "$output"
check "nothing is written through it" "^$(literal "$before")$" "$(tree_sums "$drive/canary")"

probe_run remove 'C:\linked' >/dev/null
check "a removal of a link leaves its target whole" "^$(literal "$before")$" "$(tree_sums "$drive/canary")"

qlx_checks_summary tree_links
