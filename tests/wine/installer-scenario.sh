# Sourced by the installer's Wine scenarios after harness.sh, checks.sh and qlx_wine_begin:
# the sample product with QlxInstaller.exe and Uninstall.exe in C:\Setup, on the virtual
# desktop of checks.sh.

QLX_SETUP_DIR="$WINEPREFIX/drive_c/Setup"
# The 32-bit system folder as it is named on the host's disk: the control and the
# installed uninstaller land there.
QLX_SYSTEM_FOLDER='C:\windows\syswow64'
QLX_BUTTON_CLASS_KEY='HKCR\CLSID\{E2DB728F-09C0-465B-B21C-26A67CF7EAA5}\InprocServer32'

qlx_installer_setup() {
  qlx_virtual_desktop
  mkdir -p "$QLX_SETUP_DIR"
  cp -r "$QLX_BUILD_DIR/sample-product/." "$QLX_SETUP_DIR/"
  cp "$QLX_BUILD_DIR/installer/QlxInstaller.exe" "$QLX_BUILD_DIR/uninstaller/Uninstall.exe" \
    "$QLX_BUILD_DIR/profilesync/QlxProfileSync.exe" "$QLX_SETUP_DIR/"
}

# Starts the installer in the background; its process id is in $qlx_installer_pid.
qlx_start_installer() {
  wine 'C:\Setup\QlxInstaller.exe' >/dev/null 2>&1 &
  qlx_installer_pid=$!
}

# Answers the message box the installer shows at start-up with BUTTON, and meanwhile
# lists the visible windows again and again; the box goes to $qlx_answer, the listings
# to $qlx_windows_seen.
qlx_answer_start_up_message() {
  local button=$1 file="$QLX_WINE_DIR/answer.txt" answering
  ud answer "$button" -t 30000 >"$file" &
  answering=$!
  qlx_windows_seen=""
  while kill -0 "$answering" 2>/dev/null; do
    qlx_windows_seen+=$(ud list)$'\n'
    sleep 0.1  # how often the windows are sampled until the box comes
  done
  wait "$answering"
  qlx_answer=$(cat "$file")
}
