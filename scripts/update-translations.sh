#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues up to date with the sources' texts.
#   update-translations.sh [FOLDER]
# Runs lupdate over the sources into FOLDER/tavrin_<lang>.ts (by default
# translations/). New texts come in unfinished, texts no longer in the
# sources are dropped. Locations are left out, so a catalogue changes only
# when a text does. LUPDATE names the tool when it is not Qt 6's usual one.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$root/translations}
lupdate=${LUPDATE:-}
if [[ -z $lupdate ]]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
        [[ -n $candidate && -x $candidate ]] && lupdate=$candidate && break
    done
fi
[[ -n $lupdate ]] || { echo "update-translations.sh: lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

languages=(de fr es ja ar)
ts_files=()
for language in "${languages[@]}"; do
    ts_files+=("$folder/tavrin_$language.ts")
done

cd "$root"
"$lupdate" -silent -locations none -no-obsolete -no-ui-lines -I . \
    app core exchange main_window settings_dialog support themes \
    -ts "${ts_files[@]}"
