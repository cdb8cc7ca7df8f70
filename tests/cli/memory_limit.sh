# Both programs under a memory limit too small for the problem: one line
# that says so, exit code 2, no abort, and an existing output file kept.
#
# Usage: bash memory_limit.sh <programs dir> <fixtures> <examples>

bin=$(cd "$1" && pwd)
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

# 144 triangles and a robot of 64 vertices: some 70 MB to plan.
awk 'BEGIN {
  print "4 0 0 1000 0 1000 1000 0 1000"
  print 144
  for (i = 0; i < 12; i++)
    for (j = 0; j < 12; j++) {
      x = i * 25 + 10; y = j * 25 + 10
      printf "3 %d %d %d %d %d %d\n", x, y, x + 8, y, x + 4, y + 7
    }
  print 64
  for (k = 0; k < 64; k++) {
    a = 2 * 3.14159265358979 * k / 64
    printf "%.6f %.6f\n", 3 * cos(a), 3 * sin(a)
  }
  print "5 5"
  print "995 995"
}' >"$work/large.txt"

limit_kb=60000

# run_limited NAME ARGS...: run, with the address space limited.
run_limited() {
  case_name=$1
  shift
  (cd "$work" && ulimit -v "$limit_kb" &&
    env -u DISPLAY "$PROGRAM" "$@" >"$work/out" 2>"$work/err")
  rc=$?
}

PROGRAM=$bin/duoglide
# The limit leaves room for a small problem.
run_limited "small problem under the limit" -R -I "$fixtures/slanted_touch.txt"
expect_rc 0
expect_no_err

echo "an earlier path" >"$work/path.txt"
run_limited "duoglide out of memory" -R -I "$work/large.txt" -O "$work/path.txt"
expect_rc 2
expect_err_line "duoglide: out of memory while planning"
expect_file "$work/path.txt" <<<"an earlier path"

run_limited "duoglide out of memory, smoothing asked" -R -S -I "$work/large.txt"
expect_rc 2
expect_err_line "duoglide: out of memory while planning"

# A robot of a million vertices does not fit while it is read.
awk 'BEGIN {
  print "4 0 0 10 0 10 10 0 10"
  print 0
  print 1000000
  for (k = 0; k < 1000000; k++) printf "%d.5 %d.25\n", k % 1000, k / 1000
  print "1 1"
  print "2 2"
}' >"$work/long_robot.txt"
run_limited "duoglide out of memory while reading" -R -I "$work/long_robot.txt" -O "$work/path.txt"
expect_rc 2
expect_err_line "duoglide: out of memory while reading the problem"
expect_file "$work/path.txt" <<<"an earlier path"

PROGRAM=$bin/sologlide
run_limited "sologlide out of memory" -I "$work/large.txt"
expect_rc 2
expect_err_line "sologlide: out of memory while planning"

run_limited "sologlide out of memory while reading" -I "$work/long_robot.txt"
expect_rc 2
expect_err_line "sologlide: out of memory while reading the problem"

finish
