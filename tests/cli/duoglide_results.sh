# Duoglide's two failure results of the path search: no path, and a source
# or target in no free face.
#
# Usage: bash duoglide_results.sh <programs dir> <fixtures> <examples>

PROGRAM=$(cd "$1" && pwd)/duoglide
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

no_path=$fixtures/duoglide_no_path.txt
not_free=$fixtures/duoglide_not_free.txt

run "no path" -R -I "$no_path" </dev/null
expect_rc 1
expect_out <<<"There is no path from 1/2 1/1 to 9/1 37/4"
expect_no_err

# The output file is opened before the result is known and stays empty; no
# window is opened (there is no display to open it on).
run "no path with an output file and the window" -R -G -S -I "$no_path" -O "$work/path.txt" </dev/null
expect_rc 1
expect_out <<<"There is no path from 1/2 1/1 to 9/1 37/4"
expect_no_err
expect_file "$work/path.txt" </dev/null

run "source not in free space" -R <"$not_free"
expect_rc 0
printf 'Source or target are not in free space!\n0 ' | expect_out
expect_err <<<"Source or target are not in free space!"

run "source not in free space, smoothed, to a file" -R -S -I "$not_free" -O "$work/path.txt" </dev/null
expect_rc 0
expect_out <<<"Source or target are not in free space!"
expect_err <<<"Source or target are not in free space!"
printf '0 ' | expect_file "$work/path.txt"

# Without a room only the regions that the obstacles enclose are free: two
# bars enclose nothing, nor does a ring of bars with a gap in its top, so
# the source lies in no free space (a closed ring plans: duoglide_paths.sh).
for name in two_bars open_ring; do
  run "nothing enclosed without a room: $name" -I "$fixtures/$name.txt" </dev/null
  expect_rc 0
  printf 'Source or target are not in free space!\n0 ' | expect_out
  expect_err <<<"Source or target are not in free space!"
done

# Free space in two parts that touch only at one point: a source or target
# at that point lies in both, but between two other points of the two parts
# there is no path.
sed -e '6s|.*|2 8|' -e '7s|.*|8 2|' "$fixtures/pinch_point.txt" >"$work/across_pinch.txt"
run "no path across a pinch point" -R -I "$work/across_pinch.txt" </dev/null
expect_rc 1
expect_out <<<"There is no path from 2/1 8/1 to 8/1 2/1"
expect_no_err

# A text that merely ends early keeps the defaults: here the source and the
# target stay at the origin, which the robot cannot reach inside the room.
head -n 4 "$not_free" >"$work/no_points.txt"
run "text ends before the source" -R -I "$work/no_points.txt" </dev/null
expect_rc 0
printf 'Source or target are not in free space!\n0 ' | expect_out
expect_err <<<"Source or target are not in free space!"

finish
