# Every bundled example runs end to end: it either ends at once with the
# no-path line and exit code 1, or opens its window and keeps it open.
# Nothing else may appear on standard error.
#
# Usage: bash sologlide_examples.sh <programs dir> <fixtures> <examples> <x_pixel>

set -u
bin=$(cd "$1" && pwd) examples=$(cd "$3" && pwd) X_PIXEL=${4:-}
here=$(dirname "$0")
source "$here/../support/xvfb_session.bash"

[[ -x "$X_PIXEL" ]] || { echo "FAIL: no pixel reader given" >&2; exit 1; }
start_xvfb || exit 1

shopt -s nullglob
problems=("$examples"/*.txt)
((${#problems[@]} > 0)) || { echo "FAIL: no examples in $examples" >&2; exit 1; }

for problem in "${problems[@]}"; do
  name=$(basename "$problem")
  start_on_screen "$bin/sologlide" -I "$problem"
  outcome=""
  for ((i = 0; i < 240; i++)); do
    if ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
      wait "$PROGRAM_PID"
      outcome="exit $?"
      break
    fi
    if "$X_PIXEL" "$XVFB_DISPLAY" --wait Sologlide 0.5 >/dev/null 2>&1; then
      outcome=window
      break
    fi
  done
  out=$(cat "$work/out")
  case $outcome in
    "exit 1")
      [[ "$out" == "There is no path from source to target" ]] ||
        fail "$name: ended with exit code 1 and output '$out'" ;;
    window)
      [[ -z "$out" || "$out" == "Source or target are not in free space!" ]] ||
        fail "$name: window opened after output '$out'"
      echo "$name: window open" ;;
    "")
      fail "$name: neither a window nor an end after two minutes" ;;
    *)
      fail "$name: ended with $outcome" ;;
  esac
  [[ -s "$work/err" ]] && fail "$name: standard error: $(cat "$work/err")"
  kill "$PROGRAM_PID" 2>/dev/null
  wait "$PROGRAM_PID" 2>/dev/null
done

exit $((failures > 0))
