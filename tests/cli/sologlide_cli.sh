# Sologlide's command line as a user runs it: the help text, the missing
# input file, the three ways to name the file, and bad command lines and
# files. No case here may open a window: DISPLAY is unset, so an attempt
# would show on standard error.
#
# Usage: bash sologlide_cli.sh <programs dir> <fixtures> <examples>

PROGRAM=$(cd "$1" && pwd)/sologlide
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

help_text() {
  cat <<'END'
The input for the program will be as follows: 
   0.  The room as polygon.
   1.  The obstacles - first the number of the obstacles and then the obstacles themselves (which are sets of points which we compute their convex hull).
   2.  The robot - which is a polygon.
   3.  The source point - where the robot is initially located.
   4.  The target of the robot.
Allowed options:
  --help                  produce help message
  -I [ --input-file ] arg input file

END
}

blocked=$fixtures/sologlide_blocked.txt

# --- Help and the missing input file -----------------------------------

run "no arguments"
expect_rc 1
expect_out <<<"Input file was not specified!"
expect_no_err

run "--help" --help
expect_rc 1
help_text | expect_out
expect_no_err

# Help comes first: the named file is not read (a missing file would be
# reported, a blocked problem planned).
for file in "$work/no-such-file.txt" "$blocked"; do
  run "--help with a file" --help -I "$file"
  expect_rc 1
  help_text | expect_out
  expect_no_err
  run "a file, then --help" --input-file "$file" --help
  expect_rc 1
  help_text | expect_out
  expect_no_err
done

run "a bare file name" "$blocked"
expect_rc 1
expect_out <<<"Input file was not specified!"
expect_no_err

# --- The three ways of naming the file select it ---------------------------

run "-I NAME" -I "$blocked"
expect_rc 1
expect_out <<<"There is no path from source to target"
expect_no_err

run "--input-file NAME" --input-file "$blocked"
expect_rc 1
expect_out <<<"There is no path from source to target"
expect_no_err

run "--input-file=NAME" "--input-file=$blocked"
expect_rc 1
expect_out <<<"There is no path from source to target"
expect_no_err

run "a bare name beside the option" stray.txt -I "$blocked"
expect_rc 1
expect_out <<<"There is no path from source to target"
expect_no_err

# --- Bad command lines: the option library's message, one line ---------------

run "an unknown option" --bogus
expect_rc 1
expect_err_line "sologlide: .*'--bogus'.* \(see --help\)"

run "-I without its value" -I
expect_rc 1
expect_err_line "sologlide: .*input-file.* \(see --help\)"

run "--input-file without its value" --input-file
expect_rc 1
expect_err_line "sologlide: .*input-file.* \(see --help\)"

run "a value given to --help" --help=yes
expect_rc 1
expect_err_line "sologlide: .*'--help'.* \(see --help\)"

run "the input file twice" -I "$blocked" -I "$blocked"
expect_rc 1
expect_err_line "sologlide: .*input-file.* \(see --help\)"

# --- Bad files: one line naming the file, nothing planned ---------------------

missing=$work/no-such-file.txt
run "a missing file" -I "$missing"
expect_rc 1
expect_err_line "sologlide: cannot open the input file \"$missing\": No such file or directory"

run "a directory" -I "$work"
expect_rc 1
expect_err_line "sologlide: cannot open the input file \"$work\": Is a directory"

bad=$fixtures/sologlide_bad_token.txt
run "an unreadable token" -I "$bad"
expect_rc 1
expect_err_line "sologlide: $bad:3:11: .*six.*"

# A byte-order mark before the first count is named, not shown as it is.
printf '\xEF\xBB\xBF' | cat - "$blocked" >"$work/bom.txt"
run "a byte-order mark at the start" -I "$work/bom.txt"
expect_rc 1
expect_err <<<"sologlide: $work/bom.txt:1:1: cannot read the room's vertex count: expected a whole number, found a UTF-8 byte-order mark before \"4\" (save the text without it)"
expect_out </dev/null

flat=$fixtures/sologlide_flat_robot.txt
run "a robot without area" -I "$flat"
expect_rc 1
expect_err_line "sologlide: $flat: .*robot.*"

bow_tie=$fixtures/bow_tie_room.txt
run "a room whose edges cross" -I "$bow_tie"
expect_rc 1
expect_err_line "sologlide: $bow_tie: room: edges 2 and 4 cross each other \(its outline must not cross itself\)"

for name in room_crossing_at_vertex star_room; do
  room_file=$fixtures/$name.txt
  run "a room crossing itself at a vertex: $name" -I "$room_file"
  expect_rc 1
  expect_err_line "sologlide: $room_file: room: its outline crosses itself at vertex 2 .* \(it may touch itself there, but not cross\)"
done

# A scene at 1e16 whose features are a few doubles wide: the two parts of
# its free space do not meet.
run "a scene at 1e16 without a path" -I "$fixtures/far_triangle.txt"
expect_rc 1
expect_out <<<"There is no path from source to target"
expect_no_err

# A negative count, as Duoglide's tests have it: the fixture changed by a
# sed script; the message names the line and column, the item and the count.
negative=$fixtures/negative_count.txt
while IFS='#' read -r script place item count; do
  sed -e "$script" "$negative" >"$work/negative.txt"
  run "a negative count: $item" -I "$work/negative.txt" </dev/null
  expect_rc 1
  expect_err_line "sologlide: $work/negative.txt:$place: cannot read $item: the count \"$count\" is negative"
done <<'END'
#2:1#the obstacle count#-1
1s|^4 |-1 |#1:1#the room's vertex count#-1
2s|.*|1|;4s|^4 |-5 |#4:1#the robot's vertex count#-5
END

: >"$work/empty.txt"
run "an empty file" -I "$work/empty.txt"
expect_rc 1
expect_err_line "sologlide: $work/empty.txt: .*"

finish
