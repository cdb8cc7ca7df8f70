/*
 * Parses the command line in one step whose errors become a report line instead of an exception.
 */
#include "apps/common/command_line.h"

#include <ostream>

namespace po = boost::program_options;

bool parse_command_line(int argc, char** argv,
                        const po::options_description& options,
                        po::variables_map& vm, const std::string& program,
                        std::ostream& errors) {
  try {
    po::store(po::parse_command_line(argc, argv, options), vm);
    // notify can throw the library's errors too, so it stays inside the try.
    po::notify(vm);
  } catch (const po::error& e) {
    errors << program << ": " << e.what() << " (see --help)" << std::endl;
    return false;
  }
  return true;
}
