# shellcheck shell=bash disable=SC2034,SC2154
# The start, the waits and the quitting that the scripts driving the real host on an X display
# share. Source it with the folder of the built programs as $bin; it makes a private home in $work
# and removes it at the end.
work=$(mktemp -d)
host=
trap '[[ -z $host ]] || kill "$host" 2>/dev/null; rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=xcb HOME=$work XDG_CONFIG_HOME=$work XDG_STATE_HOME=$work
# Keeps Qt from starting a desktop bus, which would outlive the test.
export DBUS_SESSION_BUS_ADDRESS=disabled:
package=$work/house-review.kwx
palette='^Markup Set Manager$'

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

# The status of the first markup of the package's first sheet.
first_status() {
  unzip -p "$package" 'sheet2?markups.xml' | sed -n 's/.*name="Status".*value="\(.*\)".*/\1/p' |
    sed -n 1p
}

holds_package() { [[ -n $(find "/proc/$host/fd" -lname "*/${package##*/}") ]]; }
has_quit() { ! kill -0 "$host"; }

# Starts the host with these arguments, and gives the keyboard to the window named by the pattern
# once it shows.
start_host() {
  local window=$1
  shift
  # Its standard error goes on to the script's, and into $work/host.err.
  "$bin/mrdx" "$@" 2> >(tee -a "$work/host.err" >&2) &
  host=$!
  await xdotool search --onlyvisible --name "$window"
  xdotool search --onlyvisible --name "$window" windowfocus --sync
  sleep 1
}

keys() { xdotool key --delay 200 "$@"; }

# Sets the first markup's status with the keyboard, and waits until the host has a temporary
# folder, which the preview of the markup's sheet needs. Needs $TMPDIR.
set_first_status() {
  keys Tab Tab Tab Tab Down Right Down Tab "$1"
  await compgen -G "$TMPDIR/mrdx-*"
}

# Quits with Ctrl+Q, and fails unless the host ends well.
quit_host() {
  keys ctrl+q
  await has_quit
  wait "$host" || fail "the host ended with status $?"
  host=
}
