# Duoglide refuses bad command lines, files it cannot open and text it
# cannot read or plan with one line on standard error and exit code 1,
# before anything is planned or written.
#
# Usage: bash duoglide_errors.sh <programs dir> <fixtures> <examples>

PROGRAM=$(cd "$1" && pwd)/duoglide
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

room=$fixtures/duoglide_room.txt

# --- Command lines ---------------------------------------------------------

run "unknown option" --colour <"$room"
expect_rc 1
expect_err_line "duoglide: .*'--colour'.* \(see --help\)"

run "input file without its name" -R -I </dev/null
expect_rc 1
expect_err_line "duoglide: .*'--input-file'.* \(see --help\)"

run "value given to a flag" --room=yes <"$room"
expect_rc 1
expect_err_line "duoglide: .*'--room'.* \(see --help\)"

# --- Files -----------------------------------------------------------------

run "input file that does not exist" -R -I "$work/missing.txt" -O "$work/path.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: cannot open the input file \"$work/missing.txt\".*"
[[ -e "$work/path.txt" ]] && fail "$case_name: an output file was created"

run "input file that is a directory" -R -I "$work" </dev/null
expect_rc 1
expect_err_line "duoglide: cannot open the input file \"$work\": Is a directory"

run "output file that cannot be opened" -R -I "$room" -O "$work/no/dir/path.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: cannot open the output file \"$work/no/dir/path.txt\".*"

run "output file that cannot be opened, no path" -R -I "$fixtures/duoglide_no_path.txt" -O "$work/no/path.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: cannot open the output file \"$work/no/path.txt\".*"

# Writing the path over the problem would lose it: an output file that is
# the input file, by its name, through a link or as standard input, is
# refused before anything is written, and the problem stays as it was.
cp "$room" "$work/problem.txt"
ln -s problem.txt "$work/link.txt"
run "output file that is the input file" -R -I "$work/problem.txt" -O "$work/problem.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: the output file \"$work/problem.txt\" is the input file"
cmp -s "$room" "$work/problem.txt" || fail "$case_name: the input file changed"

run "output file that links to the input file" -R -I "$work/problem.txt" -O "$work/link.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: the output file \"$work/link.txt\" is the input file"
cmp -s "$room" "$work/problem.txt" || fail "$case_name: the input file changed"

run "output file that is standard input" -R -O "$work/link.txt" <"$work/problem.txt"
expect_rc 1
expect_err_line "duoglide: the output file \"$work/link.txt\" is the input file"
cmp -s "$room" "$work/problem.txt" || fail "$case_name: the input file changed"

run "output file beside the input file" -R -I "$work/problem.txt" -O "$work/path.txt" </dev/null
expect_rc 0
expect_no_err
[[ -s "$work/path.txt" ]] || fail "$case_name: no path written"
cmp -s "$room" "$work/problem.txt" || fail "$case_name: the input file changed"
rm -f "$work/path.txt"

if [[ -w /dev/full ]]; then
  run "output that cannot be written" -R -I "$room" -O /dev/full </dev/null
  expect_rc 1
  expect_err_line "duoglide: cannot write the path to \"/dev/full\""
fi

# --- Text that is not what its place expects ----------------------------------
# Each case is the room fixture with one place changed; the message names
# the input, the line and column, and the item.

# bad_text NAME LINE REPLACEMENT ITEM-REGEX: line LINE of the fixture
# replaced, read from a file and from standard input.
bad_text() {
  local name=$1 line=$2 replacement=$3 item=$4
  sed "${line}s|.*|${replacement}|" "$room" >"$work/bad.txt"
  run "$name (file)" -R -I "$work/bad.txt" -O "$work/path.txt" </dev/null
  expect_rc 1
  expect_err_line "duoglide: $work/bad.txt:$line:[0-9]+: cannot read $item: .+"
  [[ -s "$work/path.txt" ]] && fail "$case_name: a path was written"
  run "$name (standard input)" -R <"$work/bad.txt"
  expect_rc 1
  expect_err_line "duoglide: standard input:$line:[0-9]+: cannot read $item: .+"
}

bad_text "fraction as a vertex" 4 "4  -1/2 -0.5  0.5 -0.5  0.5 0.5  -0.5 0.5" "the robot's vertex 1"
bad_text "fraction as a vertex y" 3 "4  4 4  6 4  6 6  4 13/2" "obstacle 1's point 4"
bad_text "letters as a vertex" 1 "4  0 0  10 0  ten 10  0 10" "the room's vertex 3"
bad_text "letters as a count" 2 "one" "the obstacle count"
bad_text "zero denominator in the source" 5 "1/0 1" "the source"
bad_text "zero denominator in the target" 6 "9 0/0" "the target"
bad_text "exponent without a point in the source" 5 "1e0 1" "the source"

# --- Bytes that a terminal does not show ---------------------------------------
# A byte-order mark before the first count is named; a control byte inside
# a token is written as \xHH. The whole line is checked.

printf '\xEF\xBB\xBF' | cat - "$room" >"$work/bom.txt"
run "byte-order mark at the start of the file" -R -I "$work/bom.txt" </dev/null
expect_rc 1
expect_err <<<"duoglide: $work/bom.txt:1:1: cannot read the room's vertex count: expected a whole number, found a UTF-8 byte-order mark before \"4\" (save the text without it)"
expect_out </dev/null

run "byte-order mark at the start of standard input" <"$work/bom.txt"
expect_rc 1
expect_err <<<"duoglide: standard input:1:1: cannot read the obstacle count: expected a whole number, found a UTF-8 byte-order mark before \"4\" (save the text without it)"
expect_out </dev/null

{ printf '4  0 0  10 0  t\0n 10  0 10\n'; sed 1d "$room"; } >"$work/nul.txt"
run "NUL inside a vertex" -R -I "$work/nul.txt" </dev/null
expect_rc 1
expect_err <<<"duoglide: $work/nul.txt:1:15: cannot read the room's vertex 3: expected a number, found \"t\\x00n\""
expect_out </dev/null

# --- Negative counts ---------------------------------------------------------
# Taken as none, a negative count would shift every later item onto the
# next one's numbers; it is refused where it stands, with the count read.

negative=$fixtures/negative_count.txt

# Each row: a sed script that changes the fixture, the place (line:column)
# of the count, the item and the count read.
while IFS='#' read -r script place item count; do
  sed -e "$script" "$negative" >"$work/negative.txt"
  run "negative count: $item" -R -I "$work/negative.txt" </dev/null
  expect_rc 1
  expect_err_line "duoglide: $work/negative.txt:$place: cannot read $item: the count \"$count\" is negative"
done <<'END'
#2:1#the obstacle count#-1
1s|^4 |-1 |#1:1#the room's vertex count#-1
2s|.*|1|;4s|^4 |-5 |#4:1#the robot's vertex count#-5
2s|.*|1|;3s|^4 |-4 |#3:1#obstacle 1's point count#-4
END

run "negative obstacle count, standard input" -R <"$negative"
expect_rc 1
expect_err_line "duoglide: standard input:2:1: cannot read the obstacle count: the count \"-1\" is negative"

# --- Input the geometry library would refuse ---------------------------------

sed '4s|.*|2  0 0  1 0|' "$room" >"$work/flat_robot.txt"
run "robot of two vertices" -R -I "$work/flat_robot.txt" </dev/null
expect_rc 1
expect_err_line "duoglide: $work/flat_robot.txt: .*robot.*"

sed '3s|.*|3  4 4  5 5  6 6|' "$room" >"$work/flat_obstacle.txt"
run "obstacle of collinear points" -R <"$work/flat_obstacle.txt"
expect_rc 1
expect_err_line "duoglide: standard input: .*obstacle 1.*"

bow_tie=$fixtures/bow_tie_room.txt
run "room whose edges cross" -R -I "$bow_tie" </dev/null
expect_rc 1
expect_err_line "duoglide: $bow_tie: room: edges 2 and 4 cross each other \(its outline must not cross itself\)"

# A room whose outline crosses itself at a vertex: inside an edge, and
# where the crossings of a pentagram are vertices of both edges. One that
# only touches itself plans (duoglide_results.sh).
while IFS='#' read -r name at; do
  room_file=$fixtures/$name.txt
  run "room crossing itself: $name" -R -I "$room_file" </dev/null
  expect_rc 1
  expect_err_line "duoglide: $room_file: room: its outline crosses itself at vertex $at \(it may touch itself there, but not cross\)"
done <<'END'
room_crossing_at_vertex#2 \(5, 5\)
star_room#2 \(-3, 1\)
END

run "empty standard input" </dev/null
expect_rc 1
expect_err_line "duoglide: standard input: .+"

finish
