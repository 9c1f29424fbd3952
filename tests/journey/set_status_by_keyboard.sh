#!/usr/bin/env bash
# Starts the real host on the sample review, changes a status with real key presses, quits, and
# looks for the change in the package with unzip. Needs an X display.
#   set_status_by_keyboard.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
host=
trap '[[ -z $host ]] || kill "$host" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$work XDG_STATE_HOME=$work
# Keeps Qt from starting a desktop bus, which would outlive the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
package=$work/house-review.kwx

fail() {
  echo "$1" >&2
  exit 1
}

# Runs a command until it succeeds, for a minute at most.
await() {
  for _ in {1..600}; do
    if "$@" >/dev/null 2>&1; then return; fi
    sleep 0.1
  done
  fail "timed out: $*"
}

first_status() {
  unzip -p "$package" 'sheet2?markups.xml' | sed -n 's/.*name="Status".*value="\(.*\)".*/\1/p' |
    sed -n 1p
}

holds_package() { [[ -n $(find "/proc/$host/fd" -lname "*/${package##*/}") ]]; }
has_quit() { ! kill -0 "$host"; }

"$bin/make-sample" "$work"
[[ $(first_status) == Question ]] || fail "the sample's first markup is no question"

"$bin/mrdx" "$package" &
host=$!
await xdotool search --onlyvisible --name '^Markup Set Manager$'
await holds_package
xdotool search --onlyvisible --name '^Markup Set Manager$' windowfocus --sync
sleep 1

keys() { xdotool key --delay 200 "$@"; }
keys Tab Tab Tab Tab  # From the first button to the tree.
keys Down Right Down  # The first sheet's first markup.
keys Tab d            # Its status: Done.
keys ctrl+q

await has_quit
wait "$host" || fail "the host ended with status $?"
host=
unzip -tq "$package"
[[ $(first_status) == Done ]] || fail "the status in the package is '$(first_status)', not Done"
