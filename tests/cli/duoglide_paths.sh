# Duoglide's path text as a user gets it: from a file or standard input,
# to standard output or a file, with and without smoothing.
#
# Usage: bash duoglide_paths.sh <programs dir> <fixtures> <examples>

PROGRAM=$(cd "$1" && pwd)/duoglide
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

# check_path_text FILE FIRST LAST: the count and a blank, then the points
# one a line ("x y", each number in the stream's default form with at most
# seventeen significant digits), the count matching the lines, the first and
# last points as given.
check_path_text() {
  local file=$1 first=$2 last=$3 count line n=0 number digits
  read -r count _ <"$file"
  [[ "$count" =~ ^[0-9]+$ && $count -ge 2 ]] || { fail "$case_name: count '$count'"; return; }
  [[ $(wc -l <"$file") == "$count" ]] || fail "$case_name: $count points but $(wc -l <"$file") lines"
  [[ $(tail -c 1 "$file" | od -An -c | tr -d ' ') == '\n' ]] || fail "$case_name: no newline at the end"
  [[ "$(head -n 1 "$file")" == "$count $first" ]] || fail "$case_name: first line '$(head -n 1 "$file")'"
  [[ "$(tail -n 1 "$file")" == "$last" ]] || fail "$case_name: last line '$(tail -n 1 "$file")'"
  while read -r line; do
    ((n++ == 0)) && line=${line#* }
    [[ "$line" =~ ^[^\ ]+\ [^\ ]+$ ]] || fail "$case_name: line '$line' is not 'x y'"
    for number in $line; do
      [[ "$number" =~ ^-?[0-9]+(\.[0-9]+)?(e[+-][0-9]+)?$ ]] ||
        fail "$case_name: '$number' is not in the default format"
      digits=${number%%e*}
      digits=${digits//[-.]/}
      digits=$(sed 's/^0*//' <<<"$digits")
      ((${#digits} <= 17)) || fail "$case_name: '$number' has more than seventeen digits"
    done
  done <"$file"
}

# is_subpath SHORT LONG: the points of SHORT appear in LONG in order.
is_subpath() {
  awk 'NR == FNR { if (FNR == 1) $1 = ""; long[++n] = $0; next }
       { if (FNR == 1) $1 = ""; while (i < n && long[++i] != $0) {}
         if (long[i] != $0) bad = 1 }
       END { exit bad }' <(sed 's/^ *//' "$2") <(sed 's/^ *//' "$1")
}

room=$fixtures/duoglide_room.txt

run "room from a file" -R -I "$room" </dev/null
expect_rc 0
expect_no_err
check_path_text "$work/out" "0.6666666666666666 1" "9 8.666666666666666"
cp "$work/out" "$work/plain"

run "room from standard input" -R <"$room"
expect_rc 0
expect_no_err
expect_out <"$work/plain"

run "empty input and output names mean the standard streams" -R -I "" -O "" <"$room"
expect_rc 0
expect_out <"$work/plain"

run "a bare argument is no input file" -R "$fixtures/duoglide_ring.txt" <"$room"
expect_rc 0
expect_out <"$work/plain"

run "output to a file" -R -I "$room" -O "$work/path.txt" </dev/null
expect_rc 0
expect_out </dev/null
expect_no_err
expect_file "$work/path.txt" <"$work/plain"

run "output file is replaced" --room --input-file "$room" --output-file "$work/path.txt" </dev/null
expect_rc 0
expect_file "$work/path.txt" <"$work/plain"

run "smoothed" -R -S -I "$room" </dev/null
expect_rc 0
expect_no_err
check_path_text "$work/out" "0.6666666666666666 1" "9 8.666666666666666"
read -r plain_count _ <"$work/plain"
read -r smooth_count _ <"$work/out"
((smooth_count <= plain_count)) || fail "$case_name: $smooth_count points, more than $plain_count"
is_subpath "$work/out" "$work/plain" || fail "$case_name: not a part of the path:
$(cat "$work/out")"

# Without a room the free space is the inside of the ring of obstacles.
run "ring without room" -I "$fixtures/duoglide_ring.txt" </dev/null
expect_rc 0
expect_no_err
check_path_text "$work/out" "2 2" "8 8"

# Far from the origin six digits would round every point by units, more
# than the robot's size: the text gives each coordinate's double exactly,
# from the source itself to the target itself.
run "large coordinates" -R -I "$fixtures/large_coordinates.txt" </dev/null
expect_rc 0
expect_no_err
expect_out <<'END'
7 1000001 1000001
1000003.5 1000001
1000004.5 1000001.1
1000005.5 1000001
1000006 1000001
1000006.5 1000001
1000008 1000008
END

# The free space is two parts that touch only at (5, 5): a source or target
# there lies in both, and goes straight into the part of the other end.
pinch=$fixtures/pinch_point.txt
run "source at a pinch point" -R -I "$pinch" </dev/null
expect_rc 0
expect_no_err
expect_out <<<"2 5 5
8 2"

sed -e '6s|.*|8 2|' -e '7s|.*|5 5|' "$pinch" >"$work/pinch_target.txt"
run "target at a pinch point" -R -I "$work/pinch_target.txt" </dev/null
expect_rc 0
expect_no_err
expect_out <<<"2 8 2
5 5"

sed '7s|.*|2 8|' "$pinch" >"$work/pinch_other_part.txt"
run "source at a pinch point, target in the other part" -R -I "$work/pinch_other_part.txt" </dev/null
expect_rc 0
expect_no_err
expect_out <<<"2 5 5
2 8"

run "source and target in one cell" -R -I "$fixtures/duoglide_one_cell.txt" </dev/null
expect_rc 0
expect_out <<<"2 2 2
3 2.3333333333333335"
expect_no_err

run "smoothing a two-point path changes nothing" -R -S <"$fixtures/duoglide_one_cell.txt"
expect_rc 0
expect_out <<<"2 2 2
3 2.3333333333333335"

# Standard input that stays open after the target: the path comes at once.
mkfifo "$work/fifo"
(cat "$room"; exec sleep 60) >"$work/fifo" 2>/dev/null &
writer=$!
case_name="standard input left open"
(cd "$work" && timeout 30 "$PROGRAM" -R <"$work/fifo" >"$work/out" 2>"$work/err")
rc=$?
kill -0 "$writer" 2>/dev/null || fail "$case_name: the writer had ended"
kill "$writer" 2>/dev/null
wait "$writer" 2>/dev/null
expect_rc 0
expect_out <"$work/plain"

finish
