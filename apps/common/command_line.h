#ifndef GLIDE_APPS_COMMON_COMMAND_LINE_H
#define GLIDE_APPS_COMMON_COMMAND_LINE_H

#include <boost/program_options.hpp>

#include <iosfwd>
#include <string>

// Parses the command line against `options` into `vm` (store, then notify).
// On an error of the command line (an unknown option, a missing value, a
// value given to a flag, an option given twice) writes one line,
// "<program>: <the option library's message> (see --help)", to `errors` and
// returns false.
bool parse_command_line(int argc, char** argv,
                        const boost::program_options::options_description& options,
                        boost::program_options::variables_map& vm,
                        const std::string& program, std::ostream& errors);

#endif
