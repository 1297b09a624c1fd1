# Sourced after harness.sh and checks.sh by the scenarios and the demo that run the
# programs as a deployment tool does:
#
#   qlx_deploy_run LINE            runs the command line, waits, watches for windows
#   qlx_quiet_uninstall_string     the uninstall entry's QuietUninstallString

# Runs the command line LINE as a deployment tool does, through a batch file that waits
# for it, and meanwhile lists every window of the desktop, hidden ones too, again and
# again. Sets run_exit (the program's whole exit code, as the batch reads it),
# run_windows (windows that were not there before) and run_created (the windows the
# run created other than message-only ones, from Wine's trace).
qlx_deploy_run() {
  local line=$1 baseline polled="" pid
  baseline=$(ud list -a | grep '^window')
  printf '@start "" /wait %s\r\n@echo exit=%%errorlevel%%\r\n' "$line" >"$WINEPREFIX/drive_c/run.bat"
  WINEDEBUG=trace+win wine cmd /c 'C:\run.bat' >"$QLX_WINE_DIR/run.out" 2>"$QLX_WINE_DIR/run.trace" &
  pid=$!
  while kill -0 "$pid" 2>/dev/null; do polled+=$(ud list -a | grep '^window')$'\n'; done
  wait "$pid"
  run_exit=$(tr -d '\r' <"$QLX_WINE_DIR/run.out" | sed -n 's/^exit=//p')
  run_windows=$(grep -vxF -f <(printf '%s\n' "$baseline") <<<"$polled" | grep -v '^$' | sort -u)
  # HWND_MESSAGE is FFFFFFFFFFFFFFFD: COM's message-only windows are no windows anyone sees.
  run_created=$(grep 'trace:win:WIN_CreateWindowEx' "$QLX_WINE_DIR/run.trace" | grep -v 'parent=FFFFFFFFFFFFFFFD')
}

# The command line deployment tools run to remove the product.
qlx_quiet_uninstall_string() {
  qlx_reg_query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\QLX' /v QuietUninstallString /reg:32 |
    sed -n 's/^ *QuietUninstallString *REG_SZ *//p'
}
