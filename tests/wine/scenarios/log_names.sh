#!/usr/bin/env bash
# Nothing another process puts where the installer's log could go is written through.
# The names a user could work out from the clock (the program's name, date and time,
# for every second of the next minutes) are taken beforehand in the temporary folder,
# as files of their own and as links to a file of theirs; a /LOG path names an earlier
# log, and a link. The runs end at once (a bad command line) and log why.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/deploy.sh"

qlx_installer_setup
installer='C:\Setup\QlxInstaller.exe'
temp=$(qlx_prefix_path "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")
mkdir -p "$temp"
victim="$WINEPREFIX/drive_c/victim.txt"
echo victim >"$victim"

# Another process takes every clock name of the next three minutes: even seconds as a
# file, odd ones as a link to the victim.
planted=()
now=$(date +%s)
for ((t = now; t < now + 180; t++)); do
  name="$temp/QlxInstaller-$(date -d "@$t" +%Y%m%d-%H%M%S).log"
  if ((t % 2)); then ln -s "$victim" "$name"; else echo planted >"$name"; fi
  planted+=("$name")
done
# The newest log named after the program with a random part.
random_log() { find "$temp" -maxdepth 1 -regextype posix-extended -regex '.*/QlxInstaller-[0-9]{8}-[0-9]{6}-[0-9a-f]{12}\.log' -newer "$1" | head -1; }

touch "$QLX_WINE_DIR/before-1"
qlx_deploy_run "$installer /VERYSILENT /PASSIVE"
check "a bad command line: exit code 1639" '^1639$' "$run_exit"
untouched=ok
for name in "${planted[@]}"; do
  if [ -L "$name" ]; then [ "$(readlink "$name")" = "$victim" ] || untouched="link changed: $name"
  else [ "$(cat "$name")" = planted ] || untouched="file changed: $name"; fi
done
check "every name taken beforehand is left as it was" '^ok$' "$untouched"
check "the linked file is not written" '^victim$' "$(cat "$victim")"
log=$(random_log "$QLX_WINE_DIR/before-1")
check "the log has a name of its own, with a random part" 'QlxInstaller-[0-9]{8}-[0-9]{6}-[0-9a-f]{12}\.log$' "$log"
check "the log says why the run ended" '无法识别的命令行参数“/PASSIVE”' "$(cat "$log" 2>/dev/null)"

# /LOG naming an earlier log: a new file takes its place, nothing of the old one stays.
printf 'an earlier run\r\n' >"$QLX_SETUP_DIR/earlier.log"
qlx_deploy_run "$installer /VERYSILENT /PASSIVE /LOG=C:\\Setup\\earlier.log"
earlier=$(cat "$QLX_SETUP_DIR/earlier.log" 2>/dev/null)
check "/LOG: the log is at the chosen path" '无法识别的命令行参数“/PASSIVE”' "$earlier"
check_not "/LOG: the earlier log's lines are gone" 'an earlier run' "$earlier"
check "/LOG: the new file starts with the byte-order mark" '^efbbbf' "$(head -c 3 "$QLX_SETUP_DIR/earlier.log" | od -An -tx1 | tr -d ' \n')"

# /LOG naming a link to someone's file: that file is neither written nor removed.
second_victim="$WINEPREFIX/drive_c/victim2.txt"
echo victim >"$second_victim"
ln -s "$second_victim" "$QLX_SETUP_DIR/linked.log"
touch "$QLX_WINE_DIR/before-3"
qlx_deploy_run "$installer /VERYSILENT /PASSIVE /LOG=C:\\Setup\\linked.log"
check "/LOG through a link: exit code 1639" '^1639$' "$run_exit"
check "/LOG through a link: the linked file is left whole" '^victim$' "$(cat "$second_victim" 2>/dev/null)"
logged=$(cat "$QLX_SETUP_DIR/linked.log" "$(random_log "$QLX_WINE_DIR/before-3")" 2>/dev/null)
check "/LOG through a link: the run is still logged" '无法识别的命令行参数“/PASSIVE”' "$logged"

qlx_checks_summary log_names
