# Sourced after harness.sh: makes the Wine prefix look like a machine with AutoCAD
# versions installed, the way AutoCAD itself registers them.
#
#   qlx_simulate_autocad VERSION...
#
#   VERSION = VIEW|RELEASE|FOLDER[|OPTION]...
#     VIEW     32 or 64: the registry view AutoCAD registered itself in; a 32-bit
#              AutoCAD on 64-bit Windows lands under SOFTWARE\WOW6432Node
#     RELEASE  the key below SOFTWARE\Autodesk\AutoCAD, e.g. R24.3\ACAD-7101:804
#     FOLDER   "AcadLocation" exactly as stored (a trailing backslash is kept); on C:
#     OPTION   moved         registered, but the folder is gone
#              profile=NAME  a profile of the current user (repeatable); without any,
#                            one "<<Unnamed Profile>>" ("<<未命名配置>>" in Chinese installs)
#
# Each profile gets General\ACAD (the support path list, holding FOLDER\support;) and
# Variables\TRUSTEDPATHS (empty). The current user is HKEY_USERS\<SID> as HKCU.
# All keys of one view go in with one "reg import", so a whole machine costs two Wine
# program starts.

# Windows path on C: -> host path in the prefix.
qlx_prefix_path() {
  local path=${1#[Cc]:}
  echo "$WINEPREFIX/drive_c${path//\\//}"
}

# Host path -> the same file as Wine's Z: drive names it.
qlx_z_path() {
  local path=$1
  echo "Z:${path//\//\\}"
}

# Text as a .reg file string: backslashes and quotes escaped.
_qlx_reg_string() {
  local text=${1//\\/\\\\}
  echo "\"${text//\"/\\\"}\""
}

_qlx_simulate_one() {
  local version=$1 out32=$2 out64=$3
  local view release folder rest option moved=0 out
  local -a options=() profiles=()
  IFS='|' read -r view release folder rest <<<"$version"
  IFS='|' read -r -a options <<<"${rest:-}"
  for option in "${options[@]}"; do
    case $option in
      moved) moved=1 ;;
      profile=*) profiles+=("${option#profile=}") ;;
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

  local support=${folder%\\}\\support
  {
    printf '[HKEY_LOCAL_MACHINE\\SOFTWARE\\Autodesk\\AutoCAD\\%s]\r\n' "$release"
    printf '"AcadLocation"=%s\r\n\r\n' "$(_qlx_reg_string "$folder")"
    local profile
    for profile in "${profiles[@]}"; do
      local key="HKEY_CURRENT_USER\\Software\\Autodesk\\AutoCAD\\$release\\Profiles\\$profile"
      printf '[%s\\General]\r\n"ACAD"=%s\r\n\r\n' "$key" "$(_qlx_reg_string "$support;")"
      printf '[%s\\Variables]\r\n"TRUSTEDPATHS"=""\r\n\r\n' "$key"
    done
  } >>"$out"
  if [ "$moved" = 0 ]; then
    mkdir -p "$(qlx_prefix_path "${folder%\\}")/support"
    : >"$(qlx_prefix_path "${folder%\\}")/acad.exe"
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
