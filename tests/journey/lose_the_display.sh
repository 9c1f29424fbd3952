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
said_goodbye() { [[ $(tail -1 "$work/host.err") == "mrdx: the display has gone"* ]]; }
# The server names its display once it takes connections, or ends.
server_settles() { [[ -s $work/display ]] || ! kill -0 "$server"; }

# Ends the X server with this signal, and fails unless the host ends with a plain failure, having
# written its settings and the palettes' places, removed its temporary folder and said that the
# display has gone (unless $read_errors is no: nothing reads its standard error). With a second signal, sends it to the host a moment later, as a terminal that
# goes with the display does.
lose_display() {
  rm -f "$settings" "$work/meridax/workspace.xml"
  : >"$work/host.err"
  kill -s "$1" "$server"
  if (($# > 1)); then
    sleep 0.3
    kill -s "$2" "$host"
  fi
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
  [[ $read_errors == no ]] && return
  for _ in {1..20}; do if said_goodbye; then break; fi; sleep 0.1; done
  said_goodbye || fail "after SIG$1 the host's last words were: $(cat "$work/host.err")"
  ! grep -q '^X' "$work/host.err" || fail "the X library ended the host: $(cat "$work/host.err")"
}

"$bin/make-sample" "$work"
settings=$work/meridax/registry.txt
read_errors=yes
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

# The display goes while a large package is being saved from the tree's menu, and the host is told
# to end a moment later: the save finishes, and what the quit saves after it is saved once.
rm -rf "$work/other" "$work/gone.kwx"
"$bin/make-sample" "$work"
package=$work/house-review.kwx
python3 - "$package" <<'END'
import os, sys, zipfile

# A large entry that the save copies as it stands, so that the save takes a while.
path = sys.argv[1]
with open(path, 'rb') as file:
  header = file.read(12)
  entries = zipfile.ZipFile(file)
  with open(path + '.new', 'wb') as out:
    out.write(header)
    with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED, compresslevel=1) as archive:
      for entry in entries.infolist():
        archive.writestr(entry, entries.read(entry))
      with archive.open('large/noise.bin', 'w', force_zip64=True) as noise:
        block = os.urandom(1 << 20)
        for _ in range(200):
          noise.write(block)
os.replace(path + '.new', path)
END
start_server
start_host "$palette" "$package"
await holds_package
set_first_status d
palette_window=$(xdotool search --onlyvisible --name "$palette" | head -1)
xdotool mousemove --window "$palette_window" 60 96 click 3 && sleep 0.5
keys s # Save Markup Set
sleep 0.1
lose_display TERM TERM
[[ $(first_status) == Done ]] || fail "the large package's status is '$(first_status)', not Done"

# The terminal that goes with the display takes the reader of the host's standard error with it, as
# it takes a "| tee": the host's writes there fail, and the work is saved all the same.
rm "$package"
"$bin/make-sample" "$work"
start_server
"$bin/mrdx" "$package" 2> >(true) &
host=$!
await xdotool search --onlyvisible --name "$palette"
xdotool search --onlyvisible --name "$palette" windowfocus --sync
sleep 1
await holds_package
set_first_status d
read_errors=no
lose_display TERM
[[ $(first_status) == Done ]] || fail "without a reader of its errors the status is '$(first_status)'"
