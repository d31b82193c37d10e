#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real calendar under ar_EG on an X server of its own (Xvfb and openbox,
# the date fixed by libfaketime): it starts with its Arabic catalogue, lays
# out from the right (its first row from the right, the previous month's
# arrow on the right, pointing right), and a screenshot of it is kept as screenshots/calendar_ar_EG.xwd
# in the folder the test runs in.
#   run_locale_e2e.sh PATH_TO_TAVRIN
# Exit status: 0 all checks passed, 1 a check failed, 77 a tool is missing.
set -uo pipefail

tavrin=${1:?usage: run_locale_e2e.sh PATH_TO_TAVRIN}
here=$(dirname "${BASH_SOURCE[0]}")
source "$here/lib.sh"
python=/usr/bin/python3
e2e_begin xwd
[[ -x $python ]] || skip "python3 is not installed"
[[ -x $tavrin ]] || { echo "FAIL: $tavrin is not an executable"; exit 1; }
start_session

make_tavrin_env
tavrin_env+=(LC_ALL=ar_EG.UTF-8 LANG=ar_EG.UTF-8)
env -i "${tavrin_env[@]}" "$tavrin" >"$work/tavrin.log" 2>&1 &
pid=$!
started+=("$pid")
wait_until 15 desktop_window_of "$pid" >/dev/null || { fail "no calendar window appeared"; cat "$work/tavrin.log"; exit 1; }
cal=$(desktop_window_of "$pid")
sleep 2 # the splash window closes after 1.5 s
pass "the calendar starts under ar_EG"

mkdir -p screenshots
shot=screenshots/calendar_ar_EG.xwd
xwd -silent -id "$cal" -out "$shot" && pass "a screenshot: $PWD/$shot" || fail "xwd took no screenshot"
# March 2002 begins on a Friday, the sixth day of Egypt's week (Saturday
# first): right to left, its day 1 sits in the first row's leftmost box, the
# five boxes before it to the right, empty. The arrows keep their shapes on
# their sides: "<" on the left (the next month, further on in reading), ">"
# on the right (the previous one).
read -r left right row < <("$python" "$here/calendar_shot.py" "$shot" 2>&1)
check "the first row runs from the right" "#......" "$row"
check "the arrows point outwards" "left right" "$left $right"

# The command line speaks the same language.
message=$(env -i "${tavrin_env[@]}" "$tavrin" frobnicate 2>&1)
check "the command line's message in Arabic" "tavrin: أمر غير معروف 'frobnicate' (جرّب tavrin --help)" "$message"

kill -0 "$pid" 2>/dev/null && pass "the calendar still runs" || fail "the calendar ended"
e2e_finish "$work/tavrin.log"
