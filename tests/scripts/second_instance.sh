#!/bin/bash
# Two programs on one program folder: while the first runs, a second start says so (on its
# standard error and in a message box), ends on SIGTERM with that box still open, and leaves
# every file of the folder as it was. Once the first is killed (-9), a new start runs normally,
# taking over the lock file the first left; so does one beside a lock file left empty long ago.
# Another computer's lock file refuses a start, naming that computer.
# $1: the built program.
set -u
bin="$1"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done; rm -rf "$work"' EXIT
prog="$work/program"
mkdir -p "$prog"
cp "$bin" "$prog/lavindor"
source "$(dirname "${BASH_SOURCE[0]}")/leallitas.bash"

# Starts the program in the background (its process id in $started); waits until the activation
# has created Jogcimek2.dat.
start() {
  rm -f "$prog/Jogcimek2.dat"
  (cd "$work" && QT_QPA_PLATFORM=offscreen exec "$prog/lavindor" >"$work/$1.txt" 2>&1) &
  local pid=$!
  pids+=("$pid")
  for _ in $(seq 1 300); do
    [ -f "$prog/Jogcimek2.dat" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null || { cat "$work/$1.txt"; fail "$1 ended on its own"; }
  started=$pid
}

# Starts a program that must be refused with message $2 (its process id in $refused_pid); waits
# for the message on its standard error.
refused() {
  (cd "$work" && QT_QPA_PLATFORM=offscreen exec "$prog/lavindor" >"$work/$1.txt" 2>&1) &
  refused_pid=$!
  pids+=("$refused_pid")
  for _ in $(seq 1 300); do
    grep -q "$2" "$work/$1.txt" && break
    kill -0 "$refused_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q "$2" "$work/$1.txt" || { cat "$work/$1.txt"; fail "no message from the start $1"; }
}

# Every file of the folder with its size, time and checksum.
snapshot() { (cd "$prog" && find . -type f -printf '%p %s %T@\n' | sort && find . -type f -exec md5sum {} + | sort); }

start first
first=$started
sleep 0.5
# The lock file the share keeps names the running program.
grep -qx "folyamat=$first" "$prog/lavindor-gep.lock" || fail "the lock file does not name the first program"
before=$(snapshot)

refused second "A program már fut ebből a mappából"
second=$refused_pid
sleep 0.3
kill -0 "$second" 2>/dev/null || fail "the second start ended before its message box was answered"
terminate "$second" 100 "the second start"
[ "$rc" -eq 1 ] || fail "the second start ended with $rc, not 1"
[ "$(snapshot)" = "$before" ] || fail "the second start changed the folder"
kill -0 "$first" 2>/dev/null || fail "the first program ended"

# A killed program's lock ends with it; the lock file it left, of this computer, is taken over,
# and goes at the exit.
kill -KILL "$first"
wait "$first" 2>/dev/null
start third
third=$started
grep -qx "folyamat=$third" "$prog/lavindor-gep.lock" || fail "the third start did not take the lock file over"
terminate "$third" 100 "the third start"
[ "$rc" -eq 0 ] || { cat "$work/third.txt"; fail "the third start ended with $rc"; }
[ -e "$prog/lavindor-gep.lock" ] && fail "the lock file stayed after the exit"

# Another computer's lock file, renewed just now: the start is refused, naming that computer.
printf 'LAVINDOR GEPZAR 1\ngep=IRODA-2\ngepazonosito=masik-gep\nfelhasznalo=anna\nfolyamat=4242\nota=2026-12-09T08:30:00\n' \
  >"$prog/lavindor-gep.lock"
before=$(snapshot)
refused masik "„IRODA-2” számítógép használja 2026.12.09. 08:30 óta (felhasználó: anna)"
masik=$refused_pid
terminate "$masik" 100 "the start beside another computer's lock"
[ "$rc" -eq 1 ] || fail "the start beside another computer's lock ended with $rc, not 1"
[ "$(snapshot)" = "$before" ] || fail "the start beside another computer's lock changed the folder"
rm -f "$prog/lavindor-gep.lock"

# A lock file emptied by a crash ten minutes ago stops no start.
: >"$prog/lavindor.lock"
touch -d '10 minutes ago' "$prog/lavindor.lock"
start fourth
fourth=$started
terminate "$fourth" 100 "the fourth start"
[ "$rc" -eq 0 ] || { cat "$work/fourth.txt"; fail "the fourth start ended with $rc"; }
echo "OK"
