#!/usr/bin/env bash
# The game under injected system-call faults (libfiu's fiu-run -x): open, read, write, fsync,
# rename and close fail at random, one at a time and all at once, with every errno fiu offers,
# and open fails with ENOENT on its own (a file that is there said to be missing). Each run
# wins a level from stored progress. No run may crash or hang, and the stored passes must
# survive every run: a fault may cost this run's win, never an earlier one.
# Usage: fault-injection.sh FARK ASSETS [RUNS_EACH]
set -uo pipefail
fark=$1 assets=$2 each=${3:-3}
if ! command -v fiu-run >/dev/null; then
  echo "fault-injection: fiu-run is missing (Debian's fiu-utils; ./setup.sh installs it)"
  exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/fark-fiu.XXXXXX")
trap 'rm -rf "$work"' EXIT
stored='{"1":3,"1passed":"1","2":2,"2passed":"1","activeLevel":3,"oynanan_Bolum":2,"tamamlanlanlevel":2}'
cat >"$work/win.txt" <<'SCRIPT'
at 3 tap-object PlayButton
at 6 tap-object 3
at 9 tap-diff upper 1
at 9.3 tap-diff upper 2
at 9.6 tap-diff upper 3
at 9.9 tap-diff upper 4
at 10.2 tap-diff upper 5
at 13 quit
SCRIPT

runs=0 problems=0
one_run() {  # NAME FIU-COMMAND...
  local name=$1; shift
  local data=$work/data-$runs
  mkdir -p "$data"
  echo "$stored" >"$data/prefs.json"
  local cmds=()
  for c in "$@"; do cmds+=(-c "$c"); done
  local status=0
  timeout -k 5 120 fiu-run -x "${cmds[@]}" "$fark" --headless --data-dir "$data" --assets "$assets" \
    --script "$work/win.txt" --quit-after 15 >"$work/out-$runs.txt" 2>&1 || status=$?
  runs=$((runs + 1))
  if [ "$status" -ge 124 ]; then
    echo "fault-injection: $name: the game crashed or hung (status $status): $(tail -3 "$work/out-$runs.txt" 2>/dev/null)"
    problems=$((problems + 1))
  fi
  # Whatever became of this run's win, the earlier passes are still in prefs.json.
  local kept
  kept=$(tr -d ' \n' <"$data/prefs.json" 2>/dev/null)
  for pass in '"1":3' '"1passed":"1"' '"2":2' '"2passed":"1"'; do
    if [[ "$kept" != *"$pass"* ]]; then
      echo "fault-injection: $name: the stored pass $pass was lost; prefs.json is now: ${kept:0:200}"
      ls "$data" | tr '\n' ' '
      echo
      problems=$((problems + 1))
      break
    fi
  done
}

calls=(posix/io/oc/open posix/io/rw/read posix/io/rw/write posix/io/sync/fsync posix/io/dir/rename posix/io/oc/close)
for call in "${calls[@]}"; do
  for ((i = 0; i < each; i++)); do one_run "$call" "enable_random name=$call,probability=0.2"; done
done
all=()
for call in "${calls[@]}"; do all+=("enable_random name=$call,probability=0.2"); done
for ((i = 0; i < 2 * each; i++)); do one_run "all six" "${all[@]}"; done
# ENOENT (2) from open alone: the fault that once made a stored file look like a first run.
for ((i = 0; i < 4 * each; i++)); do one_run "open says ENOENT" "enable_random name=posix/io/oc/open,probability=0.2,failinfo=2"; done

if [ "$problems" -gt 0 ]; then
  echo "fault-injection: $problems problems in $runs runs"
  exit 1
fi
echo "fault-injection: $runs runs under injected faults: no crash, no hang, no stored pass lost"
