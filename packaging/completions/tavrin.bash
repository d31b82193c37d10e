# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tavrin

_tavrin()
{
    local cur prev words cword
    _init_completion || return

    local commands="today list add remove import export"
    local options="-h --help --help-all -v --version --home --json --yearly --iso --notify"

    case $prev in
        --home)
            _filedir -d
            return
            ;;
    esac

    local command="" i
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --home) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
        return
    fi
    case $command in
        "") COMPREPLY=($(compgen -W "$commands" -- "$cur")) ;;
        import) _filedir '@(ics|csv)' ;;
        export) _filedir '@(ics|csv|txt)' ;;
    esac
}
complete -F _tavrin tavrin
