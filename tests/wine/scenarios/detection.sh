#!/usr/bin/env bash
# Both programs' detection against a machine with several AutoCAD versions: 64-bit
# and 32-bit registrations, a trailing backslash in the location, a folder that is
# gone, a version registered in the other view only, one not installed at all, one
# with the product already installed, and a section without "平台系统" before a
# complete one (its items keep their own section numbers). A language that ends in ")"
# is no status: the installer itself offers that version ticked, takes a tick again and
# carries it to the install folder page.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
source "$here/harness.sh"
source "$here/checks.sh"
source "$here/simulate-autocad.sh"
qlx_wine_begin
source "$here/installer-scenario.sh"
qlx_installer_setup

probe="$QLX_BUILD_DIR/tests/wine/detection/qlx_detect_probe.exe"
setup="$QLX_SETUP_DIR"
mkdir -p "$setup/payload/2021" "$setup/payload/2010" "$setup/payload/2019" "$setup/payload/2014" \
  "$setup/payload/2018" "$setup/payload/2008"
cp "$probe" "$setup/"

section() {  # number platform system release [source [language]]
  printf '[%s]\r\n适用平台=%s\r\n平台系统=%s\r\n平台语言=%s\r\n' "$1" "$2" "$3" "${6:-中文版}"
  printf '产品路径=$(CurDirPth)\\payload\\%s|$(IstDirPth)\\$(ModAppPlf)\r\n' "${5:-${2#AutoCAD}}"
  printf '注册项值=%s\r\n' "$4"
  printf 'REG_CAD位置=HKEY_LOCAL_MACHINE|SOFTWARE\\Autodesk\\AutoCAD\\$(RegKeyStr)|AcadLocation|$(ModPlfSys)\r\n'
}
{
  printf '[基本信息]\r\n系列中文名称=青龙系列\r\n产品英文名称=QLX\r\n产品版本编号=4.0\r\n'
  section 0 AutoCAD2021 Win64 'R24.0\ACAD-4101:804'
  section 1 AutoCAD2010 Win32 'R18.0\ACAD-8001:804'
  section 2 AutoCAD2019 Win64 'R23.0\ACAD-2001:804'
  section 3 AutoCAD2014 Win32 'R19.1\ACAD-D001:804'
  section 4 AutoCAD2018 Win64 'R22.0\ACAD-1001:804'
  section 5 AutoCAD2007 Win32 'R17.0\ACAD-5001:804' missing
  printf '[6]\r\n适用平台=AutoCAD2012\r\n平台语言=中文版\r\n'
  section 7 AutoCAD2008 Win32 'R17.1\ACAD-6001:804' 2008 '中文版(64位)'
  printf '[8]\r\n平台系统=Win32\r\n'
  section 9 AutoCAD2021 Win64 'R24.0\ACAD-4101:804'
} | iconv -f UTF-8 -t GBK >"$setup/QlxInstaller.ini"

qlx_simulate_autocad \
  '64|R24.0\ACAD-4101:804|C:\Program Files\Autodesk\AutoCAD 2021' \
  '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010\|profile=<<未命名配置>>' \
  '64|R23.0\ACAD-2001:804|C:\Program Files\Autodesk\AutoCAD 2019|moved' \
  '32|R22.0\ACAD-1001:804|C:\Program Files (x86)\AutoCAD 2018' \
  '32|R17.0\ACAD-5001:804|C:\Program Files (x86)\AutoCAD 2007' \
  '32|R17.1\ACAD-6001:804|C:\Program Files (x86)\AutoCAD 2008' || exit 1
wine reg add 'HKLM\SOFTWARE\青龙系列\QLX' /v '[Win32]AutoCAD2010中文版' /t REG_SZ /d Y /reg:32 /f >/dev/null 2>&1
wine reg add 'HKLM\SOFTWARE\青龙系列\QLX' /v '[Win64]AutoCAD2021中文版' /t REG_SZ /d y /reg:32 /f >/dev/null 2>&1

check_list() {  # variant expected-file
  local out="$QLX_WINE_DIR/result-$1.txt"
  (cd "$setup" && wine ./qlx_detect_probe.exe "$(qlx_z_path "$setup/QlxInstaller.ini")" \
    "$(qlx_z_path "$out")" "$1" >/dev/null 2>&1)
  check "detection ($1): the version list" '^$' "$(diff -u "$2" "$out" 2>&1)"
}

cat >"$QLX_WINE_DIR/expected-installer.txt" <<'LIST'
already-installed=1
0	1	[Win64]For AutoCAD2021中文版
1	0	[Win32]For AutoCAD2010中文版(已安装本产品)
2	0	[Win64]For AutoCAD2019中文版(CAD被非法移动)
3	0	[Win32]For AutoCAD2014中文版(未装安此版CAD)
4	0	[Win64]For AutoCAD2018中文版(未装安此版CAD)
5	0	[Win32]For AutoCAD2007中文版(安装源文件丢失)
7	1	[Win32]For AutoCAD2008中文版(64位)
LIST
cat >"$QLX_WINE_DIR/expected-uninstaller.txt" <<'LIST'
already-installed=1
0	0	[Win64]For AutoCAD2021中文版(未安装本产品)
1	1	[Win32]For AutoCAD2010中文版
2	0	[Win64]For AutoCAD2019中文版(未安装本产品)
3	0	[Win32]For AutoCAD2014中文版(未装安此版CAD)
4	0	[Win64]For AutoCAD2018中文版(未装安此版CAD)
5	0	[Win32]For AutoCAD2007中文版(未安装本产品)
7	0	[Win32]For AutoCAD2008中文版(64位)(未安装本产品)
LIST
check_list installer "$QLX_WINE_DIR/expected-installer.txt"
check_list uninstaller "$QLX_WINE_DIR/expected-uninstaller.txt"

# ---- the installer's own page: the "(64位)" version is ticked and stays tickable
qlx_start_installer
check "the welcome page" "name=Form1 visible=1" "$(ud wait -w Form1 -t 30000)"
ud chord -w Form1 N >/dev/null
ud wait -w Form2 >/dev/null
ud click -w Form2 -c Option1 >/dev/null
ud chord -w Form2 N >/dev/null
ud wait -w Form3 >/dev/null
ud chord -w Form3 N >/dev/null
page=$(ud wait -w Form4 && ud list -w Form4)
check "(64位) ticked at first" '^item List1 6 ticked=1 text=\[Win32\]For AutoCAD2008中文版\(64位\)$' "$page"
ud tick -w Form4 -c List1 6 0 >/dev/null
ud tick -w Form4 -c List1 0 0 >/dev/null
ud tick -w Form4 -c List1 6 1 >/dev/null
ud tick -w Form4 -c List1 1 1 >/dev/null
page=$(ud list -w Form4)
check "(64位) takes a tick again" '^item List1 6 ticked=1 ' "$page"
check "a status item does not" '^item List1 1 ticked=0 ' "$page"
ud chord -w Form4 N >/dev/null
check "its tick reaches the install folder page" "name=Form7 visible=1" "$(ud wait -w Form7)"
ud chord -w Form7 B >/dev/null
check "and is still there on the way back" '^item List1 6 ticked=1 ' "$(ud wait -w Form4 && ud list -w Form4)"
ud chord -w Form4 C >/dev/null
ud answer yes >/dev/null
wait "$qlx_installer_pid"

qlx_checks_summary detection
