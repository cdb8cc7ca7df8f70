# Both windows on a floor-plan room with the unit-square robot and on a
# staircase robot in a square room, near the origin and moved out by 1e16
# in x and y, where single-precision drawing would lose the scene: the far
# scene must show the same picture.
#
# floor_plan_room.txt: an orthogonal room x 0..60, y -140..0 whose right
# side steps in and out; the robot [0,1]^2 from (5,-5) to (5,-135). The free
# region is the room shrunk by the robot: at y = -70 it spans x 0..29, at
# y = -130 x 0..49, at y = -50 x 0..19.
# staircase_robot.txt: the room [-50,50]^2 and a three-step staircase robot
# (cells x -1..0 y 0..3, x -2..-1 y 0..2, x -3..-2 y 0..1) from (-40,-40) to
# (40,40); the free region is x -47..50, y -50..47.
#
# Usage: bash floor_plan_windows.sh <programs dir> <fixtures> <examples> <x_pixel>

set -u
bin=$(cd "$1" && pwd) fixtures=$(cd "$2" && pwd) X_PIXEL=${4:-}
here=$(dirname "$0")
source "$here/../support/xvfb_session.bash"

[[ -x "$X_PIXEL" ]] || { echo "FAIL: no pixel reader given" >&2; exit 1; }
start_xvfb || exit 1

stop_program() {
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1 ended while its window was open: $(cat "$work/err")"
  [[ -s "$work/err" ]] && fail "$1: unexpected standard error: $(cat "$work/err")"
  ((failures == 0)) || save_screen
  kill "$PROGRAM_PID" 2>/dev/null
  wait "$PROGRAM_PID" 2>/dev/null
}

for far in "" _far; do
  # Sologlide, floor plan. The box: the free region x 0..59, y -140..-1;
  # the view x -5.9..64.9, y -153.9..33.75.
  start_on_screen "$bin/sologlide" -I "$fixtures/floor_plan_room$far.txt"
  wait_for_window Sologlide 120 || { fail "no Sologlide window ($far)"; cat "$work/err" >&2; exit 1; }
  set_view -5.9 64.9 -153.9 33.75
  expect_colours 10 <<'END'
free-middle          10   -70   255 255 0
free-bottom-right    45   -130  255 255 0
free-top-right       55   -30   255 255 0
outside-step         40   -50   0 0 0
outside-left         -3   -70   0 0 0
robot                5.5  -4.5  255 0 0
END
  stop_program "sologlide$far"

  # Sologlide, staircase robot. The box: the free region x -47..50,
  # y -50..47; the view x -56.7..59.7, y -59.7..71.25.
  start_on_screen "$bin/sologlide" -I "$fixtures/staircase_robot$far.txt"
  wait_for_window Sologlide 120 || { fail "no Sologlide window ($far)"; cat "$work/err" >&2; exit 1; }
  set_view -56.7 59.7 -59.7 71.25
  expect_colours 10 <<'END'
free                 0    -20   255 255 0
outside              -53  0     0 0 0
robot-top-step       -40.5 -37.5 255 0 0
robot-bottom-step    -42.5 -39.5 255 0 0
beside-robot-step    -42.5 -37.5 255 255 0
END
  stop_program "sologlide$far"

  # Duoglide, floor plan. The box is the robot at the source, [5,6] x
  # [-5,-4], so d = 1 and the view is 4.9..6.1 by -5.1..-3.9.
  start_on_screen "$bin/duoglide" -R -G -I "$fixtures/floor_plan_room$far.txt"
  wait_for_window duoglide 120 || { fail "no duoglide window ($far)"; cat "$work/err" >&2; exit 1; }
  set_view 4.9 6.1 -5.1 -3.9
  expect_colours 10 <<'END'
robot                5.5  -4.5  255 0 0
robot-corner         5.9  -4.1  255 0 0
free-left            4.95 -4.5  255 255 0
free-above           5.5  -3.95 255 255 0
free-right           6.05 -4.5  255 255 0
END
  column_has_colour 5.5 -5.1 -3.9 0 128 255 &&
    fail "path colour away from the path ($far)"
  stop_program "duoglide$far"

  # Duoglide, staircase robot. The box is the robot at the source, x
  # -43..-40, y -40..-37: d = 3, the view -43.3..-39.7 by -40.3..-36.7.
  start_on_screen "$bin/duoglide" -R -G -I "$fixtures/staircase_robot$far.txt"
  wait_for_window duoglide 120 || { fail "no duoglide window ($far)"; cat "$work/err" >&2; exit 1; }
  set_view -43.3 -39.7 -40.3 -36.7
  expect_colours 10 <<'END'
robot-top-step       -40.5 -37.5 255 0 0
robot-middle-step    -41.5 -38.5 255 0 0
robot-bottom-step    -42.5 -39.5 255 0 0
beside-top-step      -41.5 -37.5 255 255 0
beside-middle-step   -42.5 -38.5 255 255 0
END
  stop_program "duoglide$far"
done

exit $((failures > 0))
