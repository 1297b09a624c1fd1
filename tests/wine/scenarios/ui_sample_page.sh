#!/usr/bin/env bash
# The widgets drawn by Windows for real: a sample page built from them is driven from
# outside by the UI driver (chords, clicks, typing, ticks, close requests, message
# boxes) and read back; a screenshot of it goes to $QLX_ARTIFACTS/ui_sample_page.png.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
qlx_wine_begin
qlx_virtual_desktop

bin="$QLX_BUILD_DIR/tests/wine/uidriver"

wine "$bin/ui_sample_page.exe" >/dev/null 2>&1 &
page_pid=$!
check "the page opens" "name=SamplePage visible=1" "$(ud wait -w SamplePage -t 30000)"

page=$(ud list -w SamplePage)
check "client area of 7425 x 5430 twips at 96 dpi" "client=495x362 title=示例QLX4.0安装程序$" "$page"
check "Next placed from twips" "name=command2 .*kind=push rect=296,328,73,21 enabled=0 .*text=下一步<N>$" "$page"
check "Back disabled" "name=command1 .*enabled=0 .*text=<返回\(B\)$" "$page"
# All but the blanks that would push the title past the band (a bold blank is 7 pixels).
check "header keeps its leading spaces" "name=Label1 .*text= {50,59}许可协议$" "$page"
check "licence lines with CR LF" "name=Text1 .*text=【重要须知】—请认真阅读：\\\\r\\\\n1\. " "$page"
check "second option selected" "name=Option2 .*kind=option .*checked=1" "$page"
check "check box ticked" "name=Check1 .*kind=check .*checked=1 text=了解更多软件$" "$page"
check "list items with their ticks" "^item List1 0 ticked=1 text=\[Win64\]For AutoCAD2020简体中文$" "$page"
check "unavailable item unticked" "^item List1 1 ticked=0 text=.*\(未安装AutoCAD\)$" "$page"

ud chord -w SamplePage N >/dev/null
check "Shift+N does nothing while Next is disabled" "^就绪$" "$(ud text -w SamplePage -c Label3)"

ud click -w SamplePage -c Option1 >/dev/null
check "choosing the first option enables Next" "name=command2 .*enabled=1" "$(ud list -w SamplePage)"

# Another program has the keyboard: the page's poll must leave the chord alone.
wine "$bin/ui_sample_page.exe" Other >/dev/null 2>&1 &
other_pid=$!
check "another program opens in front" "name=Other visible=1 foreground=1" "$(ud wait -w Other -t 30000)"
ud chord N >/dev/null
check "a chord typed into another program does not press Next" "^就绪$" "$(ud text -w SamplePage -c Label3)"
ud chord -w Other C >/dev/null
check "the other program ends" "^answered$" "$(ud answer yes)"
ud gone -w Other >/dev/null

check "the driver brings the page to the front" "foreground=1" "$(ud chord -w SamplePage N)"
check "Shift+N presses Next" "^已前进[1-9]步$" "$(ud text -w SamplePage -c Label3)"

ud type -w SamplePage -c Text2 D >/dev/null
check "typed text runs the change handler" "^D\\\\示例\\\\QLX4\.0$" "$(ud text -w SamplePage -c Text2)"

ud tick -w SamplePage -c List1 1 1 >/dev/null
ud tick -w SamplePage -c List1 0 0 >/dev/null
items=$(ud list -w SamplePage)
check "a tick on an unavailable item is undone" "^item List1 1 ticked=0" "$items"
check "an available item unticks" "^item List1 0 ticked=0" "$items"

ud close -w SamplePage >/dev/null
check_stays "a close request is refused" SamplePage

qlx_screenshot ui_sample_page

ud click -w SamplePage -c command3 >/dev/null
check "Cancel asks first" "^message .*title=提示 text=安装尚未完成，是否真的要退出安装？$" "$(ud answer no)"
check_stays "answering No keeps the page" SamplePage

ud chord -w SamplePage C >/dev/null
check "Shift+C asks again" "^answered$" "$(ud answer yes)"
check "answering Yes ends the program" "^gone$" "$(ud gone -w SamplePage)"
# Both programs are gone: their Wine launchers end with them.
ended() { ! kill -0 "$page_pid" 2>/dev/null && ! kill -0 "$other_pid" 2>/dev/null; }
check "the programs end" "^ended$" "$(qlx_wait_for 10 ended && echo ended)"

qlx_checks_summary ui_sample_page
