#!/usr/bin/env bash
# Ends the real host with signals, as a closed terminal, Ctrl+C or a logout does: the first
# quits as Ctrl+Q does, so a changed status reaches the package and the settings are written, and a
# burst of them is that one request; a second one while a quit asks, a signal's or Ctrl+Q's, ends
# the host at once. Neither leaves a temporary folder behind.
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

# Sends the signals at once, and fails unless the host ends with the status of one of them: the
# first's, as the host's own test shows, unless a busy machine spread them over two requests.
end_by() {
  local status=0 statuses=" "
  for each in "$@"; do
    kill -s "$each" "$host"
    statuses+="$((128 + $(kill -l "$each"))) "
  done
  await has_quit
  wait "$host" || status=$?
  host=
  [[ $statuses == *" $status "* ]] || fail "SIG$1 ended the host with status $status"
  ! compgen -G "$TMPDIR/mrdx-*" || fail "SIG$1 left $(ls -R "$TMPDIR")"
}

"$bin/make-sample" "$work"
settings=$work/meridax/registry.txt
# However many signals come in a burst, they are one request, which the quit answers.
for burst in TERM HUP INT "HUP INT TERM HUP INT TERM HUP INT TERM"; do
  read -ra signals <<<"$burst"
  signal=${signals[0]}
  rm -f "$settings" "$work/meridax/workspace.xml"
  start_host "$palette" "$package"
  await holds_package
  set_first_status d
  end_by "${signals[@]}"
  [[ $(first_status) == Done ]] || fail "after SIG$signal the status is '$(first_status)', not Done"
  grep -q MarkupSetCount "$settings" || fail "SIG$signal did not write the settings"
  [[ -s $work/meridax/workspace.xml ]] || fail "SIG$signal did not keep the palettes' places"
  rm "$package"
  "$bin/make-sample" "$work"
done

asking() { (($(xdotool search --onlyvisible --name '^Meridax$' | wc -l) == 2)); }

# A package that has gone cannot be saved, so the quit tells so and then asks whether to quit
# anyway; a signal while it asks ends the host, the changes lost as the question warned.
start_host "$palette" "$package"
await holds_package
set_first_status d
mv "$package" "$work/moved.kwx"
kill -s TERM "$host"
await xdotool search --onlyvisible --name '^Markup Set Not Saved$'
keys Return
await asking
sleep 1 # A signal that follows the first at once only repeats it.
end_by INT
mv "$work/moved.kwx" "$package"

# While Ctrl+Q's quit asks, at its alert or at "Quit Anyway / Stay", a signal is the second
# request: it ends the host at once, and never answers "Stay".
for question in alert quit-anyway; do
  start_host "$palette" "$package"
  await holds_package
  set_first_status d
  mv "$package" "$work/moved.kwx"
  keys ctrl+q
  await xdotool search --onlyvisible --name '^Markup Set Not Saved$'
  if [[ $question == quit-anyway ]]; then
    keys Return
    await asking
  fi
  end_by TERM
  mv "$work/moved.kwx" "$package"
done

# Nothing runs on SIGKILL: the next host removes what the killed one left.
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
