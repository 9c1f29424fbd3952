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

"$bin/make-sample" "$work"
settings=$work/meridax/registry.txt
for signal in TERM KILL; do
  rm -f "$settings" "$work/meridax/workspace.xml"
  start_server
  start_host "$palette" "$package"
  await holds_package
  set_first_status d
  kill -s "$signal" "$server"
  await has_quit
  status=0
  wait "$host" || status=$?
  host=
  wait "$server" || true
  server=
  ((status == 1)) || fail "the X server's SIG$signal ended the host with status $status"
  [[ $(first_status) == Done ]] || fail "after SIG$signal the status is '$(first_status)', not Done"
  grep -q MarkupSetCount "$settings" || fail "SIG$signal did not write the settings"
  [[ -s $work/meridax/workspace.xml ]] || fail "SIG$signal did not keep the palettes' places"
  ! compgen -G "$TMPDIR/mrdx-*" || fail "SIG$signal left $(ls -R "$TMPDIR")"
  rm "$package"
  "$bin/make-sample" "$work"
done
