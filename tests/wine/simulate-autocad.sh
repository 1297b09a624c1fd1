# Sourced after harness.sh: makes the Wine prefix look like a machine with AutoCAD
# versions installed, the way AutoCAD itself registers them.
#
#   qlx_simulate_autocad VERSION...
#   qlx_simulate_sample_machine          the machine the sample product is tested on
#   qlx_simulate_menu_group_loaded NAME  AutoCAD has loaded menu group NAME in every
#                                        simulated profile (appended to its Menus list)
#
#   VERSION = VIEW|RELEASE|FOLDER[|OPTION]...
#     VIEW     32 or 64: the registry view AutoCAD registered itself in; a 32-bit
#              AutoCAD on 64-bit Windows lands under SOFTWARE\WOW6432Node
#     RELEASE  the key below SOFTWARE\Autodesk\AutoCAD, e.g. R24.3\ACAD-7101:804
#     FOLDER   "AcadLocation" exactly as stored (a trailing backslash is kept); on C:
#     OPTION   moved          registered, but the folder is gone
#              profile=NAME   a profile (repeatable); without any, one
#                             "<<Unnamed Profile>>" ("<<未命名配置>>" in Chinese installs)
#              user=SUBKEY    the HKEY_USERS subkey that gets the profiles (repeatable);
#                             "current" is the current user, the only one by default
#              expand=PROFILE that profile's support path is REG_EXPAND_SZ and ends in
#                             an entry with an environment variable
#              trusted=TEXT   the profiles' trusted paths (empty by default)
#              menus=A,B      the profiles' menu groups, values Group1, Group2, ...
#                             (default ACAD)
#              app=NAME       a start-up application of AutoCAD's own, in both the
#                             Applications and the 2000i AutodeskApps layout (repeatable)
#
# Each profile gets General\ACAD (the support path list, holding FOLDER\support;),
# Variables\TRUSTEDPATHS and Menus. All keys of one view go in with one "reg import", so
# a whole machine costs two Wine program starts. The folders and profile keys made are
# remembered in QLX_SIMULATED_FOLDERS and QLX_SIMULATED_MENUS for machine-state.sh and
# qlx_simulate_menu_group_loaded.
#
# Users: Wine keeps only ".DEFAULT" and the current user (S-1-5-21-0-0-0-1000) under
# HKEY_USERS. Keys written under any other SID are gone as soon as the wineserver exits,
# which it does on its own about 3 s after the last Wine program ends (measured with Wine
# 8.0: an added S-1-5-21-0-0-0-1001 had vanished after 6 s idle, ".DEFAULT" had not and
# is saved in userdef.reg). A second SID would need a persistent wineserver ("wineserver
# -p") for the whole test, and nothing may then wait for it to exit. The sample machine
# therefore takes ".DEFAULT" as its second user: Windows lists it under HKEY_USERS too,
# so the programs visit it like any other loaded user. A logged-on user of a SID of its
# own is the every_user scenario's, which keeps its wineserver up; the user who is not
# logged on is a hive file (qlx_simulate_offline_users), which lasts.

QLX_CURRENT_USER_SID=S-1-5-21-0-0-0-1000
QLX_SIMULATED_FOLDERS=()
QLX_SIMULATED_MENUS=()

# Text as a .reg file string: backslashes and quotes escaped.
_qlx_reg_string() {
  local text=${1//\\/\\\\}
  echo "\"${text//\"/\\\"}\""
}

# Text as a .reg file REG_EXPAND_SZ: hex(2) of its UTF-16LE form with the final NUL.
_qlx_reg_expand_string() {
  local bytes
  bytes=$( { printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE; printf '\0\0'; } | od -An -v -tx1 | tr -s ' \n' ',,')
  bytes=${bytes#,}
  echo "hex(2):${bytes%,}"
}

_qlx_users_root() {
  case $1 in
    current) echo 'HKEY_CURRENT_USER' ;;
    *) echo "HKEY_USERS\\$1" ;;
  esac
}

# One profile's General, Variables and Menus keys.
_qlx_simulate_profile() {
  local key=$1 support=$2 expand=$3 trusted=$4 menus=$5
  local support_value group n=0
  if [ "$expand" = 1 ]; then
    support_value=$(_qlx_reg_expand_string "$support%APPDATA%\\Autodesk\\Support;")
  else
    support_value=$(_qlx_reg_string "$support")
  fi
  printf '[%s\\General]\r\n"ACAD"=%s\r\n\r\n' "$key" "$support_value"
  printf '[%s\\Variables]\r\n"TRUSTEDPATHS"=%s\r\n\r\n' "$key" "$(_qlx_reg_string "$trusted")"
  printf '[%s\\Menus]\r\n' "$key"
  local -a groups
  IFS=',' read -r -a groups <<<"$menus"
  for group in "${groups[@]}"; do
    n=$((n + 1))
    printf '"Group%d"=%s\r\n' "$n" "$(_qlx_reg_string "$group")"
  done
  printf '\r\n'
}

# Start-up applications of AutoCAD's own below the release key.
_qlx_simulate_app() {
  local release_key=$1 app=$2 folder=$3
  printf '[%s\\Applications\\%s]\r\n"LOADCTRLS"=dword:0000000e\r\n"LOADER"=%s\r\n\r\n' \
    "$release_key" "$app" "$(_qlx_reg_string "$folder\\$app.arx")"
  printf '[%s\\AutodeskApps\\%s\\Loader]\r\n"MODULE"=%s\r\n\r\n' \
    "$release_key" "$app" "$(_qlx_reg_string "$folder\\$app.arx")"
}

_qlx_simulate_one() {
  local version=$1 out32=$2 out64=$3
  local view release folder rest option moved=0 out expand_profile="" trusted="" menus=ACAD
  local -a options=() profiles=() users=() apps=()
  IFS='|' read -r view release folder rest <<<"$version"
  IFS='|' read -r -a options <<<"${rest:-}"
  for option in "${options[@]}"; do
    case $option in
      moved) moved=1 ;;
      profile=*) profiles+=("${option#profile=}") ;;
      user=*) users+=("${option#user=}") ;;
      expand=*) expand_profile=${option#expand=} ;;
      trusted=*) trusted=${option#trusted=} ;;
      menus=*) menus=${option#menus=} ;;
      app=*) apps+=("${option#app=}") ;;
      "") ;;
      *) echo "qlx_simulate_autocad: unknown option '$option'" >&2; return 1 ;;
    esac
  done
  case $view in
    32) out=$out32 ;;
    64) out=$out64 ;;
    *) echo "qlx_simulate_autocad: view must be 32 or 64, not '$view'" >&2; return 1 ;;
  esac
  [ ${#profiles[@]} -gt 0 ] || profiles=("<<Unnamed Profile>>")
  [ ${#users[@]} -gt 0 ] || users=(current)

  local bare=${folder%\\} release_key="HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\$release"
  local user profile app groups
  IFS=',' read -r -a groups <<<"$menus"
  {
    printf '[%s]\r\n"AcadLocation"=%s\r\n\r\n' "$release_key" "$(_qlx_reg_string "$folder")"
    for app in "${apps[@]}"; do
      _qlx_simulate_app "$release_key" "$app" "$bare"
    done
    for user in "${users[@]}"; do
      for profile in "${profiles[@]}"; do
        local key
        key="$(_qlx_users_root "$user")\\Software\\Autodesk\\AutoCAD\\$release\\Profiles\\$profile"
        _qlx_simulate_profile "$key" "$bare\\support;" "$([ "$profile" = "$expand_profile" ] && echo 1 || echo 0)" \
          "$trusted" "$menus"
        QLX_SIMULATED_MENUS+=("$view|$key\\Menus|$((${#groups[@]} + 1))")
      done
    done
  } >>"$out"
  if [ "$moved" = 0 ]; then
    mkdir -p "$(qlx_prefix_path "$bare")/support"
    : >"$(qlx_prefix_path "$bare")/acad.exe"
    QLX_SIMULATED_FOLDERS+=("$bare")
  fi
}

# Imports a UTF-8 .reg body as the UTF-16 file regedit expects, into one view.
_qlx_reg_import() {
  local body=$1 view=$2 file
  [ -s "$body" ] || return 0
  file="$body.reg"
  {
    printf '\xff\xfe'
    { printf 'Windows Registry Editor Version 5.00\r\n\r\n'; cat "$body"; } | iconv -f UTF-8 -t UTF-16LE
  } >"$file"
  wine reg import "$(qlx_z_path "$file")" "/reg:$view" >/dev/null 2>&1 || {
    echo "qlx_simulate_autocad: reg import into the $view-bit view failed" >&2
    return 1
  }
}

qlx_simulate_autocad() {
  local work version rc=0
  work=$(mktemp -d "${QLX_WINE_DIR:-/tmp}/acad.XXXXXX")
  : >"$work/view32" && : >"$work/view64"
  for version in "$@"; do
    _qlx_simulate_one "$version" "$work/view32" "$work/view64" || rc=1
  done
  [ $rc = 0 ] && _qlx_reg_import "$work/view32" 32 && _qlx_reg_import "$work/view64" 64 || rc=1
  rm -rf "$work"
  return $rc
}

# The sample product's machine as samples/product/sample-machine.txt describes it: its
# AutoCAD versions (view, release key, folder), their profiles (".DEFAULT" and the
# current user, an English and a Chinese profile each), AutoCAD's own trusted paths and
# the user who is not logged on (qlx_simulate_offline_users).
# What the file leaves to AutoCAD is alike in every version: the Chinese profile's
# support path is REG_EXPAND_SZ, the menu groups are ACAD and EXPRESS, and AcadVBA is a
# start-up application of AutoCAD's own; an installation and removal of the product
# must leave all of it as it is. Every folder list ends in ";", the form the removal
# writes back, so that a round trip can be exact.
QLX_SAMPLE_MACHINE_FILE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/samples/product/sample-machine.txt"

qlx_simulate_sample_machine() {
  local common='expand=<<未命名配置>>|menus=ACAD,EXPRESS|app=AcadVBA'
  local -a versions=()
  local word view release folder
  while read -r word view release folder; do
    [ "$word" = acad ] || continue
    versions+=("$view|$release|$folder$(_qlx_sample_options "$release")|$common")
  done <"$QLX_SAMPLE_MACHINE_FILE"
  qlx_simulate_autocad "${versions[@]}" && qlx_simulate_offline_users
}

# "|user=...|profile=...|trusted=..." for RELEASE from the sample machine file, users
# and profiles in the file's order; the current user's SID is "current".
_qlx_sample_options() {
  local release=$1 word first second rest option options=''
  local -A seen=()
  while read -r word first second rest; do
    case $word in
      profile)
        [ "$second" = "$release" ] || continue
        [ "$first" = "$QLX_CURRENT_USER_SID" ] && first=current
        for option in "user=$first" "profile=$rest"; do
          [ -n "${seen[$option]:-}" ] || { seen[$option]=1; options+="|$option"; }
        done ;;
      trusted)
        [ "$first" = "$release" ] && options+="|trusted=$second${rest:+ $rest}" ;;
    esac
  done <"$QLX_SAMPLE_MACHINE_FILE"
  echo "$options"
}

# AutoCAD appends a menu group the user loads to the profile's Menus list.
qlx_simulate_menu_group_loaded() {
  local group=$1 work entry view key next rc=0
  work=$(mktemp -d "${QLX_WINE_DIR:-/tmp}/menus.XXXXXX")
  : >"$work/view32" && : >"$work/view64"
  local -a loaded=()
  for entry in "${QLX_SIMULATED_MENUS[@]}"; do
    IFS='|' read -r view key next <<<"$entry"
    printf '[%s]\r\n"Group%d"=%s\r\n\r\n' "$key" "$next" "$(_qlx_reg_string "$group")" >>"$work/view$view"
    loaded+=("$view|$key|$((next + 1))")
  done
  QLX_SIMULATED_MENUS=("${loaded[@]}")
  _qlx_reg_import "$work/view32" 32 && _qlx_reg_import "$work/view64" 64 || rc=1
  rm -rf "$work"
  return $rc
}

# The users of the sample machine who are not logged on ("offline SID FOLDER"): each a
# ProfileList entry and FOLDER\NTUSER.DAT, a hive file in Wine's own text format (the
# only one Wine loads) holding one "<<Unnamed Profile>>" of every AutoCAD version of the
# file, with AutoCAD's support path, empty trusted paths and the ACAD menu group. Wine
# keeps no change made in a mounted hive, so the file stays as written here whatever
# the programs do in it.
qlx_simulate_offline_users() {
  local word sid folder rest body hive rc=0
  body=$(mktemp "${QLX_WINE_DIR:-/tmp}/offline.XXXXXX")
  while read -r word sid folder rest; do
    [ "$word" = offline ] || continue
    printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList\\%s]\r\n' "$sid" >>"$body"
    printf '"ProfileImagePath"=%s\r\n\r\n' "$(_qlx_reg_string "$folder")" >>"$body"
    hive="$(qlx_prefix_path "$folder")/NTUSER.DAT"
    mkdir -p "$(dirname "$hive")"
    _qlx_offline_hive "$sid" >"$hive"
  done <"$QLX_SAMPLE_MACHINE_FILE"
  _qlx_reg_import "$body" 64 || rc=1
  rm -f "$body" "$body.reg"
  return $rc
}

# Wine's hive text: key names relative to the hive, "\\" between their levels.
_qlx_offline_hive() {
  local sid=$1 word view release folder key
  printf 'WINE REGISTRY Version 2\n;; All keys relative to REGISTRY\\\\User\\\\%s\n\n#arch=win64\n\n' "$sid"
  while read -r word view release folder; do
    [ "$word" = acad ] || continue
    key="Software\\\\Autodesk\\\\AutoCAD\\\\${release//\\/\\\\}\\\\Profiles\\\\<<Unnamed Profile>>"
    folder=${folder%\\}
    printf '[%s\\\\General]\n"ACAD"=%s\n\n' "$key" "$(_qlx_reg_string "$folder\\support;")"
    printf '[%s\\\\Variables]\n"TRUSTEDPATHS"=""\n\n' "$key"
    printf '[%s\\\\Menus]\n"Group1"="ACAD"\n\n' "$key"
  done <"$QLX_SAMPLE_MACHINE_FILE"
}
