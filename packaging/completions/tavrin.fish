# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for tavrin

set -l commands today list add remove import export

complete -c tavrin -f
complete -c tavrin -s h -l help -d 'Print the commands and options'
complete -c tavrin -l help-all -d 'Print the commands and options, with those of every Qt program'
complete -c tavrin -s v -l version -d 'Print the version'
complete -c tavrin -l home -x -a '(__fish_complete_directories)' -d 'Keep calendar.dat and the theme packs in a folder'
complete -c tavrin -l json -d 'today, list: print a JSON array of events'
complete -c tavrin -l yearly -d 'add, remove: the event every year'
complete -c tavrin -l iso -d 'export: CSV dates as YYYY-MM-DD'
complete -c tavrin -l notify -d 'today: show the event as a desktop notification too'

complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a today -d "Print today's event"
complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a list -d 'Print the events of a range of days'
complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a add -d "Add or replace the day's event"
complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a remove -d "Clear the day's event"
complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a import -d 'Merge the events of a .ics or .csv file'
complete -c tavrin -n "not __fish_seen_subcommand_from $commands" -a export -d 'Write every event to a .ics, .csv or .txt file'

# Folders, and the files whose extension is one of the arguments.
function __tavrin_files
    set -l pattern (string join '|' $argv)
    for path in (commandline -ct)*
        if test -d $path
            echo $path/
        else if string match -qir -- "\.($pattern)\$" $path
            echo $path
        end
    end
end
complete -c tavrin -n '__fish_seen_subcommand_from import' -a '(__tavrin_files ics csv)'
complete -c tavrin -n '__fish_seen_subcommand_from export' -a '(__tavrin_files ics csv txt)'
