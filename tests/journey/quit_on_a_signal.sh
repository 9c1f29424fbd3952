#!/usr/bin/env bash
# Ends the real host with signals, as a closed terminal, Ctrl+C or a logout does: the first
# quits as Ctrl+Q does, so a changed status reaches the package and the settings are written; a
# second one while the quit asks ends the host at once. Neither leaves a temporary folder behind.
# Needs an X display.
#   quit_on_a_signal.sh BIN_FOLDER
set -euo pipefail
bin=$1
# shellcheck source-path=SCRIPTDIR source=host_on_a_display.sh
source "$(dirname "$0")/host_on_a_display.sh"
# Job control starts the host with the signals of a terminal's job: a background job of a plain
# script would ignore SIGINT.
set -m
export TMPDIR=$work/temporary
mkdir "$TMPDIR"

first_status() {
  unzip -p "$package" 'sheet2?markups.xml' | sed -n 's/.*name="Status".*value="\(.*\)".*/\1/p' |
    sed -n 1p
}

# Sets the first markup's status with the keyboard, and waits until the host has a temporary
# folder, which the preview of the markup's sheet needs.
set_first_status() {
  keys Tab Tab Tab Tab Down Right Down Tab "$1"
  await compgen -G "$TMPDIR/mrdx-*"
}

# Sends the signal, and at once any that follow it, and fails unless the host ends with the first
# one's status.
end_by() {
  local signal=$1 status=0
  for each in "$@"; do kill -s "$each" "$host"; done
  await has_quit
  wait "$host" || status=$?
  host=
  ((status == 128 + $(kill -l "$signal"))) || fail "SIG$signal ended the host with status $status"
  ! compgen -G "$TMPDIR/mrdx-*" || fail "SIG$signal left $(ls -R "$TMPDIR")"
}

"$bin/make-sample" "$work"
settings=$work/meridax/registry.txt
for signal in TERM HUP INT; do
  rm -f "$settings" "$work/meridax/workspace.xml"
  start_host "$palette" "$package"
  await holds_package
  set_first_status d
  # A closed terminal may send its hangup twice, or a logout a hangup after its request:
  # that is still one request.
  if [[ $signal == HUP ]]; then end_by HUP TERM; else end_by "$signal"; fi
  [[ $(first_status) == Done ]] || fail "after SIG$signal the status is '$(first_status)', not Done"
  grep -q MarkupSetCount "$settings" || fail "SIG$signal did not write the settings"
  [[ -s $work/meridax/workspace.xml ]] || fail "SIG$signal did not keep the palettes' places"
  rm "$package"
  "$bin/make-sample" "$work"
done


# A package that has gone cannot be saved, so the quit tells so and then asks whether to quit
# anyway; a signal while it asks ends the host, the changes lost as the question warned.
start_host "$palette" "$package"
await holds_package
set_first_status d
mv "$package" "$work/moved.kwx"
kill -s TERM "$host"
await xdotool search --onlyvisible --name '^Markup Set Not Saved$'
keys Return
asking() { (($(xdotool search --onlyvisible --name '^Meridax$' | wc -l) == 2)); }
await asking
sleep 1 # A signal that follows the first at once only repeats it.
end_by INT

# Nothing runs on SIGKILL: the next host removes what the killed one left.
mv "$work/moved.kwx" "$package"
start_host "$palette" "$package"
await holds_package
set_first_status r
killed=$(compgen -G "$TMPDIR/mrdx-*")
kill -s KILL "$host"
await has_quit
host=
[[ -d $killed ]] || fail "SIGKILL left no folder to remove"
start_host "$palette"
[[ ! -e $killed ]] || fail "the next host left the killed one's $killed"
quit_host
