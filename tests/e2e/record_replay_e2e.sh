#!/usr/bin/env bash
# A session of skindemo in real windows recorded with SKINKIT_RECORD, replayed headless by
# skinshot: the replay must end with the same windows (the real ones as the X server
# knows them) and the same pixels inside them as the screen of the real run.
#
#   record_replay_e2e.sh SKINDEMO SKINSHOT
#
# DISPLAY must name a 1024 x 768 X server without a window manager (xvfb_run.sh makes one).
# Exits 77 (skipped) when xdotool, xwininfo or ImageMagick is missing, 1 on any wrong result.
set -uo pipefail

skindemo=$1
skinshot=$2
for tool in xdotool xwininfo import convert compare od python3; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (Debian packages xdotool, x11-utils, imagemagick)"
    exit 77
  fi
done

work=$(mktemp -d)
failures=0
trap 'if [ "$failures" = 0 ]; then rm -rf "$work"; else echo "files kept in $work" >&2; fi' EXIT

. "$(dirname "$0")/screen_checks.sh"

session=$work/session.skinshot
khaki_face=143,127,96 blue_light=183,183,223

# --- the real run, recorded ------------------------------------------------------------------
SKINKIT_RECORD=$session "$skindemo" 2>"$work/run.stderr" &
demo=$!
await start 520 300 $khaki_face "main window's face"
ls "$session".*.part >/dev/null 2>&1 || fail "no recording under way beside $session"

click 90 155   # Change Dlg Color: blue
click 60 190   # 2 States: checked
# The caption bar dragged by (50, 50): the window goes to (70, 150).
sleep 0.6
xdotool mousemove 200 112 mousedown 1
for step in 1 2 3 4 5; do
  sleep 0.05
  xdotool mousemove $((200 + 10 * step)) $((112 + 10 * step))
done
sleep 0.05
xdotool mouseup 1
await moved 70 150 $blue_light "top-left corner after the caption drag"
key_at 400 300 a          # keys the dialog takes and ignores
key_at 400 300 shift+Tab
click 300 302             # Create Random Colored Window (moved with the dialog)
for _ in $(seq 50); do
  [ "$(xwininfo -root -children | grep -c '^ *0x')" = 2 ] && break
  sleep 0.2
done
# Another program moves the random window (the top one), as a window manager may: the
# recording must put it there in the replay too.
random=$(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | head -n1)
xdotool windowmove "$random" 300 250
for _ in $(seq 50); do
  xwininfo -id "$random" | grep -q "Absolute upper-left X:  300" && break
  sleep 0.2
done
click 450 350             # on the random window's face: nothing happens
sleep 1
shot real
xwininfo -root -children >"$work/real-windows.txt"

# Escape ends the random window's run, then the main window's, and so the program.
key_at 200 300 Escape
sleep 0.6
key_at 400 200 Escape
expect_exit run

# --- the recording -----------------------------------------------------------------------
[ -s "$session" ] || fail "no recording in $session"
ls "$session".*.part >/dev/null 2>&1 && fail "the .part file is left after a normal end"
head -n 8 "$session" | grep -qx "screen 1024 768" || fail "no screen line at the start of $session"
grep -qx "keydown Escape" "$session" || fail "no Escape in $session"
grep -q "^wait " "$session" || fail "no pauses in $session"
grep -q "^desktop-place [0-9]* 300 250 " "$session" ||
  fail "the random window's move by another program is not in $session"

# The whole session replays to its end: the program ends at its last line.
"$skinshot" "$session" 2>"$work/full-replay.stderr" ||
  fail "skinshot did not replay the whole session: $(cat "$work/full-replay.stderr")"

# Up to the moment of the real screenshot: everything before the first Escape.
python3 - "$session" "$work/replay.skinshot" "$work" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
end = lines.index("keydown Escape")
while end > 0 and lines[end - 1].startswith("wait "):
    end -= 1
work = sys.argv[3]
open(sys.argv[2], "w").write("\n".join(lines[:end] + [f"shot {work}/replay.png", f"dump {work}/replay.json"]) + "\n")
PY
"$skinshot" "$work/replay.skinshot" 2>"$work/replay.stderr" ||
  fail "skinshot did not replay the session: $(cat "$work/replay.stderr")"

# --- the same windows ----------------------------------------------------------------------
# Visible top-level windows, top first, as "left,top,width,height text".
python3 - "$work/replay.json" >"$work/replay-windows.txt" <<'PY'
import json, sys
for w in json.load(open(sys.argv[1]))["windows"]:
    if w["visible"] and not w["minimized"]:
        l, t, r, b = w["rect"]
        print(f'{l},{t},{r - l},{b - t} {w["text"]}')
PY
sed -n 's/^ *0x[0-9a-f]* "\(.*\)": (.*)  \([0-9]*\)x\([0-9]*\)+\(-*[0-9]*\)+\(-*[0-9]*\) .*/\4,\5,\2,\3 \1/p' \
  "$work/real-windows.txt" >"$work/x-windows.txt"
diff "$work/x-windows.txt" "$work/replay-windows.txt" >"$work/windows.diff" ||
  fail "the replay's windows differ from the real ones: $(cat "$work/windows.diff")"
[ "$(wc -l <"$work/replay-windows.txt")" = 2 ] ||
  fail "expected the main and the random window, got: $(cat "$work/replay-windows.txt")"

# The kit's state came back too: the dialog blue, "2 States" checked.
python3 - "$work/replay.json" <<'PY' || fail "the replay's kit state is not the session's"
import json, sys
windows = json.load(open(sys.argv[1]))["windows"]
main = next(w for w in windows if w["text"] == "This is a test window")
assert main["kit"]["scheme"] == 5, main["kit"]
states = next(c for c in main["children"] if c["text"] == "2 States")
assert states["kit"]["checked"], states["kit"]
PY

# --- the same pixels in every window ---------------------------------------------------------
while read -r rect text; do
  IFS=, read -r left top width height <<<"$rect"
  crop="${width}x${height}+${left}+${top}"
  convert "$work/real.png" -crop "$crop" +repage "$work/real-$rect.png"
  convert "$work/replay.png" -crop "$crop" +repage "$work/replay-$rect.png"
  differ=$(compare -metric AE "$work/real-$rect.png" "$work/replay-$rect.png" \
    "$work/diff-$rect.png" 2>&1)
  [ "$differ" = 0 ] ||
    fail "'$text': $differ pixels at $rect differ between the real run and the replay (see $work/diff-$rect.png)"
done <"$work/replay-windows.txt"

# --- a recording that cannot be written, and one cut short -----------------------------------
# The program says so once and runs on.
SKINKIT_RECORD=$work/no/such/dir/s.skinshot "$skindemo" 2>"$work/unwritable.stderr" &
demo=$!
await unwritable 520 300 $khaki_face "main window's face without a recording"
key_at 400 200 Escape
expect_exit unwritable
grep -qx "skindemo: the session is not recorded: cannot create '$work/no/such/dir/s.skinshot.[0-9]*.part': No such file or directory" \
  "$work/unwritable.stderr" || fail "unwritable recording: $(cat "$work/unwritable.stderr")"

# A program killed in the middle leaves every line so far in the .part file.
SKINKIT_RECORD=$work/killed.skinshot "$skindemo" 2>/dev/null &
demo=$!
await killed 520 300 $khaki_face "main window's face before the kill"
click 90 155
await killed 520 300 139,139,191 "dialog blue before the kill"
disown "$demo" # no word from the shell about the kill
kill -KILL "$demo"
while kill -0 "$demo" 2>/dev/null; do sleep 0.1; done
[ -e "$work/killed.skinshot" ] && fail "a killed program's recording took the target's name"
grep -qx "up" "$work/killed.skinshot.$demo.part" ||
  fail "the killed program's click is not in its .part file: $(cat "$work/killed.skinshot.$demo.part")"

[ "$failures" = 0 ] && echo "recorded and replayed: same windows, same pixels"
exit $((failures > 0))
