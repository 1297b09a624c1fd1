# Sourced after harness.sh, checks.sh, simulate-autocad.sh, machine-state.sh and installer-scenario.sh,
# once qlx_wine_begin has run and the sample product is in C:\Setup: the sample product's
# round trip as a user makes it, walking QlxInstaller and then the installed uninstaller
# through every page with the keyboard chords, and keeping a numbered screenshot of
# every page, in page order, in $QLX_WALK_SHOTS. Each walk counts its checks (check,
# check_not) and returns 1 as soon as a page fails to come.
#
#   qlx_walk_installer                 every page; every version ticked that can be
#   qlx_walk_installer_to_folder_page  the same up to the install folder page, left showing
#   qlx_walk_installer_finish [CODE]   the same from the progress page on; the installer
#                                      ends with exit code CODE (0, or 1604 once a notice
#                                      named places not copied)
#   qlx_walk_uninstaller PATTERN [notice]
#                                      every page of the installed uninstaller; only the
#                                      versions whose item text matches the extended
#                                      PATTERN stay ticked; with "notice", the "提示" notice
#                                      of what could not be removed is expected and
#                                      answered, its text in qlx_walk_notice, and the
#                                      uninstaller ends with 1604 (done with leftovers)
#   qlx_walk_self_removal              waits for the removal batch; prints what is left
#   qlx_walk_logs                      the programs' logs
#   qlx_walk_contact_sheet FILE        every screenshot so far on one picture
#   qlx_walk_kept_by_design BEFORE AFTER [PATTERN]
#                                      the snapshot changes between a machine before the
#                                      installation and after the removal that are not
#                                      what the product keeps by design (nor match PATTERN)
#
# A caller that defines qlx_walk_on_finish gets it called with "installer" or "uninstaller"
# while the program's finish page is shown, before Finish: every page of the program
# then still exists, hidden.
#
# After a walk: qlx_walk_versions holds the ticked item texts, qlx_walk_install_folder
# the folder the installer was given. QLX_WALK_AT_WELCOME, when set, is a command the
# installer's walk runs once the welcome page shows, after the program's start-up.

QLX_WALK_SHOTS="${QLX_WALK_SHOTS:-$QLX_ARTIFACTS/walk}"
QLX_INSTALLED_UNINSTALLER="$QLX_SYSTEM_FOLDER\\QLX4.0Uninstall.exe"
QLX_WALK_USER='张三'
QLX_WALK_COMPANY='青龙设计院'
qlx_walk_shots=0
qlx_walk_versions=()
qlx_walk_notice=""
qlx_walk_install_folder=""

# Keeps the screen as NN-LABEL.png.
_qlx_walk_shot() {
  qlx_walk_shots=$((qlx_walk_shots + 1))
  mkdir -p "$QLX_WALK_SHOTS"
  qlx_screenshot_file "$QLX_WALK_SHOTS/$(printf '%02d' "$qlx_walk_shots")-$1.png"
}

# Waits for PAGE; on a timeout the failure shows whatever message box stands instead.
_qlx_walk_reach() {
  local page=$1 what=$2 timeout=${3:-30000} shown
  shown=$(ud wait -w "$page" -t "$timeout")
  if grep -qE "name=$page visible=1" <<<"$shown"; then
    check "$what" "name=$page visible=1" "$shown"
    return 0
  fi
  check "$what" "name=$page visible=1" "$shown"$'\n'"$(ud list | grep -E '^(window|message) ')"
  return 1
}

# The progress page may come and go within a second: watch for it from before the chord
# that opens it (_qlx_walk_progress_watch PAGE LABEL, the chord, _qlx_walk_progress_shot).
_qlx_walk_progress_watch() {
  local page=$1 label=$2 file
  qlx_walk_shots=$((qlx_walk_shots + 1))
  file="$QLX_WALK_SHOTS/$(printf '%02d' "$qlx_walk_shots")-$label.png"
  mkdir -p "$QLX_WALK_SHOTS"
  { ud wait -w "$page" -t 8000 >/dev/null && import -window root "$file" 2>/dev/null; } &
  _qlx_walk_watcher=$!
  _qlx_walk_watched=$label
}

_qlx_walk_progress_shot() {
  wait "$_qlx_walk_watcher" || echo "($_qlx_walk_watched: the page had gone before it could be captured)"
}

_qlx_walk_items() { ud list -w "$1" | grep "^item List1 "; }

# Ticks the version page's items: those matching PATTERN ticked, the others unticked
# (PATTERN "" ticks everything). Items with a status suffix are tried too: they must
# refuse, while a language that merely ends in ")" takes its tick. A tick is a sent
# message: the page has taken or refused it when "ud tick" returns.
_qlx_walk_tick_versions() {
  local page=$1 pattern=$2 index ticked text want
  while read -r _ _ index ticked text; do
    text=${text#text=}
    want=0
    [ -z "$pattern" ] || grep -qE -- "$pattern" <<<"$text" && want=1
    [ "$ticked" = "ticked=$want" ] || ud tick -w "$page" -c List1 "$index" "$want" >/dev/null
  done < <(_qlx_walk_items "$page")
  local items
  items=$(_qlx_walk_items "$page")
  check_not "no item with a status suffix is ticked" \
    '^item List1 [0-9]+ ticked=1 text=.*\((安装源文件丢失|未装安此版CAD|CAD被非法移动|已安装本产品|未安装本产品)\)$' "$items"
  mapfile -t qlx_walk_versions < <(sed -nE 's/^item List1 [0-9]+ ticked=1 text=//p' <<<"$items")
  echo "$items" | sed -E 's/^item List1 ([0-9]+) ticked=(.) text=/   [\2] \1 /; s/\[1\]/[x]/; s/\[0\]/[ ]/'
}

_qlx_walk_on_finish() { if declare -F qlx_walk_on_finish >/dev/null; then qlx_walk_on_finish "$1"; fi; }

qlx_walk_installer() {
  qlx_walk_installer_to_folder_page || return 1
  _qlx_walk_progress_watch Form5 installer-progress
  ud chord -w Form7 N >/dev/null
  _qlx_walk_progress_shot
  qlx_walk_installer_finish
}

# The pages up to the install folder page, which is left showing.
qlx_walk_installer_to_folder_page() {
  qlx_start_installer
  _qlx_walk_reach Form1 "installer: the welcome page" || return 1
  [ -z "${QLX_WALK_AT_WELCOME:-}" ] || $QLX_WALK_AT_WELCOME
  _qlx_walk_shot installer-welcome
  ud chord -w Form1 N >/dev/null

  _qlx_walk_reach Form2 "installer: Shift+N, the licence page" || return 1
  ud click -w Form2 -c Option1 >/dev/null
  check "installer: accepting the licence enables Next" "name=command2 .*enabled=1" "$(ud list -w Form2)"
  _qlx_walk_shot installer-licence
  ud chord -w Form2 N >/dev/null

  _qlx_walk_reach Form3 "installer: the user information page" || return 1
  ud type -w Form3 -c Text1 "$QLX_WALK_USER" >/dev/null
  ud type -w Form3 -c Text2 "$QLX_WALK_COMPANY" >/dev/null
  _qlx_walk_shot installer-user-information
  ud chord -w Form3 N >/dev/null

  _qlx_walk_reach Form4 "installer: the version page" || return 1
  _qlx_walk_tick_versions Form4 ""
  check "installer: some version can be installed" "." "${qlx_walk_versions[*]}"
  _qlx_walk_shot installer-versions
  ud chord -w Form4 N >/dev/null

  _qlx_walk_reach Form7 "installer: the install folder page" || return 1
  qlx_walk_install_folder=$(ud text -w Form7 -c Text1)
  _qlx_walk_shot installer-folder
}

# From the progress page on: the finish page, left with Shift+F.
qlx_walk_installer_finish() {
  _qlx_walk_reach Form6 "installer: the installation ends on the finish page" 180000 || return 1
  ud click -w Form6 -c Check1 >/dev/null  # no browser in the prefix
  _qlx_walk_shot installer-finish
  _qlx_walk_on_finish installer
  ud chord -w Form6 F >/dev/null
  check "installer: Shift+F ends the program" "^gone$" "$(ud gone -w Form6)"
  check_exit_code "installer: exit code ${1:-0}" "$qlx_installer_pid" "${1:-0}"
}

# Starts the installed uninstaller in the background; its process id is in $qlx_uninstaller_pid.
qlx_start_uninstaller() {
  wine "$QLX_INSTALLED_UNINSTALLER" >/dev/null 2>&1 &
  qlx_uninstaller_pid=$!
}

qlx_walk_uninstaller() {
  local keep=$1 notice=${2:-}
  qlx_start_uninstaller
  _qlx_walk_reach Form7 "uninstaller: the version page" || return 1
  _qlx_walk_tick_versions Form7 "$keep"
  _qlx_walk_shot uninstaller-versions
  _qlx_walk_progress_watch Form9 uninstaller-progress
  ud chord -w Form7 N >/dev/null
  _qlx_walk_progress_shot
  if [ "$notice" = notice ]; then
    qlx_walk_notice=$(ud answer ok -t 180000)
    check "uninstaller: the notice of what was not removed" '^message .*title=提示 ' "$qlx_walk_notice"
  fi
  _qlx_walk_reach Form8 "uninstaller: the removal ends on the finish page" 180000 || return 1
  ud click -w Form8 -c Check1 >/dev/null
  _qlx_walk_shot uninstaller-finish
  _qlx_walk_on_finish uninstaller
  ud chord -w Form8 F >/dev/null
  check "uninstaller: Shift+F ends the program" "^gone$" "$(ud gone -w Form8)"
  local code=0
  [ "$notice" = notice ] && code=1604
  check_exit_code "uninstaller: exit code $code" "$qlx_uninstaller_pid" "$code"
}

# After the last version's removal the uninstaller's batch deletes the uninstaller, its
# configuration and itself: waits for that (at most 10 s), prints what is left of the
# three, then ends the prefix's programs, since a batch that cannot delete a file loops.
qlx_walk_self_removal() {
  local folder
  folder=$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")
  qlx_wait_for 10 _qlx_walk_removed "$folder"
  ls "$folder" | grep -E '^(QLX4\.0Uninstall\.(exe|ini)|DelMe\.bat)$'
  qlx_wine_stop
}

_qlx_walk_removed() { [ ! -e "$1/QLX4.0Uninstall.exe" ] && [ ! -e "$1/QLX4.0Uninstall.ini" ] && [ ! -e "$1/DelMe.bat" ]; }

# The programs' logs in the users' temporary folders, oldest first.
qlx_walk_logs() { find "$WINEPREFIX/drive_c/users" -name 'QLX4.0-*.log' 2>/dev/null | sort; }

qlx_walk_contact_sheet() {
  local out=$1 font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf pages shot
  [ -f "$font" ] || font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
  pages=$(mktemp -d "${QLX_WINE_DIR:-/tmp}/pages.XXXXXX")
  for shot in "$QLX_WALK_SHOTS"/*.png; do  # the windows only: the desktop around them is black
    convert "$shot" -trim +repage "$pages/$(basename "$shot")" 2>/dev/null
  done
  montage -font "$font" -label '%t' -pointsize 14 "$pages"/*.png -tile 4x -geometry 512x384+6+6 \
    -background '#d8d8d8' "$out" 2>/dev/null
  rm -rf "$pages"
}

# Kept by design after the removal: the file type, the registered control (outside the
# snapshot) and the control file in the system folders.
QLX_KEPT_BY_DESIGN=$'^\\+reg\tHKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\(Wow6432Node\\\\)?Classes\\\\(Wow6432Node\\\\)?(\\.qlx|QLX\\.Drawing)(\\\\|\t|$)|^\\+file\tC:\\\\windows\\\\(system32|syswow64)\txpbutton\\.ocx\t'

qlx_walk_kept_by_design() {
  local before=$1 after=$2 also=${3:-}
  qlx_machine_state_diff "$before" "$after" | grep -E '^[-+](reg|file)' | grep -vE -- "$QLX_KEPT_BY_DESIGN" |
    { if [ -n "$also" ]; then grep -vE -- "$also"; else cat; fi; }
}
