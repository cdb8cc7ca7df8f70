# Duoglide's window under Xvfb: place, size, title, the one-time projection,
# the colours and the paint order, read back from the screen.
#
# The fixture: room [0,10]^2, obstacles [4,6]^2 and [8,9]^2, a unit-square
# robot centred on its reference point, source (1,1), target (6,7.5). The
# C-obstacles are [3.5,6.5]^2 and [7.5,9.5]^2, the free region [0.5,9.5]^2.
# The scene box holds the obstacles, the robot at (1,1) and the C-obstacles:
# x and y 0.5..9.5, so d = 9 and the view is -0.4..10.4 both ways.
#
# Usage: bash duoglide_window.sh <programs dir> <fixtures> <examples> <x_pixel>

set -u
bin=$1 fixtures=$2 X_PIXEL=${4:-}
here=$(dirname "$0")
source "$here/../support/xvfb_session.bash"

[[ -x "$X_PIXEL" ]] || { echo "FAIL: no pixel reader given" >&2; exit 1; }
start_xvfb || exit 1

# The program is started by a path, so the title is what follows the '/'.
start_on_screen "$bin/duoglide" -R -G -I "$fixtures/duoglide_window.txt"
wait_for_window duoglide 120 || { fail "no window titled duoglide"; cat "$work/err" >&2; exit 1; }

[[ "$WINDOW_X $WINDOW_Y $WINDOW_W $WINDOW_H" == "50 50 720 576" ]] ||
  fail "window at $WINDOW_X $WINDOW_Y size $WINDOW_W x $WINDOW_H, expected 50 50 720 x 576"

set_view -0.4 10.4 -0.4 10.4

# The straight segment from the source to the target passes (2.5, 2.95),
# (3.75, 4.575) and (4.5, 5.55): it must not be painted there.
# label  x  y  expected colour
expect_colours 10 <<'END'
outside-free-left      0.2  5     0 0 0
outside-free-top       5    10    0 0 0
free-on-straight-line  2.5  2.95  255 255 0
free-below-path        3    1.5   255 255 0
free-right             8.5  5     255 255 0
c-obstacle-on-line     3.75 4.575 0 255 0
c-obstacle-below       5    3.75  0 255 0
second-c-obstacle      7.7  8.5   0 255 0
obstacle-on-line       4.5  5.55  0 0 255
obstacle               5    5     0 0 255
second-obstacle        8.5  8.5   0 0 255
robot-lower-left       0.7  0.7   255 0 0
robot-upper-left       0.7  1.3   255 0 0
robot-lower-right      1.3  0.7   255 0 0
END

# The path leaves the source towards the wall at x = 3.5 and reaches the
# target from the left, over the robot and the regions.
column_has_colour 1.25 0.5 3 0 128 255 ||
  fail "no path colour beside the source (x = 1.25)"
column_has_colour 5.5 6.6 9.4 0 128 255 ||
  fail "no path colour before the target (x = 5.5)"
column_has_colour 2.5 2.5 3.4 255 0 0 &&
  fail "red on the straight source-to-target line (x = 2.5)"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "duoglide ended while its window was open"
[[ -s "$work/err" ]] && fail "unexpected standard error: $(cat "$work/err")"
first=$(head -n 1 "$work/out")
last=$(tail -n 1 "$work/out")
count=${first%% *}
[[ "$first" =~ ^[0-9]+\ 1\ 1$ ]] || fail "path text starts with '$first'"
[[ "$last" == "6 7.5" ]] || fail "path text ends with '$last'"
[[ $(wc -l <"$work/out") -eq $count ]] || fail "path text is not $count lines"

((failures == 0)) || save_screen
kill "$PROGRAM_PID" 2>/dev/null
wait "$PROGRAM_PID" 2>/dev/null

# A source in no free face: the path text of the empty path, then the window
# with the scene and no path. With the robot at (5,5) the box is 3.5..9.5
# both ways: d = 6, the view 2.9..10.1.
sed 's|^1 1$|5 5|' "$fixtures/duoglide_window.txt" >"$work/not_free.txt"
start_on_screen "$bin/duoglide" -R -G -I "$work/not_free.txt"
wait_for_window duoglide 120 || { fail "no window for the empty path"; exit 1; }
set_view 2.9 10.1 2.9 10.1
expect_colours 10 <<'END'
obstacle               4.2  4.2   0 0 255
robot-inside-obstacle  5.4  5.4   255 0 0
c-obstacle             3.75 5     0 255 0
free-right             8.5  5     255 255 0
free-left              3.2  5     255 255 0
END
column_has_colour 3.2 3 10 0 128 255 && fail "a path is drawn for the empty path"
printf 'Source or target are not in free space!\n0 ' | cmp -s - "$work/out" ||
  fail "standard output for the empty path: $(cat "$work/out")"

((failures == 0)) || save_screen
exit $((failures > 0))
