#!/usr/bin/env bash
# Ends the X server under the real host that holds a change, as a dropped "ssh -X" session or a
# desktop that goes does: the host saves as its quit does, writes its settings and the palettes'
# places, removes its temporary folder and ends with a plain failure. Starts X servers of its own.
#   lose_the_display.sh BIN_FOLDER
set -euo pipefail
bin=$1
# shellcheck source-path=SCRIPTDIR source=host_on_a_display.sh
source "$(dirname "$0")/host_on_a_display.sh"
server=
trap '[[ -z $host ]] || kill "$host" 2>/dev/null; [[ -z $server ]] || kill "$server" 2>/dev/null
  rm -rf "$work"' EXIT
export TMPDIR=$work/temporary
mkdir "$TMPDIR"

# Starts an X server on a free display of a range that "xvfb-run -a" leaves to others, trying the
# next one should another server take it first.
start_server() {
  for number in {400..499}; do
    [[ ! -e /tmp/.X$number-lock ]] || continue
    : >"$work/display"
    Xvfb ":$number" -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>/dev/null &
    server=$!
    await server_settles
    if [[ -s $work/display ]]; then
      export DISPLAY=:$number
      return
    fi
    wait "$server" || true
  done
  fail "no display is free"
}
# The server names its display once it takes connections, or ends.
server_settles() { [[ -s $work/display ]] || ! kill -0 "$server"; }

# Ends the X server with this signal, and fails unless the host ends with a plain failure, having
# written its settings and the palettes' places and removed its temporary folder.
lose_display() {
  rm -f "$settings" "$work/meridax/workspace.xml"
  kill -s "$1" "$server"
  await has_quit
  local status=0
  wait "$host" || status=$?
  host=
  wait "$server" || true
  server=
  ((status == 1)) || fail "the X server's SIG$1 ended the host with status $status"
  grep -q MarkupSetCount "$settings" || fail "SIG$1 did not write the settings"
  [[ -s $work/meridax/workspace.xml ]] || fail "SIG$1 did not keep the palettes' places"
  ! compgen -G "$TMPDIR/mrdx-*" || fail "SIG$1 left $(ls -R "$TMPDIR")"
}

"$bin/make-sample" "$work"
settings=$work/meridax/registry.txt
for signal in TERM KILL; do
  start_server
  start_host "$palette" "$package"
  await holds_package
  set_first_status d
  lose_display "$signal"
  [[ $(first_status) == Done ]] || fail "after SIG$signal the status is '$(first_status)', not Done"
  rm "$package"
  "$bin/make-sample" "$work"
done

# The display goes while the quit's own save tells that the first of two changed sets cannot be
# saved: the other set is saved all the same.
mkdir "$work/other"
"$bin/make-sample" "$work/other"
first=$work/first.kwx
mv "$package" "$first"
start_server
start_host "$palette" "$first" "$work/other/house-review.kwx"
package=$work/other/house-review.kwx
set_first_status d
palette_window=$(xdotool search --onlyvisible --name "$palette" | head -1)
click() { xdotool mousemove --window "$palette_window" "$@" click 1 && sleep 1; }
click 60 45 # The set selector's list,
click 60 64 # its first set,
click 60 96 # and the package at the top of the tree.
keys Down Right Down Tab d
mv "$first" "$work/gone.kwx"
keys ctrl+q
await xdotool search --onlyvisible --name '^Markup Set Not Saved$'
lose_display TERM
package=$work/other/house-review.kwx
[[ $(first_status) == Done ]] || fail "the other set's status is '$(first_status)', not Done"
package=$work/gone.kwx
[[ $(first_status) == Question ]] || fail "the package that went was written"
