#!/usr/bin/env bash
# The install and uninstall engines under Wine against Wine's own tools, on a generated
# payload of 2,000 files, about 120 MB, in three levels (bench/make_payload.py):
#   copy       the engine's copy of the payload (one CopyFolderContents step) vs xcopy /e /i /q
#   remove     the engine's removal of that copy (one RemovePath step) vs cmd /c rmdir /s /q
#   install    the planned installation of a generated product with the payload (its
#              records, uninstall entry and one shortcut) vs msiexec /i /qn of an MSI
#              with the payload, ten registry values and one shortcut (wixl -a x64)
#   uninstall  the planned full removal of it vs msiexec /x /qn
# Every figure is a whole process under a warm wineserver, timed by the shell, after a
# sync, as the median of RUNS runs after one warm-up round; ours and the peer run in
# turn within each run, the peer first in every other run. The engine's side is the
# probe tests/wine/engine/engine_probe.cpp. Prints every run and a table of medians and
# ratios; asserts nothing. Installs wixl (msitools) when missing, as root.
#
#   QLX_BUILD_DIR=<win64 build folder> QLX_SOURCE_DIR=<sources> bench/engine_bench.sh [RUNS]
set -u
source "$(dirname "$0")/../tests/wine/fixed-addresses.sh"
runs=${1:-7}
: "${QLX_SOURCE_DIR:=$(cd "$(dirname "$0")/.." && pwd)}"
: "${QLX_BUILD_DIR:=$QLX_SOURCE_DIR/build/win64}"
export QLX_SOURCE_DIR QLX_BUILD_DIR
bench="$QLX_SOURCE_DIR/bench"
probe="$QLX_BUILD_DIR/tests/wine/engine/qlx_engine_probe.exe"

command -v wixl >/dev/null || apt-get install -y wixl msitools >/dev/null || exit 1
cmake --build "$QLX_BUILD_DIR" --target qlx_engine_probe QlxProfileSync >/dev/null || exit 1

source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
qlx_wine_begin
wineserver -p  # one wineserver for every run, so no run pays for its start
drive="$WINEPREFIX/drive_c"
product="$drive/bench/product"
python3 "$bench/make_payload.py" "$product/payload" || exit 1

# Our product: the payload into the install folder for one AutoCAD version, the
# product's records and uninstall entry, one shortcut.
basic='[基本信息]
公司中文名称=基准工作室
公司英文名称=Bench Studio
公司官方网址=http://www.example.com/bench
系列中文名称=基准系列
系列英文名称=Bench Series
产品中文名称=基准
产品英文名称=Bench
产品英文简称=BCH
产品版本编号=1.0
产品菜单组名=Bench'
version='[0]
适用平台=AutoCAD2018
平台系统=Win64
平台语言=简体中文版
注册项值=R22.0\ACAD-1001:804
REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\Autodesk\AutoCAD\$(RegKeyStr)|AcadLocation|$(ModPlfSys)'
printf '%s\n[快捷方式]\n快捷-0=基准说明|$(IstDirPth)\\d00\\s00\\f00.dat|\n%s\n产品路径=$(CurDirPth)\\payload|$(IstDirPth)\n' \
  "$basic" "$version" | iconv -f UTF-8 -t CP936 >"$product/QlxInstaller.ini"
printf '%s\n%s\n产品路径=$(IstDirPth)\n' "$basic" "$version" | iconv -f UTF-8 -t CP936 >"$product/Uninstall.ini"
# The logon sync program lies beside the configuration, as in every setup folder.
cp "$QLX_BUILD_DIR/profilesync/QlxProfileSync.exe" "$product/" || exit 1
ours_folder='C:\Program Files\基准系列\Bench1.0'
ours_host="$drive/Program Files/基准系列/Bench1.0"
ours_link="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/基准系列/Bench/基准说明.lnk"

# The peer's package, built from the same payload.
msi_dir="$QLX_WINE_DIR/msi"
mkdir -p "$msi_dir"
ln -s "$product/payload" "$msi_dir/payload"
(cd "$product/payload" && find . -type f | sed 's|^\./||' | sort |
  wixl-heat -p "" --win64 --directory-ref INSTALLDIR --component-group Payload --var var.PayloadDir) \
  >"$msi_dir/payload.wxs" || exit 1
(cd "$msi_dir" && wixl -a x64 -D PayloadDir=payload -D Win64=yes -o "$drive/bench/bench.msi" \
  "$bench/engine_bench.wxs" payload.wxs 2>/dev/null) || exit 1
msi_host="$drive/Program Files/Bench Series/Bench1.0"
# Wine's msiexec puts a per-machine package's shortcut in the user's Start menu.
msi_link="$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Bench 1.0/Bench readme.lnk"

files_in() { find "$1" -type f 2>/dev/null | wc -l; }
failed=0
# check WHAT CONDITION...: a run that did not do its work is reported, and its time kept.
check() {
  local what=$1; shift
  "$@" || { echo "FAILED: $what" >&2; failed=1; }
}
installed() { [ "$(files_in "$1")" = 2000 ] && [ -f "$2" ]; }
gone() { [ ! -e "$1" ] && [ ! -e "$2" ]; }

declare -A times
# timed NAME COMMAND...: runs the command and adds its seconds to the list NAME. What
# earlier commands wrote goes to disk first, so that no figure pays for another's writes.
timed() {
  local name=$1; shift
  sync
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>"$QLX_WINE_DIR/last.err" || { echo "FAILED: $name exited $?" >&2; cat "$QLX_WINE_DIR/last.err" >&2; failed=1; }
  times[$name]+="$(echo "$EPOCHREALTIME - $start" | bc) "
}
median() { tr ' ' '\n' <<<"$1" | grep . | sort -g | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'; }

copy=$drive/bench/copy
ours_copy() {
  rm -rf "$copy"
  timed ours.copy wine "$probe" copy 'C:\bench\product\payload' 'C:\bench\copy'
  check "engine copy" [ "$(files_in "$copy")" = 2000 ]
}
peer_copy() {
  rm -rf "$copy"
  timed peer.copy wine xcopy /e /i /q 'C:\bench\product\payload' 'C:\bench\copy'
  check "xcopy" [ "$(files_in "$copy")" = 2000 ]
}
ours_remove() {
  rm -rf "$copy" && cp -r "$product/payload" "$copy"
  timed ours.remove wine "$probe" remove 'C:\bench\copy'
  check "engine removal" [ ! -e "$copy" ]
}
peer_remove() {
  rm -rf "$copy" && cp -r "$product/payload" "$copy"
  timed peer.remove wine cmd /c rmdir /s /q 'C:\bench\copy'
  check "rmdir" [ ! -e "$copy" ]
}
ours_product() {
  timed ours.install wine "$probe" install 'C:\bench\product\QlxInstaller.ini' "$ours_folder"
  check "engine installation" installed "$ours_host" "$ours_link"
  timed ours.uninstall wine "$probe" uninstall 'C:\bench\product\Uninstall.ini' "$ours_folder"
  check "engine uninstallation" gone "$ours_host" "$ours_link"
}
peer_product() {
  timed peer.install wine msiexec /i 'C:\bench\bench.msi' /qn
  check "msiexec /i" installed "$msi_host" "$msi_link"
  timed peer.uninstall wine msiexec /x 'C:\bench\bench.msi' /qn
  check "msiexec /x" gone "$msi_host" "$msi_link"
}

# One run of every figure; every other run the peer goes first, so that neither side
# always follows the same work.
round() {
  local first=ours second=peer task
  [ $(($1 % 2)) = 0 ] && first=peer second=ours
  for task in copy remove product; do
    "${first}_$task"
    "${second}_$task"
  done
}

round 1
unset times
declare -A times
for run in $(seq "$runs"); do
  round "$run"
  echo "run $run:$(for f in copy remove install uninstall; do
    printf ' %s %s/%s' "$f" "$(awk '{print $NF}' <<<"${times[ours.$f]}")" "$(awk '{print $NF}' <<<"${times[peer.$f]}")"
  done) s (ours/peer)"
done

echo
echo "Under Wine, medians of $runs runs (s); the machine may be shared: compare ratios, not seconds."
printf '%-10s %8s %8s %7s %6s  %s\n' figure ours peer ratio goal peer
declare -A peers=([copy]='xcopy /e /i /q' [remove]='cmd /c rmdir /s /q' [install]='msiexec /i /qn' [uninstall]='msiexec /x /qn')
declare -A goals=([copy]=1.0 [remove]=1.0 [install]=0.4 [uninstall]=0.4)
for f in copy remove install uninstall; do
  ours=$(median "${times[ours.$f]}")
  peer=$(median "${times[peer.$f]}")
  printf '%-10s %8.2f %8.2f %6.2fx %5sx  %s\n' "$f" "$ours" "$peer" "$(echo "$ours / $peer" | bc -l)" \
    "${goals[$f]}" "${peers[$f]}"
done
rm -rf "$copy"
[ "$failed" = 0 ] || echo "Some runs did not do their work: see FAILED above."
