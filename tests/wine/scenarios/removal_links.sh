#!/usr/bin/env bash
# A link in the install folder is never followed by a removal. The sample product is
# installed, then the user links a folder of drawings outside the install folder into it
# (Wine makes no junction: a unix symbolic link inside the prefix is what Wine shows as
# a folder with FILE_ATTRIBUTE_REPARSE_POINT); the installed uninstaller removes every
# version. The drawings stay whole, and since Wine refuses to remove such a link while
# its target holds files, the link is left: named in the "提示" notice and in the log.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/removal_links"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
rm -rf "$QLX_WALK_SHOTS"

installed='C:\Program Files (x86)\青龙系列\QLX4.0'
link="$installed\\图纸"
drawings='C:\users\Public\图纸库'

# Every file below the folder with its size and checksum, one line each.
tree_sums() { (cd "$1" && find . -type f -exec sha1sum {} + | sort); }

qlx_installer_setup
qlx_simulate_sample_machine || exit 1
qlx_walk_installer || { qlx_checks_summary removal_links; exit 1; }
check "installed" "^$(literal "$installed")$" "$qlx_walk_install_folder"

target=$(qlx_prefix_path "$drawings")
mkdir -p "$target/2024"
echo "plan" >"$target/plan.dwg"
echo "notes" >"$target/2024/notes.txt"
ln -s "$target" "$(qlx_prefix_path "$link")"
before=$(tree_sums "$target")

qlx_walk_uninstaller '.' notice || { qlx_checks_summary removal_links; exit 1; }
check "the notice names the link" "$(literal "$link")" "$qlx_walk_notice"
check "the drawings stay whole" "^$(literal "$before")$" "$(tree_sums "$target")"
check "the link stays (Wine refuses to remove it), nothing else of the install folder" '^图纸$' \
  "$(ls "$(qlx_prefix_path "$installed")")"

log=$(qlx_walk_logs | tail -1)
[ -n "$log" ] && cp "$log" "$QLX_ARTIFACTS/removal_links_uninstall.log"
log_text=$(tr -d '\r' <"$log" 2>/dev/null)
check "the log: the install folder's removal left one place" \
  "remove $(literal "$installed")  =>  failed, ignored: 1 left$" "$log_text"
check "the log: the link, on a line of its own, with Wine's reason" \
  "^[0-9:]{8}    left $(literal "$link")  =>  a link, not removed: " "$log_text"
qlx_walk_self_removal >/dev/null

qlx_checks_summary removal_links
