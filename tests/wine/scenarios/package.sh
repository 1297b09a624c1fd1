#!/usr/bin/env bash
# The sample product as one signed package: qlxpack (the host build's, and the Windows
# one under Wine, byte for byte the same) packs the setup folder, signs it with a test
# certificate made here, and osslsigncode verifies it until one payload byte changes.
# The package hands the installer its arguments and its exit code: the welcome page
# without switches (cancelled: the installer's 1602), the installer's own refusal code
# while AutoCAD runs, a progress window for a large payload unless silent, /VERYSILENT
# installs with 0; a damaged package says why, or ends
# silently with 1620, and installs nothing. No extraction folder is left behind.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/deploy.sh"

qlxpack="${QLX_HOST_BUILD_DIR:-$QLX_SOURCE_DIR/build/host}/packer/qlxpack"
stub="$QLX_BUILD_DIR/packer/qlxstub.exe"
[ -x "$qlxpack" ] || { echo "FAILED: $qlxpack is missing: build the host preset first"; exit 1; }
work=$QLX_WINE_DIR/package
mkdir -p "$work"
package="$WINEPREFIX/drive_c/QlxSetup.exe"
damaged="$WINEPREFIX/drive_c/Damaged.exe"
temp="$WINEPREFIX/drive_c/windows/temp"

qlx_installer_setup
qlx_simulate_sample_machine || exit 1
extraction_folders() { find "$temp" -maxdepth 1 -name 'qlx-*' 2>/dev/null; }
# The install markers set, from a snapshot (a piped "reg query" of the product key hangs).
installed_versions() {
  qlx_machine_state "$QLX_WINE_DIR/state" || return
  grep -cP '^reg\t[^\t]*\\青龙系列\\QLX\t\[Win(32|64)\][^\t]*\tREG_SZ\tY$' "$QLX_WINE_DIR/state"
}

# ---- packing and signing
openssl req -x509 -newkey rsa:2048 -nodes -subj "/CN=QLX Test Vendor" -days 2 \
  -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
echo 'test password' >"$work/password.txt"
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" -out "$work/vendor.pfx" \
  -passout "file:$work/password.txt"
packed=$("$qlxpack" --stub "$stub" "$QLX_SETUP_DIR" "$package" --sign "$work/vendor.pfx" \
  --password-file "$work/password.txt" 2>&1)
check "qlxpack packs and signs" '^signed package: .*QlxSetup\.exe' "$packed"
check "qlxpack names what it packed" '^  payload\\Shared\\青龙建筑帮助\.htm \(' "$packed"
check "osslsigncode verify passes" '^verified$' \
  "$(osslsigncode verify -in "$package" -CAfile "$work/certificate.pem" >/dev/null 2>&1 && echo verified)"

"$qlxpack" --stub "$stub" "$QLX_SETUP_DIR" "$work/host.exe" >/dev/null
wine "$QLX_BUILD_DIR/packer/qlxpack.exe" "$(qlx_z_path "$QLX_SETUP_DIR")" "$(qlx_z_path "$work/windows.exe")" >/dev/null 2>&1
check "the Windows qlxpack makes the same package" '^same$' "$(cmp -s "$work/host.exe" "$work/windows.exe" && echo same)"

# One byte of the payload changed: the signature and the package's own check fail.
payload_offset=$(x86_64-w64-mingw32-objdump -h "$package" | awk '$2 == ".qlxpak" {print $6}')
cp "$package" "$damaged"
offset=$((16#$payload_offset + 4000))
printf "$(printf '\\%03o' $(( ($(od -An -tu1 -j "$offset" -N1 "$damaged") + 1) % 256 )))" |
  dd of="$damaged" bs=1 seek="$offset" conv=notrunc 2>/dev/null
check "a flipped payload byte breaks the signature" '^refused$' \
  "$(osslsigncode verify -in "$damaged" -CAfile "$work/certificate.pem" >/dev/null 2>&1 || echo refused)"

# ---- the damaged package installs nothing and says why
qlx_deploy_run 'C:\Damaged.exe /VERYSILENT'
check "damaged, /VERYSILENT: exit code 1620" '^1620$' "$run_exit"
check "damaged, /VERYSILENT: no window" '^$' "$run_windows$run_created"
wine 'C:\Damaged.exe' >/dev/null 2>&1 &
damaged_pid=$!
check "damaged: a message says why" '^message .*title=错误 text=安装包已损坏或不完整' "$(ud answer ok -t 30000)"
check_exit_code "damaged: exit code 1620" "$damaged_pid" 1620
# Cut short, as a broken download: the loader refuses the image before any of it runs
# (Windows' does, and Wine's); the package's digest is there for what a loader takes.
head -c $(($(stat -c %s "$package") - 100000)) "$package" >"$WINEPREFIX/drive_c/Cut.exe"
qlx_deploy_run 'C:\Cut.exe /VERYSILENT'
check "cut short: it does not start" '^[1-9][0-9]*$' "$run_exit"
check "cut short: no extraction folder" '^$' "$(extraction_folders)"
check "damaged: nothing installed" '^0$' "$(installed_versions)"
check "damaged: no extraction folder" '^$' "$(extraction_folders)"

# ---- without switches: the installer's welcome page; its cancel code comes through
wine 'C:\QlxSetup.exe' >/dev/null 2>&1 &
package_pid=$!
check "the package shows the installer's welcome page" "name=Form1 visible=1" "$(ud wait -w Form1 -t 30000)"
check "the installer runs from a new folder below Windows' Temp" 'qlx-[0-9a-f]{32}$' "$(extraction_folders)"
ud chord -w Form1 C >/dev/null
ud answer yes >/dev/null
check_exit_code "cancelled: the installer's exit code (1602) comes through" "$package_pid" 1602
check "cancelled: the extraction folder is removed" '^$' "$(extraction_folders)"

# ---- AutoCAD running: the package ends with the installer's own refusal code
cp "$QLX_BUILD_DIR/tests/wine/fixtures/acad.exe" "$QLX_WINE_DIR/acad.exe"
wine "$QLX_WINE_DIR/acad.exe" >/dev/null 2>&1 &
acad_pid=$!
qlx_wait_for 10 qlx_process_running acad.exe || echo "acad.exe is not listed among the processes"
qlx_deploy_run 'C:\Setup\QlxInstaller.exe /VERYSILENT'
refused=$run_exit
check "AutoCAD running: the installer refuses" '^[1-9][0-9]*$' "$refused"
qlx_deploy_run 'C:\QlxSetup.exe /VERYSILENT'
check "AutoCAD running: the package ends with the installer's code ($refused)" "^$refused\$" "$run_exit"
check "AutoCAD running: nothing installed" '^0$' "$(installed_versions)"

# A large payload (400 MB of zeros, quick to pack): the progress window while it is
# extracted, none in a silent run.
cp -r "$QLX_SETUP_DIR/." "$work/large"
head -c 400000000 /dev/zero >"$work/large/payload/Shared/large.bin"
"$qlxpack" --stub "$stub" "$work/large" "$WINEPREFIX/drive_c/Large.exe" >/dev/null
rm -rf "$work/large"
qlx_deploy_run 'C:\Large.exe /VERYSILENT'
check "large, /VERYSILENT: the installer's code ($refused)" "^$refused\$" "$run_exit"
check "large, /VERYSILENT: no window" '^$' "$run_windows$run_created"
wine 'C:\Large.exe' >/dev/null 2>&1 &
large_pid=$!
check "large: the progress window shows while the setup is extracted" 'visible=1' "$(ud wait -w 正在准备安装 -t 30000)"
ud answer ok -t 60000 >/dev/null
check_exit_code "large: the installer's refusal code comes through" "$large_pid" "$refused"
check "large: the extraction folder is removed" '^$' "$(extraction_folders)"
rm -f "$WINEPREFIX/drive_c/Large.exe"
kill "$acad_pid" 2>/dev/null
qlx_wait_for 10 bash -c '! qlx_process_running acad.exe' 2>/dev/null || sleep 2

# ---- /VERYSILENT: installed, no window, nothing left in Temp
qlx_deploy_run 'C:\QlxSetup.exe /VERYSILENT /LOG=C:\package.log "/DIR=C:\Package Test"'
check "/VERYSILENT: exit code 0" '^0$' "$run_exit"
check "/VERYSILENT: no window" '^$' "$run_windows$run_created"
check "/VERYSILENT: every version the machine has is installed" '^4$' "$(installed_versions)"
check "/VERYSILENT: the arguments reached the installer (its log at /LOG)" '退出代码：0' \
  "$(cat "$WINEPREFIX/drive_c/package.log" 2>/dev/null)"
check "/VERYSILENT: an argument with a blank reached the installer whole (/DIR)" '^QLX4\.0$' \
  "$(ls "$WINEPREFIX/drive_c/Package Test/青龙系列" 2>/dev/null)"
check "/VERYSILENT: no extraction folder is left" '^$' "$(extraction_folders)"

qlx_checks_summary package
