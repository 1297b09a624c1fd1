#!/usr/bin/env bash
# An installation into a folder the user typed on the install folder page, and its
# removal: the product lands below the typed folder (the series and product levels
# added), nothing goes to the default folder, the profiles and records name the chosen
# folder; the removal takes the product folder and the series folder it made there,
# while the typed folder itself and the user's file in it stay, and the machine is
# otherwise as before.
set -u
source "$QLX_SOURCE_DIR/tests/wine/harness.sh"
source "$QLX_SOURCE_DIR/tests/wine/checks.sh"
source "$QLX_SOURCE_DIR/tests/wine/simulate-autocad.sh"
source "$QLX_SOURCE_DIR/tests/wine/machine-state.sh"
QLX_WALK_SHOTS="$QLX_ARTIFACTS/chosen_folder"
qlx_wine_begin
source "$QLX_SOURCE_DIR/tests/wine/installer-scenario.sh"
source "$QLX_SOURCE_DIR/tests/wine/walk-product.sh"
rm -rf "$QLX_WALK_SHOTS"
qlx_installer_setup
# AutoCAD keeps start-up applications of its own, so its Applications key is there before.
qlx_simulate_autocad '32|R18.0\ACAD-8001:804|C:\Program Files (x86)\AutoCAD 2010|app=AcadVBA' || exit 1

chosen='C:\Apps'
installed="$chosen\\青龙系列\\QLX4.0"
apps="$WINEPREFIX/drive_c/Apps"
mkdir -p "$apps"
echo mine >"$apps/mine.txt"
state="$QLX_WINE_DIR/state"
tab=$'\t'
qlx_machine_state "$state.0" || exit 1

# ---- installation into the typed folder
qlx_walk_installer_to_folder_page || { qlx_checks_summary chosen_folder; exit 1; }
ud type -w Form7 -c Text1 "$chosen" >/dev/null
check_line "the typed folder gets the series and product levels" "$installed" "$(ud text -w Form7 -c Text1)"
ud chord -w Form7 N >/dev/null
qlx_walk_installer_finish || { qlx_checks_summary chosen_folder; exit 1; }

check "the product folder below the typed folder" '^qlx\.lsp$' "$(ls "$apps/青龙系列/QLX4.0/AutoCAD2010" 2>&1)"
check "the shared folder beside it" 'readme\.txt' "$(ls "$apps/青龙系列/QLX4.0/QLX Shared" 2>&1)"
check_not "nothing in the default folder" '.' "$(ls "$WINEPREFIX/drive_c/Program Files (x86)/青龙系列" 2>/dev/null)"
check "InstallPath names the typed folder" "REG_SZ +$(literal "$installed")$" \
  "$(qlx_reg_query_utf8 'HKLM\SOFTWARE\青龙系列\QLX' /v InstallPath /reg:32)"
check "the profile's support path names it" "$(literal "$installed\\AutoCAD2010;$installed\\QLX Shared;")$" \
  "$(qlx_reg_query_utf8 'HKCU\Software\Autodesk\AutoCAD\R18.0\ACAD-8001:804\Profiles\<<Unnamed Profile>>\General' /v ACAD)"

# ---- removal
qlx_walk_uninstaller '.' || { qlx_checks_summary chosen_folder; exit 1; }
check "the removal's uninstaller, configuration and DelMe.bat are gone" '^$' "$(qlx_walk_self_removal)"
check "the series folder it made is gone; the typed folder and the user's file stay" '^mine\.txt$' "$(ls "$apps")"
qlx_machine_state "$state.1" || exit 1
check "nothing else of the product is left" '^$' "$(qlx_walk_kept_by_design "$state.0" "$state.1")"
qlx_machine_state_diff "$state.0" "$state.1" >"$QLX_ARTIFACTS/chosen_folder_left.diff"

qlx_checks_summary chosen_folder
