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

# Scenes only a few doubles wide, far from the origin. A 704 square room at
# 1e16, where the doubles lie 2 apart: the two parts of its free space do
# not meet (the same scene small and exact has no path either).
far_triangle=$fixtures/far_triangle.txt
for smooth in "" -S; do
  run "scene at 1e16 without a path $smooth" -R $smooth -I "$far_triangle" </dev/null
  expect_rc 1
  expect_out <<<"There is no path from 50000000000002741/5 50000000000000339/5 to 50000000000000569/5 50000000000000271/5"
  expect_no_err
done

# A door room 26 doubles wide at 1e9: a path that clears every obstacle as
# written (the C++ tests check it exactly).
run "scene at 1e9 with a path" -R -I "$fixtures/far_door.txt" </dev/null
expect_rc 0
expect_out <<'END'
17 1000000000.0000188 1000000000.000013
1000000000.0000149 1000000000.0000039
1000000000.0000144 1000000000.0000038
1000000000.000014 1000000000.0000039
1000000000.0000134 1000000000.0000038
1000000000.0000128 1000000000.0000039
1000000000.0000123 1000000000.0000038
1000000000.0000118 1000000000.0000039
1000000000.0000117 1000000000.0000085
1000000000.0000112 1000000000.000015
1000000000.0000093 1000000000.0000134
1000000000.0000072 1000000000.0000154
1000000000.000007 1000000000.0000154
1000000000.0000069 1000000000.00002
1000000000.0000068 1000000000.0000205
1000000000.0000067 1000000000.000021
1000000000.0000032 1000000000.0000237
END
expect_no_err

# The robot parked against the slanted edge y = 3x of the C-obstacle: its
# source (1/10, 3/10) is the user's own, whose nearest doubles lie inside the
# C-obstacle. The path is written, smoothed or not, from that source.
for smooth in "" -S; do
  run "robot against a slanted edge ${smooth:-plain}" -R $smooth -I "$fixtures/slanted_touch.txt" </dev/null
  expect_rc 0
  printf '3 0.1 0.3\n0 19.5\n-5 30\n' | expect_out
  expect_no_err
done

# A room of two triangles that touch at one vertex plans like any other.
run "room touching itself at a vertex" -R -I "$fixtures/hourglass_room.txt" </dev/null
expect_rc 0
printf '3 1 0.5\n2 0.875\n2.5 0.5\n' | expect_out
expect_no_err

finish
