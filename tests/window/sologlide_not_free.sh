# A source outside the free space: Sologlide says so, and its window still
# shows the scene with the robot at the source and the red source-to-target
# segment, but no path.
#
# The fixture is that of sologlide_window.sh with the source moved into the
# obstacle, to (5, 4); the scene box, and so the view, stay the same.
#
# Usage: bash sologlide_not_free.sh <programs dir> <fixtures> <examples> <x_pixel>

set -u
bin=$(cd "$1" && pwd) fixtures=$(cd "$2" && pwd) X_PIXEL=${4:-}
here=$(dirname "$0")
source "$here/../support/xvfb_session.bash"

[[ -x "$X_PIXEL" ]] || { echo "FAIL: no pixel reader given" >&2; exit 1; }
start_xvfb || exit 1
start_on_screen "$bin/sologlide" -I "$fixtures/sologlide_source_not_free.txt"
wait_for_window Sologlide 120 || { fail "no window"; cat "$work/err" >&2; exit 1; }

set_view -0.4 10.4 -0.95 11.875

expect_colours 10 <<'END'
robot-over-obstacle  4.75 3.75  255 0 0
obstacle             4.25 6     0 0 255
c-obstacle           3.75 6     0 255 0
free-region          2    8     255 255 0
outside              0.25 5     0 0 0
END

column_has_colour 6.5 2.8 3.2 255 0 0 ||
  fail "no red source-to-target segment at x = 6.5"

# No pixel of the screen has the path colour.
"$X_PIXEL" "$XVFB_DISPLAY" --ppm "$work/screen.ppm" || fail "cannot read the screen"
path_pixels=$(tail -c +16 "$work/screen.ppm" | od -An -v -tu1 -w3 |
              awk '$1 == 0 && $2 == 128 && $3 == 255' | wc -l)
[[ $path_pixels == 0 ]] || fail "$path_pixels pixels in the path colour"

[[ "$(cat "$work/out")" == "Source or target are not in free space!" ]] ||
  fail "standard output: '$(cat "$work/out")'"
[[ -s "$work/err" ]] && fail "standard error: $(cat "$work/err")"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "sologlide ended while its window was open"

((failures == 0)) || save_screen
exit $((failures > 0))
