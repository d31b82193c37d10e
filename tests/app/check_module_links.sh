#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the program's parts link, read from the built files: the program
# itself needs QtCore and libtavrin-core.so alone; the calendar needs neither
# libical nor the dialog's or the exchange code; core's code is in
# libtavrin-core.so only; the dialog's module holds none of the calendar's
# code but uses the calendar's own copy.
#   check_module_links.sh PROGRAM CORE CALENDAR SETTINGS COMMAND_LINE NOTIFY
set -uo pipefail
program=$1 core=$2 calendar=$3 settings=$4 command_line=$5 notify=$6
failures=0
fail() { echo "FAIL - $*"; failures=$((failures + 1)); }

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
# The symbols a file defines itself, demangled, but for the copies of inline
# functions and templates every user holds (weak and unique ones).
own_symbols() { nm -C --defined-only "$1" | awk '$2 !~ /^[wWvVu]$/ { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }
# Symbols of a namespace's own code: its functions, data, vtables, typeinfo
# (not another's function that merely returns one of its types).
of_namespace() { grep -E "^((vtable|typeinfo|typeinfo name|VTT|guard variable) for )?Tavrin::($1)::[^ (]*(\(|$)"; }

check_needs() { # FILE REGEX WHY: FILE needs no library matching REGEX
    local found
    found=$(needed "$1" | grep -E "$2" | tr '\n' ' ')
    [[ -z $found ]] || fail "$(basename "$1") needs $found($3)"
}
check_needs "$program" 'libical|Qt6(Gui|Widgets|DBus)|^tavrin-' "the program starts on QtCore and core alone"
needed "$program" | grep -qx libtavrin-core.so || fail "the program does not link libtavrin-core.so"
check_needs "$command_line" 'Qt6(Gui|Widgets)' "the command line needs no display"
check_needs "$calendar" 'libical' "the calendar starts without libical"
needed "$settings" | grep -qx tavrin-calendar.so || fail "the dialog's module does not use tavrin-calendar.so"

for file in "$program" "$calendar" "$settings" "$command_line" "$notify"; do
    copied=$(own_symbols "$file" | of_namespace Core | head -3)
    [[ -z $copied ]] || fail "$(basename "$file") holds a copy of core's code: $copied"
done
copied=$(own_symbols "$calendar" | of_namespace 'Exchange|SettingsDialog' | head -3)
[[ -z $copied ]] || fail "the calendar holds the dialog's or the exchange code: $copied"
copied=$(own_symbols "$settings" | of_namespace 'Support|Themes|MainWindow' | head -3)
[[ -z $copied ]] || fail "the dialog's module holds a copy of the calendar's code: $copied"
# The dialog's module finds every part of the calendar it uses there.
used=$(nm -D --undefined-only "$settings" | awk '{ print $2 }' | c++filt | of_namespace 'Support|Themes|MainWindow' | sort -u)
exported=$(nm -D --defined-only "$calendar" | awk '{ print $3 }' | c++filt | sort -u)
missing=$(comm -23 <(echo "$used") <(echo "$exported") | head -3)
[[ -z $missing ]] || fail "the calendar does not offer what the dialog uses: $missing"
[[ -n $(own_symbols "$core" | of_namespace Core) ]] || fail "libtavrin-core.so holds no core code"

((failures == 0)) && echo "ok   - every part links what it should"
((failures == 0))
