#!/usr/bin/env bash
# QlxInstaller with the sample product, driven through its real windows by Shift+letter
# chords: every page with its title, texts and button states, a screenshot of each
# (installer_form*.png), the close box refused, Cancel answered No, a payload beyond
# 2 GB measured, and leaving the version page with nothing ticked reaching the finish
# page without installing anything.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
qlx_installer_setup
qlx_simulate_autocad \
  '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010' \
  '64|R22.0\ACAD-1001:804|C:\Program Files\Autodesk\AutoCAD 2018' || exit 1
# 3 GB that take no room: the required space must count them in 64 bits.
truncate -s 3G "$QLX_SETUP_DIR/payload/AutoCAD2018/big.dat"

title='title=青龙建筑QLX4.0安装程序$'
qlx_start_installer

# ---- welcome page
check "the welcome page opens first" "name=Form1 visible=1 foreground=1 client=495x362 $title" \
  "$(ud wait -w Form1 -t 30000)"
check "the button control is copied to SysWOW64" "^xpbutton\.ocx$" "$(ls "$(qlx_prefix_path "$QLX_SYSTEM_FOLDER")")"
check "and its class registered from there" "syswow64\\\\xpbutton\.ocx" \
  "$(qlx_reg_query "$QLX_BUTTON_CLASS_KEY" | tr 'A-Z' 'a-z')"
page=$(ud list)
check_not "no other page is visible" "name=Form[2-7] " "$page"
check "welcome title" "name=Label1 .*text=欢迎$" "$page"
check "welcome line" "name=Label2 .*text=欢迎使用 QLX4\.0 安装程序。$" "$page"
check "advice" "name=Label3 .*text=强烈建议您在继续该安装之前，退出所有的Windows程序。$" "$page"
check "how to cancel" 'name=Label4 .*text=如果您有任何其他程序正在运行，请单击"取消"，关闭程序，然后再次运行该安装程序。$' "$page"
check "how to go on" 'name=Label5 .*text=否则，请单击"下一步"继续。$' "$page"
check "Back disabled" "name=command1 .*rect=200,328,73,21 enabled=0 .*text=<返回\(B\)$" "$page"
check "Next enabled" "name=command2 .*rect=296,328,73,21 enabled=1 .*text=下一步<N>$" "$page"
check "Cancel enabled" "name=command3 .*rect=392,328,73,21 enabled=1 .*text=取消\(C\)$" "$page"
check "web link" "name=LabelWeb .*text=更多软件点击www\.example\.com$" "$page"
qlx_screenshot installer_form1

ud close -w Form1 >/dev/null
check_stays "the close box is refused" Form1

ud chord -w Form1 C >/dev/null
check "Shift+C asks before cancelling" "^message .*title=提示 text=安装尚未完成，是否真的要退出安装？$" "$(ud answer no)"
check_stays "No keeps the welcome page" Form1

ud chord -w Form1 B >/dev/null
check_stays "Shift+B does nothing on the welcome page" Form1

# ---- licence page
ud chord -w Form1 N >/dev/null
check "Shift+N shows the licence page" "name=Form2 visible=1 .*$title" "$(ud wait -w Form2)"
page=$(ud list -w Form2)
# Header titles keep their leading blanks but those that would push them past the band
# (the Song face's bold blank is 7 pixels wide).
check "licence header" "name=Label2 .*text= {50,59}许可协议$" "$page"
check "licence prompt" "name=Label3 .*text=   请仔细阅读以下许可协议。$" "$page"
check "agreement text" "name=Text1 .*kind=edit .*text=【重要须知】—请认真阅读：\\\\r\\\\n.*【QLX4\.0】" "$page"
check "declined at first" "name=Option2 .*checked=1 text=我不同意该许可协议的条款$" "$page"
check "Next disabled at first" "name=command2 .*enabled=0" "$page"
ud chord -w Form2 N >/dev/null
check_stays "Shift+N does nothing while declined" Form2
ud click -w Form2 -c Option1 >/dev/null
check "accepting enables Next" "name=command2 .*enabled=1" "$(ud list -w Form2)"
qlx_screenshot installer_form2

# ---- user information page
ud chord -w Form2 N >/dev/null
check "the user information page" "name=Form3 visible=1 .*$title" "$(ud wait -w Form3)"
page=$(ud list -w Form3)
check "user information header" "name=Label2 .*text= {50,58}用户信息$" "$page"
check "name label" "text=名称：$" "$page"
check "company label" "text=公司：$" "$page"
# Real key presses: capitals typed into a text box are letters, not chords.
ud type -w Form3 -c Text1 '' >/dev/null
ud keys -w Form3 -c Text1 Nancy >/dev/null
check "Shift+N typed into the name box stays there" '^Nancy$' "$(ud text -w Form3 -c Text1)"
ud type -w Form3 -c Text2 '' >/dev/null
ud keys -w Form3 -c Text2 'Chen Bros' >/dev/null
check "Shift+C and Shift+B typed into the company box stay there" '^Chen Bros$' "$(ud text -w Form3 -c Text2)"
page=$(ud list)
check "the page stays" "name=Form3 visible=1" "$page"
check_not "nothing was pressed" "name=Form[24] visible=1|^message" "$page"
ud type -w Form3 -c Text1 '张三' >/dev/null
ud type -w Form3 -c Text2 '青龙设计院' >/dev/null
qlx_screenshot installer_form3

# ---- version page: Tab leaves the company box, then Shift+N moves on
ud tab -w Form3 >/dev/null
ud chord N >/dev/null
check "the version page" "name=Form4 visible=1 .*$title" "$(ud wait -w Form4)"
page=$(ud list -w Form4)
check "version header" "name=Label2 .*text= {50,59}选择安装$" "$page"
check "2010 listed and ticked" "^item List1 0 ticked=1 text=\[Win32\]For AutoCAD2010简体中文版$" "$page"
check "2014 not installed" "^item List1 1 ticked=0 text=\[Win64\]For AutoCAD2014简体中文版\(未装安此版CAD\)$" "$page"
check "2018 listed and ticked" "^item List1 2 ticked=1 text=\[Win64\]For AutoCAD2018简体中文版$" "$page"
qlx_screenshot installer_form4

# ---- install folder page
ud chord -w Form4 N >/dev/null
check "the install folder page" "name=Form7 visible=1 .*client=493x360 $title" "$(ud wait -w Form7)"
page=$(ud list -w Form7)
check "folder header" "name=Label2 .*text= {50,59}安装文件夹$" "$page"
check "default folder" 'name=Text1 .*enabled=1 .*text=C:\\Program Files \(x86\)\\青龙系列\\QLX4\.0$' "$page"
# Ticked payload folders and the common files, shown in MB with up to three decimals.
required=$(find "$QLX_SETUP_DIR"/payload/{AutoCAD2010,AutoCAD2018,Shared} "$QLX_SETUP_DIR"/Uninstall.{exe,ini} \
  -type f -printf '%s\n' | awk '{ s += $1 } END { printf "%.3f", s / 1048576 }' | sed -E 's/0+$//; s/\.$/.0/')
check "3 GB counted in 64 bits" "name=Label7 .*text=${required//./\\.}$" "$page"
check "free space shown" "name=Label8 .*text=[0-9]*\.[0-9]{1,3}$" "$page"
check "Change button" "name=command4 .*enabled=1 .*text=更改\(H\)\.\.\.$" "$page"
ud type -w Form7 -c Text1 '' >/dev/null
ud keys -w Form7 -c Text1 HBNC >/dev/null
check "Shift+H, B, N and C typed into the folder box stay there" '^4$' \
  "$(ud text -w Form7 -c Text1 | tr -cd HBNC | wc -c)"
page=$(ud list)
check "the folder page stays" "name=Form7 visible=1" "$page"
check_not "nothing was pressed, no browser opened" "name=Form[46] visible=1|^message|title=浏览|选择目录" "$page"
ud tab -w Form7 >/dev/null  # the chords below are for the page, not the box
ud type -w Form7 -c Text1 D >/dev/null
check "a typed drive letter gets the product folders" '^D\\青龙系列\\QLX4\.0$' "$(ud text -w Form7 -c Text1)"
ud type -w Form7 -c Text1 'C://Apps\\\\Tools' >/dev/null
check "the folder is normalized" '^C:\\Apps\\Tools\\青龙系列\\QLX4\.0$' "$(ud text -w Form7 -c Text1)"
ud type -w Form7 -c Text1 '\\server\share' >/dev/null
check "a network path keeps one leading backslash" '^\\server\\share\\青龙系列\\QLX4\.0$' "$(ud text -w Form7 -c Text1)"
qlx_screenshot installer_form7

# ---- back to the version page: nothing ticked leads to the finish page
ud tab -w Form7 >/dev/null  # out of the folder box, whatever the typing left focused
ud chord -w Form7 B >/dev/null
check "Shift+B returns to the version page" "name=Form4 visible=1" "$(ud wait -w Form4)"
ud tick -w Form4 -c List1 0 0 >/dev/null
ud tick -w Form4 -c List1 2 0 >/dev/null
ud tick -w Form4 -c List1 1 1 >/dev/null
page=$(ud list -w Form4)
check_not "nothing ticked" "^item List1 [0-9] ticked=1" "$page"
ud chord -w Form4 N >/dev/null
check "the finish page" "name=Form6 visible=1 .*$title" "$(ud wait -w Form6)"
page=$(ud list -w Form6)
check "finish title" "name=Label1 .*text=安装成功$" "$page"
check "done line" "name=Label2 .*text=QLX4\.0安装已完成。$" "$page"
check "thanks line" "name=Label3 .*text=感谢您选择QLX4\.0。$" "$page"
check "finish hint" 'name=Label4 .*text=请单击"完成"退出该安装程序。$' "$page"
check "Finish button" "name=command2 .*enabled=1 .*text=完成<F>$" "$page"
check "Back disabled" "name=command1 .*enabled=0" "$page"
check "Cancel disabled" "name=command3 .*enabled=0" "$page"
check "more software ticked" "name=Check1 .*checked=1 text=了解更多软件$" "$page"
qlx_screenshot installer_form6

# No browser in the prefix: leave the web page closed, then Shift+F.
ud click -w Form6 -c Check1 >/dev/null
ud chord -w Form6 F >/dev/null
check "Shift+F ends the program" "^gone$" "$(ud gone -w Form6)"
check_exit "the program ends with status 0" "$qlx_installer_pid"

check_not "no product key" "QLX" "$(qlx_reg_query 'HKLM\SOFTWARE\青龙系列' /reg:32 /s)"
check_not "no uninstall entry" "QLX" "$(qlx_reg_query 'HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\QLX' /reg:32)"
check_not "no install folder" "." "$(ls "$WINEPREFIX/drive_c/Program Files (x86)/青龙系列" 2>/dev/null)"
check_not "no Start menu folder" "." "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '青龙系列' 2>/dev/null)"

qlx_checks_summary installer_wizard
