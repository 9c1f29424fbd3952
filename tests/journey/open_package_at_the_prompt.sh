#!/usr/bin/env bash
# Starts the real host, turns its file dialogs off at the command line and opens the sample review
# there by typing its name, all with real key presses; the recent packages name it by its whole
# path. Needs an X display.
#   open_package_at_the_prompt.sh BIN_FOLDER
set -euo pipefail
bin=$1
# shellcheck source-path=SCRIPTDIR source=host_on_a_display.sh
source "$(dirname "$0")/host_on_a_display.sh"

shown_windows() { xdotool search --onlyvisible --pid "$host" | wc -l; }

enter() {
  xdotool type --delay 50 "$1"
  keys Return
}

"$bin/make-sample" "$work"
# The package is typed as a name in the host's folder, which a later start may not share.
cd "$work"
start_host 'Meridax$'
[[ $(shown_windows) == 1 ]] || fail "the host shows $(shown_windows) windows at its start"

enter FILEDIA
enter 0
enter OPENKWXMARKUP
sleep 1
[[ $(shown_windows) == 1 ]] || fail "a dialog asks for the package"
enter house-review
await holds_package
await xdotool search --onlyvisible --name "$palette"
quit_host
grep -qxF "MarkupSet1=text:$package" "$work/meridax/registry.txt" ||
  fail "the recent packages do not name $package"
