#!/usr/bin/env bash
# What a newcomer's terminal shows of a client profile: the command's own output and status, none
# of the session bus daemon's warnings; and the profile's bus ends with its command.
set -euo pipefail
in_profile=$1
scratch=$(mktemp -d /tmp/kx-inprofile.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*"; echo "0 passed, 1 failed"; exit 1; }

status=0
"$in_profile" "$scratch/p" bash -c 'echo "bus $DBUS_SESSION_BUS_ADDRESS"; exit 7' >"$scratch/out" 2>"$scratch/err" || status=$?
[[ $status -eq 7 ]] || fail "the command's status 7 came back as $status"
grep -q '^bus unix:' "$scratch/out" || fail "the command had no session bus: $(cat "$scratch/out")"
[[ ! -s "$scratch/err" ]] || fail "the terminal got: $(cat "$scratch/err")"
address=$(sed -n 's/^bus //p' "$scratch/out")
socket=${address#unix:path=}
socket=${socket%%,*}
listening() { ss -xl 2>/dev/null | grep -qF "$socket"; }
for _ in $(seq 100); do
  listening || break
  sleep 0.05
done
! listening || fail "the profile's bus $address outlived its command"
echo "1 passed, 0 failed"
