#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The shell completions offer the commands, the options and, for import and
# export, only the files of the extensions those commands take.
#   check_completions.sh COMPLETIONS_DIR
set -uo pipefail
completions=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch a.ics b.csv c.txt d.jpg && mkdir sub
failed=0

expect() { # what, got, wanted
    if [[ "$2" != "$3" ]]; then
        echo "$1: got [$2], wanted [$3]" >&2
        failed=1
    fi
}

zsh -n "$completions/_tavrin" || failed=1
bash -n "$completions/tavrin.bash" || failed=1
fish --no-execute "$completions/tavrin.fish" || failed=1

bash_complete() {
    bash --norc --noprofile -c '
        source /usr/share/bash-completion/bash_completion
        source "$1"; shift
        COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
        COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}
        _tavrin tavrin "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}" | sort | tr "\n" " "' \
        _ "$completions/tavrin.bash" "$@"
}
if [[ -r /usr/share/bash-completion/bash_completion ]]; then
    expect "bash: commands" "$(bash_complete tavrin '')" "add export import list remove today "
    expect "bash: after --home" "$(bash_complete tavrin --home sub re)" "remove "
    expect "bash: options" "$(bash_complete tavrin list --j)" "--json "
    expect "bash: import" "$(bash_complete tavrin import '')" "a.ics b.csv sub "
    expect "bash: export" "$(bash_complete tavrin export '')" "a.ics b.csv c.txt sub "
    expect "bash: --home" "$(bash_complete tavrin --home '')" "sub "
else
    echo "bash-completion is not installed" >&2
    failed=1
fi

fish_complete() {
    fish --no-config -c "source '$completions/tavrin.fish'; complete -C '$1'" | cut -f1 | sort | tr '\n' ' '
}
expect "fish: commands" "$(fish_complete 'tavrin ')" "add export import list remove today "
expect "fish: options" "$(fish_complete 'tavrin --y')" "--yearly "
expect "fish: import" "$(fish_complete 'tavrin import ')" "a.ics b.csv sub/ "
expect "fish: export" "$(fish_complete 'tavrin export ')" "a.ics b.csv c.txt sub/ "
exit $failed
