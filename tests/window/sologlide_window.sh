# Sologlide's window under Xvfb: its place and size, the projection, the
# colours and the paint order, read back from the screen.
#
# The fixture: room [0,10]^2, one obstacle [4,6] x [1/2,7], a unit-square
# robot centred on its reference point, source (2,2), target (8,2). So the
# free region is [1/2,19/2]^2, the C-obstacle [7/2,13/2] x [0,15/2], and the
# path must pass over the obstacle through x = 5, 15/2 < y < 19/2.
# The scene box is x 0.5..9.5 (free region), y 0..9.5 (C-obstacle bottom,
# free region top): dx = 9, dy = 9.5. The view is x from 0.5 - 0.9 to
# 0.5 + 9.9, y from 0 - 0.95 to 0 + 11.875.
#
# Usage: bash sologlide_window.sh <programs dir> <fixtures> <examples> <x_pixel>

set -u
bin=$(cd "$1" && pwd) fixtures=$(cd "$2" && pwd) X_PIXEL=${4:-}
here=$(dirname "$0")
source "$here/../support/xvfb_session.bash"

[[ -x "$X_PIXEL" ]] || { echo "FAIL: no pixel reader given" >&2; exit 1; }
start_xvfb || exit 1
start_on_screen "$bin/sologlide" -I "$fixtures/sologlide_window.txt"
wait_for_window Sologlide 120 || { fail "no window"; cat "$work/err" >&2; exit 1; }

[[ "$WINDOW_X $WINDOW_Y $WINDOW_W $WINDOW_H" == "50 50 720 576" ]] ||
  fail "window at $WINDOW_X $WINDOW_Y size $WINDOW_W x $WINDOW_H, expected 50 50 720 x 576"

set_view -0.4 10.4 -0.95 11.875

# label  x  y  expected colour
expect_colours 10 <<'END'
room-wall-left       0.25 5     0 0 0
above-the-room       5    10.8  0 0 0
below-the-room       5    -0.5  0 0 0
free-left-edge       0.6  5     255 255 0
outside-left-edge    0.4  5     0 0 0
free-right-edge      9.4  5     255 255 0
outside-right-edge   9.6  5     0 0 0
free-top-edge        1    9.4   255 255 0
outside-top-edge     1    9.6   0 0 0
free-bottom-edge     1    0.6   255 255 0
outside-bottom-edge  1    0.4   0 0 0
c-obstacle-left      3.75 4     0 255 0
c-obstacle-top       5    7.25  0 255 0
c-obstacle-below     5    0.25  0 255 0
obstacle             5    4     0 0 255
obstacle-corner      4.1  6.9   0 0 255
robot-lower-left     1.75 1.75  255 0 0
robot-lower-right    2.25 1.75  255 0 0
robot-upper-left     1.75 2.25  255 0 0
beside-robot         2.6  1.75  255 255 0
below-robot          2.25 1.4   255 255 0
END

column_has_colour 5 7.6 9.4 0 128 255 ||
  fail "no path colour where the path must pass over the obstacle (x = 5)"
column_has_colour 5 1.8 2.2 255 0 0 ||
  fail "the source-to-target segment is not painted over the obstacle (x = 5)"
column_has_colour 3 1.8 2.2 255 0 0 ||
  fail "the source-to-target segment is missing in the free region (x = 3)"
column_has_colour 8.6 1.8 2.2 255 0 0 &&
  fail "red beyond the target (x = 8.6)"

kill -0 "$PROGRAM_PID" 2>/dev/null || fail "sologlide ended while its window was open"
[[ -s "$work/out" ]] && fail "unexpected output: $(cat "$work/out")"

((failures == 0)) || save_screen
exit $((failures > 0))
