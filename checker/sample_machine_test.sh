#!/usr/bin/env bash
# qlxcheck's dry run on the sample machine, which lacks AutoCAD 2014 (section 1): it
# ends with status 0, plans the four versions the machine has, and lists 2014 as not
# tickable while no step of the plan names it; the user who is not logged on has the
# hive mounted, the profile steps and the unmount in every version.
# Usage: sample_machine_test.sh QLXCHECK QLXINSTALLER.INI SAMPLE-MACHINE.TXT
set -u
out=$("$1" --plan "$2" --machine "$3")
status=$?
failed=0
fail() { echo "FAILED: $1"; failed=1; }

[ "$status" -eq 0 ] || fail "exit status $status, not 0"
grep -qE '^versions \(platform sections\): 0 2 3 4 \(' <<<"$out" || fail "the planned sections are not 0 2 3 4"
grep -qxF '  not tickable: section 1 [Win64]For AutoCAD2014简体中文版(未装安此版CAD)' <<<"$out" ||
  fail "AutoCAD 2014 is not listed as not tickable"
for version in AutoCAD2010 AutoCAD2018 AutoCAD200i AutoCAD2021; do
  grep -qE "^[0-9]+\. .*正在为${version}安装" <<<"$out" || fail "no steps for $version"
done
steps=$(grep -E '^[0-9]+\. ' <<<"$out")
offline='S-1-5-21-0-0-0-1002'
for what in "mount C:\\\\users\\\\bob\\\\NTUSER\\.DAT \\(user $offline" "add support path .* under HKEY_USERS\\\\QLX-$offline\\\\" \
            "add trusted path .* under HKEY_USERS\\\\QLX-$offline\\\\" "unmount HKEY_USERS\\\\QLX-$offline"; do
  count=$(grep -cE "^[0-9]+\. $what" <<<"$steps")
  [ "$count" -ge 4 ] || fail "$count steps, not one a version at least: $what"
done
if grep -qE 'AutoCAD2014|R19\.1' <<<"$steps"; then fail "a step names AutoCAD 2014"; fi

[ "$failed" -eq 0 ] || { echo "$out"; exit 1; }
echo "sample machine: the plan installs 2010, 2018, 200i and 2021, not 2014, for the user not logged on too"
