# Duoglide's help: the exact text on standard output, exit code 1, nothing
# read, no file opened or created, whatever else the command line holds.
#
# Usage: bash duoglide_help.sh <programs dir> <fixtures> <examples>

PROGRAM=$(cd "$1" && pwd)/duoglide
fixtures=$(cd "$2" && pwd)
source "$(dirname "$0")/../support/cli_session.bash"

help_text() {
  cat <<'END'
The input for the program will be as follows: 
   0.  The room as polygon.
   1.  The obstacles - first the number of the obstacles and then the obstacles themselves (which are sets of points which we compute their convex hull).
   2.  The first robot - which is a polygon.
   3.  The source point - where the robot is initially located.
   4.  The target of the robot.
   5.  The second robot - which is a polygon.
   6.  The source point - where the robot is initially located.
   7.  The target of the robot.
If the input or the output files aren't specified the program use the standard input/output.
Allowed options:
  --help                   produce help message
  -R [ --room ]            input has room
  -S [ --smooth ]          smooth path
  -G [ --gui ]             use gui
  -I [ --input-file ] arg  input file
  -O [ --output-file ] arg output file

END
}

run "--help" --help </dev/null
expect_rc 1
help_text | expect_out
expect_no_err

# With every other option: still only the help. The input file does not
# exist and standard input would block: neither is read.
run "--help with all options" -R -S -G --help -I "$work/missing.txt" -O "$work/path.txt" <&-
expect_rc 1
help_text | expect_out
expect_no_err
[[ -e "$work/path.txt" ]] && fail "$case_name: the output file was created"

run "--help after a problem on standard input" --help -R <"$fixtures/duoglide_room.txt"
expect_rc 1
help_text | expect_out

finish
