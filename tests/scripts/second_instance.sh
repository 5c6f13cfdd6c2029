#!/bin/bash
# Two programs on one program folder: while the first runs, a second start says so (on its
# standard error and in a message box), ends on SIGTERM with that box still open, and leaves
# every file of the folder as it was. Once the first is killed (-9), a new start runs normally,
# taking over the lock file the first left; so does one beside a lock file left empty long ago.
# Another computer's lock file refuses a start, naming that computer, while it watches whether
# that computer renews it. A second computer of its own (its own host name, machine id, boot id
# and process numbers, in namespaces of its own, and, as on sshfs, a flock that does not reach
# the first's) on the same folder is refused while the first runs; at the question about the
# lock it left when it was killed, Escape changes nothing.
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

# Another computer's lock file: the start names that computer while it watches the lock.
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

# The second computer: runs the program (offscreen) in namespaces of its own, with a host name,
# machine id and boot id of its own, and a lavindor.lock of its own at the folder's (sshfs and
# gvfs keep each computer's flock to itself). Its process id outside in $masodik, the program's
# in $masodik_prog.
if ! unshare --uts --mount --pid --fork --mount-proc true 2>/dev/null; then
  echo "OK (no namespaces here: the second computer was not tried)"
  exit 0
fi
masodik_gep() {
  : >"$prog/lavindor.lock"
  (cd "$work" && exec unshare --uts --mount --pid --fork --mount-proc bash -c '
    hostname IRODA-2
    echo 0123456789abcdef0123456789abcdef >"$0/machine-id" && mount --bind "$0/machine-id" /etc/machine-id
    cat /proc/sys/kernel/random/uuid >"$0/boot_id" && mount --bind "$0/boot_id" /proc/sys/kernel/random/boot_id
    : >"$0/lavindor.lock" && mount --bind "$0/lavindor.lock" "$1/lavindor.lock"
    QT_QPA_PLATFORM=offscreen exec "$1/lavindor"' "$work" "$prog" >"$work/$1.txt" 2>&1) &
  masodik=$!
  pids+=("$masodik")
  masodik_prog=""
  for _ in $(seq 1 100); do
    masodik_prog=$(pgrep -P "$masodik" | head -1)
    [ -n "$masodik_prog" ] && break
    sleep 0.1
  done
  [ -n "$masodik_prog" ] || fail "the second computer did not start the program"
}
# Waits up to $2 seconds for $3 in the output of the run $1.
var() {
  for _ in $(seq 1 $(($2 * 10))); do
    grep -q "$3" "$work/$1.txt" && return 0
    sleep 0.1
  done
  cat "$work/$1.txt"
  fail "$1: no \"$3\" within $2 s"
}
# Every file but the lock files, which the running program renews.
snapshot_zar_nelkul() { snapshot | grep -v 'lavindor.*\.lock'; }

# While the first computer runs the program, the second's start names it and waits; the first
# renews its lock within a minute, and the second is refused, changing nothing.
start otodik
otodik=$started
before=$(snapshot_zar_nelkul)
masodik_gep masodik_gep
var masodik_gep 10 "„$(hostname)” számítógép használja"
var masodik_gep 100 "Egyszerre csak egy példány dolgozhat"
kill -TERM "$masodik_prog"
wait "$masodik"
rc=$?
[ "$rc" -eq 1 ] || fail "the start on the second computer ended with $rc, not 1"
[ "$(snapshot_zar_nelkul)" = "$before" ] || fail "the start on the second computer changed the folder"
grep -qx "folyamat=$otodik" "$prog/lavindor-gep.lock" || fail "the lock file no longer names the first computer's program"
terminate "$otodik" 100 "the fifth start"
[ "$rc" -eq 0 ] || { cat "$work/otodik.txt"; fail "the fifth start ended with $rc"; }

# The second computer runs the program and is killed: its lock file stays, and this computer
# asks whether the program still runs there once the lock was not renewed while it watched
# (its renewal period shortened to a second, so the watch takes seconds). Escape at the
# question ends the start and leaves every file as it was.
masodik_gep hatodik
for _ in $(seq 1 300); do
  grep -q '^gep=IRODA-2$' "$prog/lavindor-gep.lock" 2>/dev/null && [ -f "$prog/Jogcimek2.dat" ] && break
  sleep 0.1
done
grep -q '^gep=IRODA-2$' "$prog/lavindor-gep.lock" || { cat "$work/hatodik.txt"; fail "the second computer took no lock"; }
kill -KILL "$masodik_prog"
wait "$masodik" 2>/dev/null
sed -i 's/^frissites=.*/frissites=1/' "$prog/lavindor-gep.lock"
: >"$prog/lavindor.lock"
before=$(snapshot)
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null; then
  # An X server of its own, on a display number it chooses itself (free whatever other tests
  # start meanwhile).
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/kijelzo" >/dev/null 2>&1 &
  pids+=("$!")
  for _ in $(seq 1 100); do
    [ -s "$work/kijelzo" ] && break
    sleep 0.1
  done
  [ -s "$work/kijelzo" ] || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/kijelzo")"
  (cd "$work" && QT_QPA_PLATFORM=xcb exec "$prog/lavindor") >"$work/hetedik.txt" 2>&1 &
  hetedik=$!
  pids+=("$hetedik")
  timeout 60 xdotool search --sync --onlyvisible --name "^Figyelem!$" windowfocus --sync key Escape >>"$work/hetedik.txt" 2>&1
  for _ in $(seq 1 300); do
    kill -0 "$hetedik" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$hetedik" 2>/dev/null && { cat "$work/hetedik.txt"; fail "Escape did not end the start"; }
  wait "$hetedik"
  rc=$?
  # It watched, naming the second computer, and was asked, not refused.
  grep -q "„IRODA-2” számítógép használja" "$work/hetedik.txt" || { cat "$work/hetedik.txt"; fail "no watch named the second computer"; }
  grep -q "Egyszerre csak egy példány" "$work/hetedik.txt" && { cat "$work/hetedik.txt"; fail "the start was refused, not asked"; }
  [ "$rc" -eq 1 ] || { cat "$work/hetedik.txt"; fail "the start ended with $rc at Escape, not 1"; }
  [ "$(snapshot)" = "$before" ] || fail "Escape at the question changed the folder"
else
  echo "(Xvfb or xdotool missing: Escape at the question was not tried)"
fi
echo "OK"
