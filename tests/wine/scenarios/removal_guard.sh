#!/usr/bin/env bash
# The uninstaller given guarded places in every spelling Wine reads as them: each
# version's "产品路径" names one protected place (Windows, its system folders, both
# program and both common files folders, ProgramData, the shared Start menu and its
# Programs, the profiles folder, Public, the user's own profile and another user's, the
# Fonts folder, a profile kept outside the profiles folder under a Cyrillic name) with
# a trailing dot, a trailing blank, its 8.3 names as "dir /x" shows them, a "\\?\" or
# "\\.\" prefix, forward slashes, mixed case (of the Cyrillic letters too), a ".." level,
# as an administrative share or through a link to the profiles folder; and as a stream,
# in lower case, and through a share of this computer by loopback address.
# Every version is removed in one run: each place stays whole, each refusal is in the
# log with the place as Windows reaches it, and the product's own folder goes.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/removal_guard"
rm -rf "$QLX_WALK_SHOTS"

start_menu='C:\ProgramData\Microsoft\Windows\Start Menu'
guarded=('C:\windows' 'C:\windows\system32' 'C:\windows\syswow64' 'C:\Program Files' 'C:\Program Files (x86)'
  'C:\Program Files\Common Files' 'C:\Program Files (x86)\Common Files' 'C:\ProgramData' "$start_menu"
  "$start_menu\\Programs" 'C:\users' 'C:\users\Public' 'C:\users\root' 'C:\users\张工' 'C:\windows\Fonts'
  'C:\Документы')
installed='C:\QLXTest\青龙系列\QLX4.0'
uninstaller='C:\Setup\QLX4.0Uninstall.exe'

# ---- the machine: another user's profile with a file, the product's folder
qlx_installer_setup
mkdir -p "$(qlx_prefix_path 'C:\users\张工\Documents')" "$(qlx_prefix_path "$installed\\QLX Shared")"
echo drawing >"$(qlx_prefix_path 'C:\users\张工\Documents\图纸.dwg')"
echo module >"$(qlx_prefix_path "$installed\\qlx.lsp")"
# A font of the machine, and a profile Windows lists outside the profiles folder.
echo font >"$(qlx_prefix_path 'C:\windows\Fonts\qlxcanary.ttf')"
mkdir -p "$(qlx_prefix_path 'C:\Документы')"
echo letter >"$(qlx_prefix_path 'C:\Документы\письмо.txt')"
# "C:\Documents and Settings" as Windows has it, a link to the profiles folder: Wine
# reads a unix symbolic link in the prefix as one.
ln -s users "$(qlx_prefix_path 'C:\Documents and Settings')"

# The 8.3 name of each level of a C: path that has one, from "dir /x" of its folder.
declare -A short_names
short_spelling() {
  local path=$1 spelled='C:' folder='C:' level name
  IFS='\' read -ra levels <<<"${path#C:\\}"
  for level in "${levels[@]}"; do
    if [ -z "${short_names["$folder"]+set}" ]; then
      short_names["$folder"]=$(wine cmd /c dir /x "$folder\\" 2>/dev/null | tr -d '\r' |
        sed -nE 's/^.*<DIR> +([^ ]+~[^ ]+) +(.+)$/\2\t\1/p')
    fi
    name=$(awk -F'\t' -v long="$level" 'tolower($1) == tolower(long) { print $2 }' <<<"${short_names["$folder"]}")
    spelled+="\\${name:-$level}"
    folder+="\\$level"
  done
  echo "$spelled"
}

mixed_case() {
  python3 -c 'import sys; print("".join(c.upper() if i % 2 else c.lower() for i, c in enumerate(sys.argv[1])))' "$1"
}

# One line per spelling: SPELLING<TAB>PLACE. An INI value loses its trailing blanks
# unless quoted, and the quotes are taken off when it is read.
spellings=$(for place in "${guarded[@]}"; do
  short=$(short_spelling "$place")
  [ "$short" != "$place" ] && printf '%s\t%s\n' "$short" "$place"
  printf '%s\t%s\n' "$place." "$place" "\"$place \"" "$place" "\\\\?\\$place" "$place" "\\\\.\\$place" "$place" \
    "${place//\\//}" "$place" "$(mixed_case "$place")" "$place" "$place\\QLX\\.." "$place" \
    "\\\\localhost\\C\$\\${place#C:\\}" "$place"
done)
spellings+=$'\n'$(printf '%s\t%s\n' 'C:\Documents and Settings\张工' 'C:\users\张工' \
  'C:\Documents and Settings\Public.' 'C:\users\Public' 'C:\документы' 'C:\Документы' \
  'C:\windows\fonts::$INDEX_ALLOCATION' 'C:\windows\Fonts' 'C:\windows:$I30:$INDEX_ALLOCATION' 'C:\windows' \
  '\\127.0.0.1\C$\windows\Fonts' 'C:\windows\Fonts' '\\127.0.0.1\users\Public' 'C:\users\Public' \
  '\\0--1.ipv6-literal.net\users\Public' 'C:\users\Public')
check "8.3 names were read for the program folders" 'PROG~' "$spellings"
echo "$spellings" | cut -f1 | sed 's/^/   /'

# ---- the uninstall configuration: one version per spelling, each marked installed
{
  sed -n '/^\[基本信息\]/,/^$/p' "$QLX_SOURCE_DIR/samples/product/Uninstall.ini.utf8"
  number=0
  while IFS=$'\t' read -r spelling _; do
    printf '[%d]\n适用平台=G%03d\n平台系统=Win64\n平台语言=简体中文版\n产品路径=%s\n注册项值=R0\n\n' \
      "$number" "$number" "$spelling"
    number=$((number + 1))
  done <<<"$spellings"
} | iconv -f UTF-8 -t CP936 >"$(qlx_prefix_path 'C:\Setup\QLX4.0Uninstall.ini')"
cp "$QLX_SETUP_DIR/Uninstall.exe" "$(qlx_prefix_path "$uninstaller")"
{
  printf 'Windows Registry Editor Version 5.00\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\青龙系列\\QLX]\r\n'
  printf '"InstallPath"="%s"\r\n' "${installed//\\/\\\\}"
  printf '\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\S-1-5-21-0-0-0-1003]\r\n'
  printf '"ProfileImagePath"="C:\\\\Документы"\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Wow6432Node\\青龙系列\\QLX]\r\n'
  for ((i = 0; i < $(wc -l <<<"$spellings"); i++)); do printf '"[Win64]G%03d简体中文版"="Y"\r\n' "$i"; done
} | iconv -f UTF-8 -t UTF-16 >"$QLX_WINE_DIR/product.reg"
wine reg import "$(qlx_z_path "$QLX_WINE_DIR/product.reg")" >/dev/null 2>&1

# What each place holds, file by file, without the temporary folders the run writes to.
contents() {
  local place
  for place in "${guarded[@]}"; do
    find "$(qlx_prefix_path "$place")" -printf '%p\t%s\n' 2>/dev/null
  done | grep -viE '/temp(/|$)' | sort -u
}
contents >"$QLX_WINE_DIR/before"

# ---- every version removed in one run; the notice names what was not removed
wine "$uninstaller" >/dev/null 2>&1 &
uninstaller_pid=$!
_qlx_walk_reach Form7 "the version page" || { qlx_checks_summary removal_guard; exit 1; }
_qlx_walk_tick_versions Form7 '.' >/dev/null
check "every version is listed as installed and ticked" "^$(wc -l <<<"$spellings")$" "${#qlx_walk_versions[@]}"
_qlx_walk_shot versions
ud chord -w Form7 N >/dev/null
check "the notice names the places kept" '^message .*title=提示 .*C:\\windows\.' "$(ud answer ok -t 180000)"
_qlx_walk_reach Form8 "the removal ends on the finish page" 60000 || { qlx_checks_summary removal_guard; exit 1; }
_qlx_walk_shot finish
ud chord -w Form8 F >/dev/null
check_exit_code "done with the places kept (1604)" "$uninstaller_pid" 1604
qlx_wine_stop

# ---- each place whole, each refusal logged with the place as Windows reaches it
check "no file of a guarded place was lost" '^$' "$(comm -23 "$QLX_WINE_DIR/before" <(contents))"
check "Documents of the other user's profile" 'drawing' "$(cat "$(qlx_prefix_path 'C:\users\张工\Documents\图纸.dwg')")"
log=$(qlx_walk_logs | tail -1)
[ -n "$log" ] && cp "$log" "$QLX_ARTIFACTS/removal_guard.log"
echo "$spellings" >"$QLX_WINE_DIR/spellings"
refusals=$(python3 - "$log" "$QLX_WINE_DIR/spellings" <<'PY'
import sys
log = open(sys.argv[1], encoding="utf-8-sig").read()
for line in open(sys.argv[2], encoding="utf-8").read().splitlines():
    spelling, place = line.split("\t")
    spelling = spelling.strip('"')
    found = [l for l in log.splitlines() if ("  remove " + spelling + "  =>  ") in l]
    result = found[0].split("  =>  ", 1)[1] if found else "(no line)"
    canonical = result[3:].split(": ", 1)[0] if result.startswith("as ") else spelling
    # A share of this computer is judged as named; so is a stream, which Windows reads
    # as the place itself and Wine keeps as text.
    share = spelling.startswith("\\\\") and spelling[2:3] not in "?."
    plain = spelling[4:] if spelling[:4] in ("\\\\?\\", "\\\\.\\") else spelling
    stream = ":" in plain[2:]
    expected = spelling if share or stream else place
    ok = ": skipped: " in ": " + result and canonical.lower().rstrip("\\") == expected.lower()
    print(("refused " if ok else "WRONG   ") + spelling + "  =>  " + result)
PY
)
check_not "each spelling refused, logged as the place Windows reaches" '^WRONG' "$refusals"
check "the other user's profile refused as a folder of the profiles folder" \
  '^refused C:\\users\\张工\.  =>  as C:\\users\\张工: skipped: the path is a folder directly in the protected folder C:\\users$' \
  "$refusals"
check "the lower-case Cyrillic spelling refused as the profile it names" \
  '^refused C:\\документы  =>  skipped: the path is the protected folder C:\\Документы$' "$refusals"
check "the folder named as its index stream refused" \
  '^refused C:\\windows\\fonts::\$INDEX_ALLOCATION  =>  skipped: the path names a stream' "$refusals"
check "a share of this computer by loopback address refused" \
  '^refused \\\\127\.0\.0\.1\\users\\Public  =>  skipped: the path reaches this computer' "$refusals"
check "the machine's fonts are whole" 'font' "$(cat "$(qlx_prefix_path 'C:\windows\Fonts\qlxcanary.ttf')")"
check "the product's folder went" '  remove C:\\QLXTest\\青龙系列\\QLX4\.0  =>  done' "$(cat "$log" 2>/dev/null)"
check "and nothing of it is left" '^gone$' "$([ -e "$(qlx_prefix_path "$installed")" ] && echo there || echo gone)"
qlx_walk_contact_sheet "$QLX_ARTIFACTS/removal_guard_pages.png"

qlx_checks_summary removal_guard
