# Sourced by every script that runs the built programs as a user does (the
# window scripts through xvfb_session.bash): a private work directory, runs
# of a program, checks of its exit code, streams and files, and failures
# counted. Every process a script starts in the background goes into
# started_pids and is stopped, by its own id, when the script exits.
#
#   run NAME ARGS... [<input]   runs $PROGRAM in $work without DISPLAY;
#                               leaves $work/out, $work/err and $rc
#   expect_rc CODE, expect_out (text on stdin), expect_err (text on stdin),
#   expect_no_err, expect_err_line REGEX, expect_file FILE (text on stdin)
#   fail TEXT                   reports one failure
#   finish                      exits non-zero after any failure

set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/program-test.XXXXXX")
started_pids=()
failures=0

stop_started() {
  local i
  for ((i = ${#started_pids[@]} - 1; i >= 0; i--)); do
    kill "${started_pids[i]}" 2>/dev/null
    wait "${started_pids[i]}" 2>/dev/null
  done
  started_pids=()
  rm -rf "$work"
}
trap stop_started EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

run() {
  case_name=$1
  shift
  (cd "$work" && env -u DISPLAY "$PROGRAM" "$@" >"$work/out" 2>"$work/err")
  rc=$?
}

expect_rc() {
  [[ $rc == "$1" ]] || fail "$case_name: exit code $rc, expected $1"
}

# The file $1 holds exactly the text on standard input.
expect_file() {
  cat >"$work/expected"
  if [[ ! -e "$1" ]]; then
    fail "$case_name: no file $1"
  elif ! cmp -s "$work/expected" "$1"; then
    fail "$case_name: $(basename "$1") differs:
$(diff "$work/expected" "$1")"
  fi
}

expect_out() { expect_file "$work/out"; }
expect_err() { expect_file "$work/err"; }

expect_no_err() {
  [[ -s "$work/err" ]] && fail "$case_name: unexpected standard error: $(cat "$work/err")"
}

# Exactly one line on standard error, matching the extended regex $1, and
# nothing on standard output.
expect_err_line() {
  local lines
  lines=$(wc -l <"$work/err")
  [[ $lines == 1 ]] || fail "$case_name: $lines lines on standard error: $(cat "$work/err")"
  grep -Eqx -- "$1" "$work/err" ||
    fail "$case_name: standard error '$(cat "$work/err")' does not match '$1'"
  [[ -s "$work/out" ]] && fail "$case_name: unexpected standard output: $(cat "$work/out")"
}

finish() {
  ((failures == 0)) || echo "$failures check(s) failed" >&2
  exit $((failures > 0))
}
