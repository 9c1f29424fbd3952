#!/usr/bin/env bash
# Starts the real host on the sample review, changes a status with real key presses, quits, and
# looks for the change in the package with unzip. Needs an X display.
#   set_status_by_keyboard.sh BIN_FOLDER
set -euo pipefail
bin=$1
# shellcheck source-path=SCRIPTDIR source=host_on_a_display.sh
source "$(dirname "$0")/host_on_a_display.sh"

"$bin/make-sample" "$work"
[[ $(first_status) == Question ]] || fail "the sample's first markup is no question"

start_host "$palette" "$package"
await holds_package
keys Tab Tab Tab Tab  # From the first button to the tree.
keys Down Right Down  # The first sheet's first markup.
keys Tab d            # Its status: Done.
quit_host

unzip -tq "$package"
[[ $(first_status) == Done ]] || fail "the status in the package is '$(first_status)', not Done"
