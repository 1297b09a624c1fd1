; The start-up benchmark's third yardstick: the kind of wizard users already know, an
; NSIS "Modern UI" installer in Simplified Chinese whose first page is a welcome page.
; Built by bench/startup_bench.sh with makensis -DOUTFILE=<exe>; it installs nothing.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"

Name "QLX"
OutFile "${OUTFILE}"
RequestExecutionLevel admin
InstallDir "$PROGRAMFILES64\QLX"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Section
SectionEnd
