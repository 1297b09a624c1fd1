#!/usr/bin/env bash
# The sample product's installation and removal on a simulated machine with four AutoCAD
# versions (Wine prefix, two users, two profiles each).
#
#   ./demo.sh                 install dependencies, build, walk both programs headless
#   ./demo.sh --show          the same in a window on $DISPLAY, clicked through by you
#                             (the default when DISPLAY is set)
#   ./demo.sh --headless      walk headless even when DISPLAY is set
#   --no-deps, --no-build     skip those steps (the CTest run uses both)
#
# Headless, Xvfb is started and both programs are walked through every page with the
# keyboard chords a user presses: the installer with every version it can install, then
# the installed uninstaller twice (AutoCAD 2010 first, then the rest). Then a deployment
# tool's run: QlxInstaller.exe /VERYSILENT and the uninstall entry's QuietUninstallString,
# without any window. Last, the vendor's way to ship it: qlxpack packs the setup folder
# into one package signed with a test certificate, which installs as the folder did. Every page's
# screenshot and one contact sheet of them all land in artifacts/demo/ (or $QLX_ARTIFACTS),
# with both programs' logs. The exit status is 1 when any step failed.
set -uo pipefail
source "$(dirname "$0")/tests/wine/fixed-addresses.sh"
cd "$(dirname "$0")"
root=$PWD

deps=1 build=1 show=0
[ -n "${DISPLAY:-}" ] && show=1
for option in "$@"; do
  case $option in
    --show) show=1 ;;
    --headless) show=0 ;;
    --no-deps) deps=0 ;;
    --no-build) build=0 ;;
    *) echo "usage: $0 [--show|--headless] [--no-deps] [--no-build]" >&2; exit 2 ;;
  esac
done
if [ $show = 1 ] && [ -z "${DISPLAY:-}" ]; then
  echo "--show needs a display (DISPLAY is not set)" >&2
  exit 2
fi

if [ $deps = 1 ] && [ "$(id -u)" = 0 ]; then
  scripts/install-deps.sh || { echo "dependency installation failed"; exit 1; }
fi
if [ $build = 1 ]; then
  echo "== building the Windows programs (win64 preset)"
  { cmake --preset win64 && cmake --build --preset win64; } >/dev/null || { echo "build failed"; exit 1; }
  echo "== building qlxpack (host preset)"
  { cmake --preset host && cmake --build --preset host --target qlxpack; } >/dev/null || { echo "build failed"; exit 1; }
fi

export QLX_BUILD_DIR="${QLX_BUILD_DIR:-$root/build/win64}" QLX_SOURCE_DIR="$root"
export QLX_ARTIFACTS="${QLX_ARTIFACTS:-$root/artifacts/demo}"
export QLX_USE_DISPLAY=$show
rm -rf "$QLX_ARTIFACTS"
source tests/wine/harness.sh
source tests/wine/checks.sh
source tests/wine/simulate-autocad.sh
source tests/wine/machine-state.sh
QLX_WALK_SHOTS="$QLX_ARTIFACTS/pages"
qlx_wine_begin
source tests/wine/installer-scenario.sh
source tests/wine/walk-product.sh
source tests/wine/deploy.sh
state="$QLX_ARTIFACTS/state"
tab=$'\t'

step() { echo; echo "== $*"; }
abort() { echo "$*"; qlx_checks_summary demo; exit 1; }

# Snapshot lines as "  key  name = data (type)", the common key stem cut off.
shown() {
  sed -E "s/^[-+]//; s/^reg$tab([^$tab]*)$tab([^$tab]*)$tab([^$tab]*)$tab(.*)$/  \\1  \\2 = \\4 (\\3)/;
          s/^file$tab([^$tab]*)$tab([^$tab]*)$tab(.*)$/  \\1\\\\\\2 (\\3)/;
          s/HKEY_LOCAL_MACHINE\\\\SOFTWARE\\\\/HKLM\\\\/; s/HKEY_USERS\\\\/HKU\\\\/;
          s/\\\\Software\\\\Autodesk\\\\AutoCAD\\\\/\\\\…\\\\/; s/\\\\Autodesk\\\\AutoCAD\\\\/\\\\…AutoCAD\\\\/"
}
# How many profiles of RELEASE in snapshot FILE have the LIST (key, tab, value name) and,
# if given, hold TEXT in it.
profile_lists() { grep -F "\\$2\\" "$1" | grep -E "\\\\Profiles\\\\[^$tab]*\\\\$3$tab" | grep -cF -- "${4:-}"; }

# The removal below is judged only once the installation is seen to have done its work:
# after an installation of nothing, a removal of nothing leaves the machine as it was too.
# Headless, every version the machine has is installed; in a window, those the user ticked.
check_installation() {
  local version release platform language list count
  [ $show = 1 ] && check "some version is installed" '.' "${installed[*]}"
  for version in 'R18.0|AutoCAD2010|简体中文版' 'R22.0|AutoCAD2018|简体中文版' 'R15.0|AutoCAD200i|简体中文版' \
    'R24.0|AutoCAD2021|中文版(64位)'; do
    IFS='|' read -r release platform language <<<"$version"
    if [ $show = 1 ] && ! printf '%s\n' "${installed[@]}" | grep -qxF "$platform$language"; then continue; fi
    check_line "installed: $platform" "$platform$language" "$(printf '%s\n' "${installed[@]}")"
    for list in "General${tab}ACAD" "Variables${tab}TRUSTEDPATHS"; do
      count=$(profile_lists "$state.0" "$release" "$list")
      check "$platform: the machine has profiles with ${list#*$tab}" '^[1-9]' "$count"
      check "$platform: its folder added to ${list#*$tab} in all $count profiles" "^$count$" \
        "$(profile_lists "$state.1" "$release" "$list" "\\$platform;")"
    done
  done
}

# The lines of a snapshot change that match PATTERN, shown under a TITLE.
section() {
  local title=$1 pattern=$2 lines
  lines=$(grep -E -- "$pattern" <<<"$changes" | grep -vE "^[-+]reg$tab[^$tab]*$" | shown)
  [ -n "$lines" ] || return 0
  echo "-- $title"
  echo "$lines"
}

step "a machine with AutoCAD 2010 (32-bit), 2018 (64-bit), 2000i (32-bit) and 2021 (64-bit)"
qlx_installer_setup
qlx_simulate_sample_machine || abort "the simulated machine could not be prepared"
qlx_machine_state "$state.0" || abort "no snapshot"
echo "sample product in C:\\Setup:"; ls "$QLX_SETUP_DIR" | sed 's/^/   /'

if [ $show = 1 ]; then
  step "QlxInstaller.exe in a window on $DISPLAY: click through it; the demo goes on when it ends"
  qlx_start_installer
  wait "$qlx_installer_pid"
  qlx_machine_state "$state.1" || abort "no snapshot"
  step "the installed uninstaller ($QLX_INSTALLED_UNINSTALLER): click through it"
  qlx_start_uninstaller
  wait "$qlx_uninstaller_pid"
  cp "$state.1" "$state.2"
else
  step "QlxInstaller.exe, walked with the keyboard chords (headless, Xvfb $DISPLAY)"
  qlx_walk_installer || abort "the installer's walk stopped"
  qlx_machine_state "$state.1" || abort "no snapshot"
  step "the installed uninstaller: AutoCAD 2010 only"
  qlx_walk_uninstaller 'AutoCAD2010' || abort "the uninstaller's walk stopped"
  qlx_machine_state "$state.2" || abort "no snapshot"
  step "the installed uninstaller again: the rest"
  qlx_walk_uninstaller '.' || abort "the uninstaller's walk stopped"
fi
qlx_walk_self_removal >/dev/null
qlx_machine_state "$state.3" || abort "no snapshot"

step "what the installation wrote"
mapfile -t installed < <(grep -oE "\\]AutoCAD[^$tab]*${tab}REG_SZ${tab}Y$" "$state.1" | cut -d"$tab" -f1 | tr -d ']')
echo "versions installed: ${installed[*]:-none}"
check_installation
changes=$(qlx_machine_state_diff "$state.0" "$state.1" | grep '^+')
section "product key (32-bit view)" "^\\+reg$tab[^$tab]*\\\\青龙系列\\\\QLX$tab"
section "uninstall entry (32-bit view)" "^\\+reg$tab[^$tab]*\\\\Uninstall\\\\QLX$tab"
section "support paths, every profile of both users" "\\\\General${tab}ACAD$tab"
section "trusted paths, every profile of both users" "\\\\Variables${tab}TRUSTEDPATHS$tab"
section "start-up keys (plain and 2000i form)" "^\\+reg$tab[^$tab]*\\\\(Applications|AutodeskApps)\\\\QLX"
section "file type" "^\\+reg$tab[^$tab]*\\\\Classes\\\\"
section "files" "^\\+file$tab"

step "what the uninstallation removed"
changes=$(qlx_machine_state_diff "$state.1" "$state.2" | grep '^-')
echo "first run (AutoCAD 2010): $(grep -c . <<<"$changes") values and files"
section "" "AutoCAD2010|R18\\.0" | sed -n '2,7p'
[ "$(grep -c . <<<"$changes")" -gt 6 ] && echo "  ..."
changes=$(qlx_machine_state_diff "$state.2" "$state.3" | grep '^-')
echo "second run (the rest): $(grep -c . <<<"$changes") values and files, among them"
section "" '\\Uninstall\\QLX|\\青龙系列\\QLX|QLX4\.0Uninstall|青龙系列'"${tab}QLX(4\\.0)?$tab" | sed 1d
autocad=$(qlx_machine_state_diff "$state.0" "$state.3" | grep -E '^[-+](reg|file)' | grep -E 'Autodesk|AutoCAD 20|ACAD2000i')
check "AutoCAD's own data is as it was" '^$' "$autocad"
[ -z "$autocad" ] && echo "AutoCAD's own data is as it was: $(grep -cE 'Autodesk|AutoCAD 20|ACAD2000i' "$state.0") values and files compared"
leftovers=$(qlx_walk_kept_by_design "$state.0" "$state.3")
check "nothing of the product is left but what stays by design" '^$' "$leftovers"
echo "left by design (file type, registered control, control file):"
qlx_machine_state_diff "$state.0" "$state.3" | grep -E '^\+(reg|file)' | grep -v "^+reg$tab[^$tab]*$" | shown
[ -z "$leftovers" ] || { echo "left besides:"; shown <<<"$leftovers"; }

step "deployment without a user: QlxInstaller.exe /VERYSILENT, then the uninstall entry's QuietUninstallString"
qlx_deploy_run 'C:\Setup\QlxInstaller.exe /VERYSILENT'
check "unattended installation: exit code 0" '^0$' "$run_exit"
check "unattended installation: no window at any moment" '^$' "$run_windows$run_created"
qlx_machine_state "$state.4" || abort "no snapshot"
mapfile -t installed < <(grep -oE "\\]AutoCAD[^$tab]*${tab}REG_SZ${tab}Y$" "$state.4" | cut -d"$tab" -f1 | tr -d ']')
echo "exit code $run_exit, no window; versions installed: ${installed[*]:-none}"
quiet=$(qlx_quiet_uninstall_string)
echo "QuietUninstallString: $quiet"
qlx_deploy_run "$quiet"
check "unattended removal: exit code 0" '^0$' "$run_exit"
check "unattended removal: the uninstaller removed itself" '^$' "$(qlx_walk_self_removal)"
qlx_machine_state "$state.5" || abort "no snapshot"
check "unattended removal: nothing of the product is left but what stays by design" '^$' \
  "$(qlx_walk_kept_by_design "$state.0" "$state.5" | grep -vE '\.log$')"
echo "exit code $run_exit; the uninstaller removed itself; the machine is as after the wizards"

step "one signed file: qlxpack packs C:\\Setup, signs it; the package installs and the entry removes"
qlxpack="${QLX_HOST_BUILD_DIR:-$root/build/host}/packer/qlxpack"
certificate="$QLX_ARTIFACTS/vendor"
openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=QLX Demo Vendor" -days 2 -keyout "$certificate.key" \
  -out "$certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$certificate.key" -in "$certificate.pem" -out "$certificate.pfx" -passout pass:demo
echo demo >"$certificate.password"
"$qlxpack" --stub "$QLX_BUILD_DIR/packer/qlxstub.exe" "$QLX_SETUP_DIR" "$WINEPREFIX/drive_c/QlxSetup.exe" \
  --sign "$certificate.pfx" --password-file "$certificate.password" | grep -E '^(packed|signed)' | sed 's/^/  /'
check "the package is signed" '^verified$' \
  "$(osslsigncode verify -in "$WINEPREFIX/drive_c/QlxSetup.exe" -CAfile "$certificate.pem" >/dev/null 2>&1 && echo verified)"
qlx_deploy_run 'C:\QlxSetup.exe /VERYSILENT'
check "the package /VERYSILENT: exit code 0" '^0$' "$run_exit"
qlx_machine_state "$state.6" || abort "no snapshot"
check "the package installed what the folder did" '^$' \
  "$(qlx_machine_state_diff "$state.4" "$state.6" | grep -E '^[-+]reg' | grep -v '\.log' | grep -v "${tab}ModifyPath$tab")"
check "a repair starts the package again, not its removed extraction folder" '"C:\\QlxSetup\.exe" /REPAIR$' \
  "$(grep "${tab}ModifyPath$tab" "$state.6")"
check "the package left no extraction folder" '^$' "$(find "$WINEPREFIX/drive_c/windows/temp" -maxdepth 1 -name 'qlx-*')"
qlx_deploy_run "$(qlx_quiet_uninstall_string)"
check "removal after the package: exit code 0" '^0$' "$run_exit"
echo "signed, verified; installed from the one file (exit code 0), the same records as from the folder; removed"

step "pictures and logs"
for log in $(qlx_walk_logs); do
  cp "$log" "$QLX_ARTIFACTS/"
done
if [ $show = 0 ]; then
  qlx_walk_contact_sheet "$QLX_ARTIFACTS/pages.png"
  echo "pages: $QLX_WALK_SHOTS/ ($qlx_walk_shots screenshots); all of them on one sheet: $QLX_ARTIFACTS/pages.png"
fi
echo "logs:  $(ls "$QLX_ARTIFACTS"/QLX4.0-*.log 2>/dev/null | tr '\n' ' ')"
echo "snapshots of the machine: $state.0 (before) .. $state.3 (after)"
qlx_checks_summary demo
