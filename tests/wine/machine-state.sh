# Sourced after harness.sh (and simulate-autocad.sh): everything the sample product may
# touch on the machine, as stable sorted text, so that a snapshot taken before an
# installation can be compared with one taken after the removal.
#
#   qlx_machine_state FILE          writes the snapshot to FILE
#   qlx_machine_state_diff A B      shows the differences; status 1 when there are any
#
# Registry (both views: in Wine the 32-bit view is the 64-bit view's Wow6432Node keys):
# AutoCAD's trees, the series key with the product key, the uninstall entry and the file
# types, machine-wide and of every user, and every user's AutoCAD data. Files: the
# series folder under both Program Files folders, the series' Start menu folder, the
# product's entries in both system folders and the simulated AutoCAD folders.
# QLX_STATE_SERIES, QLX_STATE_PRODUCT, QLX_STATE_FILE_TYPES and QLX_STATE_SYSTEM_FILES
# name them; the defaults are the sample product's. Costs one Wine program start.

: "${QLX_STATE_SERIES:=青龙系列}"
: "${QLX_STATE_PRODUCT:=QLX}"
: "${QLX_STATE_FILE_TYPES:=.qlx QLX.Drawing}"
: "${QLX_STATE_SYSTEM_FILES:=QLX* xpbutton.ocx DelMe.bat}"
QLX_STATE_REG_TEXT="$(dirname "${BASH_SOURCE[0]}")/reg_export_text.py"

# The machine-wide keys, each in both views.
_qlx_state_machine_keys() {
  local software type
  for software in 'HKEY_LOCAL_MACHINE\SOFTWARE' 'HKEY_LOCAL_MACHINE\SOFTWARE\Wow6432Node'; do
    echo "$software\\Autodesk"
    echo "$software\\$QLX_STATE_SERIES"
    echo "$software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$QLX_STATE_PRODUCT"
    for type in $QLX_STATE_FILE_TYPES; do
      echo "$software\\Classes\\$type"
    done
  done
  for type in $QLX_STATE_FILE_TYPES; do
    echo "HKEY_LOCAL_MACHINE\\SOFTWARE\\Classes\\Wow6432Node\\$type"
  done
}

# The keys kept from the exports; "*" stands for any one user.
_qlx_state_patterns() {
  local type
  _qlx_state_machine_keys
  echo 'HKEY_USERS\*\Software\Autodesk'
  for type in $QLX_STATE_FILE_TYPES; do
    echo "HKEY_USERS\\*\\Software\\Classes\\$type"
  done
}

# One batch file exports every key (a missing one just fails), so the whole registry
# part costs one Wine program start; exporting all of HKLM\SOFTWARE instead takes ~10 s.
_qlx_state_registry() {
  local work=$1 key n=0
  local -a patterns
  while read -r key; do
    n=$((n + 1))
    printf 'reg export "%s" "%s" /y >nul 2>nul\r\n' "$key" "$(qlx_z_path "$work/$n.reg")"
  done < <(_qlx_state_machine_keys; echo HKEY_USERS) >"$work/export.utf8"
  iconv -f UTF-8 -t CP936 "$work/export.utf8" >"$work/export.bat"
  wine cmd /c "$(qlx_z_path "$work/export.bat")" >/dev/null 2>&1
  [ -s "$work/$n.reg" ] || return 1  # HKEY_USERS always exists
  mapfile -t patterns < <(_qlx_state_patterns | python3 -c '
import re, sys
for line in sys.stdin.read().splitlines():
    print(re.escape(line).replace(re.escape("*"), "[^\\\\]+"))')
  python3 "$QLX_STATE_REG_TEXT" "$work"/*.reg -- "${patterns[@]}" | sed 's/^/reg\t/'
}

# Every file and folder below a Windows folder: "file<TAB>folder<TAB>relative path<TAB>size".
_qlx_state_tree() {
  local folder=$1 host
  host=$(qlx_prefix_path "$folder")
  [ -e "$host" ] || return 0
  (cd "$host" && find . -mindepth 0 -printf '%y\t%P\t%s\n') |
    awk -F'\t' -v f="$folder" '{ print "file\t" f "\t" $2 "\t" ($1 == "d" ? "dir" : $3) }'
}

_qlx_state_system_files() {
  local folder pattern host file
  for folder in 'C:\windows\system32' 'C:\windows\syswow64'; do
    host=$(qlx_prefix_path "$folder")
    for pattern in $QLX_STATE_SYSTEM_FILES; do
      for file in "$host"/$pattern; do
        [ -e "$file" ] && printf 'file\t%s\t%s\t%s\n' "$folder" "${file##*/}" "$(stat -c %s "$file")"
      done
    done
  done
}

_qlx_state_files() {
  local folder
  _qlx_state_tree "C:\\Program Files\\$QLX_STATE_SERIES"
  _qlx_state_tree "C:\\Program Files (x86)\\$QLX_STATE_SERIES"
  _qlx_state_tree "C:\\ProgramData\\Microsoft\\Windows\\Start Menu\\Programs\\$QLX_STATE_SERIES"
  _qlx_state_system_files
  for folder in "${QLX_SIMULATED_FOLDERS[@]}"; do
    _qlx_state_tree "$folder"
  done
}

qlx_machine_state() {
  local out=$1 work rc=0
  work=$(mktemp -d "${QLX_WINE_DIR:-/tmp}/state.XXXXXX")
  {
    _qlx_state_registry "$work" || rc=1
    _qlx_state_files
  } | LC_ALL=C sort -u >"$out"
  rm -rf "$work"
  [ $rc = 0 ] || echo "qlx_machine_state: reg export failed" >&2
  return $rc
}

qlx_machine_state_diff() {
  diff -u --label before "$1" --label after "$2"
}
