# Sourced by the window tests: a private Xvfb screen, programs started on it,
# and checks of pixel colours at world coordinates, over the work directory,
# the failure count and the stopping of started processes of
# cli_session.bash.
#
# Needs: X_PIXEL (path of the x_pixel tool) for the pixel functions.

source "$(dirname "${BASH_SOURCE[0]}")/cli_session.bash"

# Starts Xvfb on the first free display from :90 up, 1024x768 at 24 bits;
# sets XVFB_DISPLAY.
start_xvfb() {
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
  local n pid i owner
  for n in $(seq 90 150); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.$n.log" 2>&1 &
    pid=$!
    for i in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      # Another test may have taken the same number at the same time: the
      # display is ours only when the lock names our process.
      owner=$({ tr -d ' \n' <"/tmp/.X$n-lock"; } 2>/dev/null)
      if [[ -S /tmp/.X11-unix/X$n && "$owner" == "$pid" ]]; then
        started_pids+=("$pid")
        XVFB_DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  echo "no free display for Xvfb" >&2
  return 1
}

# Runs "$@" on the Xvfb screen in the background, standard output and error
# into $work/out and $work/err; sets PROGRAM_PID.
start_on_screen() {
  DISPLAY="$XVFB_DISPLAY" "$@" >"$work/out" 2>"$work/err" &
  PROGRAM_PID=$!
  started_pids+=("$PROGRAM_PID")
}

# Waits for the viewable window titled $1 (at most $2 seconds); sets
# WINDOW_X WINDOW_Y WINDOW_W WINDOW_H, its client area on the screen.
wait_for_window() {
  local geometry
  geometry=$("$X_PIXEL" "$XVFB_DISPLAY" --wait "$1" "$2") || return 1
  read -r WINDOW_X WINDOW_Y WINDOW_W WINDOW_H <<<"$geometry"
}

# The world box that the window shows: left right bottom top.
set_view() {
  VIEW_LEFT=$1 VIEW_RIGHT=$2 VIEW_BOTTOM=$3 VIEW_TOP=$4
}

# The screen pixel "column row" that shows the world point ($1, $2).
screen_pixel() {
  awk -v x="$1" -v y="$2" -v l="$VIEW_LEFT" -v r="$VIEW_RIGHT" \
      -v b="$VIEW_BOTTOM" -v t="$VIEW_TOP" -v wx="$WINDOW_X" -v wy="$WINDOW_Y" \
      -v w="$WINDOW_W" -v h="$WINDOW_H" 'BEGIN {
    col = int((x - l) / (r - l) * w)
    up = int((y - b) / (t - b) * h)
    printf "%d %d\n", wx + col, wy + h - 1 - up
  }'
}

# Checks, repeating for up to $1 seconds while the window paints, a list of
# expectations given as lines "label x y r g b" on standard input (world
# coordinates, colours 0..255). Reports each mismatch of the last attempt.
expect_colours() {
  local seconds=$1 lines=() line label x y r g b pixels=() got attempt
  while read -r line; do
    [[ -z "$line" ]] && continue
    lines+=("$line")
    read -r label x y r g b <<<"$line"
    pixels+=($(screen_pixel "$x" "$y"))
  done
  local tries=$((seconds * 5)) bad
  for ((attempt = 0; attempt < tries; attempt++)); do
    mapfile -t got < <("$X_PIXEL" "$XVFB_DISPLAY" "${pixels[@]}")
    bad=0
    for i in "${!lines[@]}"; do
      read -r label x y r g b <<<"${lines[i]}"
      [[ "${got[i]}" == "$r $g $b" ]] || bad=$((bad + 1))
    done
    ((bad == 0)) && return 0
    sleep 0.2
  done
  for i in "${!lines[@]}"; do
    read -r label x y r g b <<<"${lines[i]}"
    [[ "${got[i]}" == "$r $g $b" ]] ||
      fail "$label at ($x, $y), pixel ${pixels[2 * i]} ${pixels[2 * i + 1]}: expected $r $g $b, got ${got[i]}"
  done
  save_screen
  return 1
}

# True when some pixel of the screen column through world x = $1, between
# world y = $2 and $3, has the colour "$4 $5 $6".
column_has_colour() {
  local top bottom col row pixels=() got
  read -r col top <<<"$(screen_pixel "$1" "$3")"
  read -r col bottom <<<"$(screen_pixel "$1" "$2")"
  for ((row = top; row <= bottom; row++)); do pixels+=("$col" "$row"); done
  "$X_PIXEL" "$XVFB_DISPLAY" "${pixels[@]}" | grep -qx "$4 $5 $6"
}

# Keeps a picture of the screen for a failed test.
save_screen() {
  local shot="${TMPDIR:-/tmp}/window-test-$$.ppm"
  "$X_PIXEL" "$XVFB_DISPLAY" --ppm "$shot" && echo "screen saved in $shot" >&2
}
