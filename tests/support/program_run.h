#ifndef GLIDE_TESTS_SUPPORT_PROGRAM_RUN_H
#define GLIDE_TESTS_SUPPORT_PROGRAM_RUN_H

// Runs the built programs from a test as a user does, with standard output
// and error caught in files, and a private Xvfb screen for those that open a
// window. Every process started here is stopped by its own id.

#include <string>
#include <sys/types.h>
#include <vector>

// A program started in the background. Standard input is /dev/null;
// standard output and error go to files in `work_dir`.
class Started_program {
public:
  // `args[0]` is the program's path. `display` is the X display to use, or
  // empty to run without one (DISPLAY removed from the environment).
  Started_program(const std::vector<std::string>& args,
                  const std::string& display, const std::string& work_dir);
  ~Started_program();
  Started_program(const Started_program&) = delete;
  Started_program& operator=(const Started_program&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits at most `seconds` for the program to end; true when it has.
  bool wait_for_exit(double seconds);
  // Waits at most `seconds` until the program has ended or sits waiting for
  // events (sleeping, using no processor time, for half a second on end);
  // true in the second case.
  bool wait_until_idle(double seconds);
  bool exited() const { return exited_; }
  // The exit code, or 128 + the signal's number for a program killed by one.
  int exit_code() const { return exit_code_; }
  // Ends the program if it still runs (TERM, then KILL).
  void stop();

  std::string out() const;
  std::string err() const;

private:
  bool poll_exit();

  pid_t pid_ = -1;
  bool exited_ = false;
  int exit_code_ = -1;
  std::string out_file_;
  std::string err_file_;
};

// A private X screen (Xvfb on the first free display from :200 up), ended
// when the object is destroyed.
class Xvfb_screen {
public:
  explicit Xvfb_screen(const std::string& work_dir);
  ~Xvfb_screen();
  Xvfb_screen(const Xvfb_screen&) = delete;
  Xvfb_screen& operator=(const Xvfb_screen&) = delete;

  // Empty when no screen could be started (no Xvfb on the machine).
  const std::string& display() const { return display_; }

private:
  pid_t pid_ = -1;
  std::string display_;
};

// A fresh directory under TMPDIR (or /tmp), removed with its files when the
// object is destroyed.
class Temporary_directory {
public:
  Temporary_directory();
  ~Temporary_directory();
  Temporary_directory(const Temporary_directory&) = delete;
  Temporary_directory& operator=(const Temporary_directory&) = delete;

  const std::string& path() const { return path_; }
  // Writes `text` to the file `name` in the directory; returns its path.
  std::string write(const std::string& name, const std::string& text) const;

private:
  std::string path_;
};

// The directory of the built programs, as GLIDE_BIN names it; empty when it
// is not set.
std::string programs_dir();

// True when `path` is a file this process may run.
bool executable(const std::string& path);

// The whole content of the file at `path`; empty when it cannot be read.
std::string file_text(const std::string& path);

#endif
