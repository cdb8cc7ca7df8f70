/*
 * Runs child processes with posix_spawnp, with input from /dev/null and output into files, and
 * watches them through waitpid and /proc. Started_program owns one child: the constructor spawns
 * it, poll_exit reaps it once and keeps its code, the waits poll every 50 ms, and the destructor
 * calls stop. Xvfb_screen claims a free display by starting Xvfb and reading its lock file;
 * Temporary_directory holds the output files.
 */
#include "tests/support/program_run.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

const auto poll_interval = std::chrono::milliseconds(50);

// This process's environment without DISPLAY, and with DISPLAY=`display`
// when that is not empty.
std::vector<std::string> environment_with(const std::string& display) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry != nullptr; ++entry)
    if (std::strncmp(*entry, "DISPLAY=", 8) != 0) result.push_back(*entry);
  if (!display.empty()) result.push_back("DISPLAY=" + display);
  return result;
}

// The pointers point into `strings`, so that vector must outlive their use and stay unchanged. The
// trailing nullptr ends the list as exec expects.
std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (std::string& s : strings) result.push_back(&s[0]);
  result.push_back(nullptr);
  return result;
}

// Starts `args` with standard input from /dev/null and the two output
// streams into the named files; -1 when it cannot be started.
pid_t spawn(std::vector<std::string> args, const std::string& display,
            const std::string& out_file, const std::string& err_file) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> environment = environment_with(display);
  std::vector<char*> argv = c_strings(args);
  std::vector<char*> envp = c_strings(environment);
  pid_t pid = -1;
  // A nonzero result is an error number. An exec that fails after the child exists may instead
  // show as exit status 127, which Xvfb_screen checks.
  const int failed =
      posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

// The state letter and the processor time used (in clock ticks) of a running
// process, from /proc; false when it cannot be read.
bool process_activity(pid_t pid, char& state, long long& ticks) {
  const std::string stat = file_text("/proc/" + std::to_string(pid) + "/stat");
  // The command name in parentheses may contain spaces or ')', so parsing starts after the last
  // ')'.
  const std::size_t name_end = stat.rfind(')');
  if (name_end == std::string::npos) return false;
  std::istringstream fields(stat.substr(name_end + 1));
  // state, then 10 fields up to utime (field 14) and stime (field 15).
  fields >> state;
  std::string skipped;
  for (int i = 0; i < 10; ++i) fields >> skipped;
  long long user = 0, system = 0;
  fields >> user >> system;
  ticks = user + system;
  return static_cast<bool>(fields);
}

int next_program_number() {
  // Shared by every Started_program in the process, giving program1.out, program2.out and so on.
  static int count = 0;
  return ++count;
}

}  // namespace

Started_program::Started_program(const std::vector<std::string>& args,
                                 const std::string& display,
                                 const std::string& work_dir) {
  const std::string stem =
      work_dir + "/program" + std::to_string(next_program_number());
  out_file_ = stem + ".out";
  err_file_ = stem + ".err";
  // pid_ stays -1 when the spawn fails; started() then reports false and the waits return at once.
  pid_ = spawn(args, display, out_file_, err_file_);
}

Started_program::~Started_program() { stop(); }

bool Started_program::poll_exit() {
  // Once exited_ is set the child has been reaped, so waitpid is never called on its id again.
  if (exited_ || pid_ <= 0) return exited_;
  int status = 0;
  // With WNOHANG, waitpid returns 0 while the child runs; that result and an error both count as
  // not yet exited.
  if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
  exited_ = true;
  // A child killed by SIGTERM (15) gives 128 + 15 = 143.
  exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status)
                                 : 128 + WTERMSIG(status);
  return true;
}

bool Started_program::wait_for_exit(double seconds) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(seconds);
  while (!poll_exit()) {
    if (pid_ <= 0 || std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(poll_interval);
  }
  return true;
}

bool Started_program::wait_until_idle(double seconds) {
  const auto end = std::chrono::steady_clock::now() +
                   std::chrono::duration<double>(seconds);
  const int idle_polls_needed = 10;  // half a second
  int idle_polls = 0;
  long long last_ticks = -1;
  while (pid_ > 0 && !poll_exit() && std::chrono::steady_clock::now() < end) {
    char state = '?';
    long long ticks = 0;
    // Idle means state 'S' and no new processor time since the previous poll. The first poll never
    // counts, since last_ticks starts at -1, and any busy poll restarts the count.
    if (process_activity(pid_, state, ticks) && state == 'S' &&
        ticks == last_ticks) {
      if (++idle_polls >= idle_polls_needed) return true;
    } else {
      idle_polls = 0;
    }
    last_ticks = ticks;
    std::this_thread::sleep_for(poll_interval);
  }
  return false;
}

void Started_program::stop() {
  // A reaped id may already belong to another process, so an exited program is not signalled.
  if (pid_ <= 0 || poll_exit()) return;
  kill(pid_, SIGTERM);
  if (wait_for_exit(5)) return;
  kill(pid_, SIGKILL);
  wait_for_exit(5);
}

std::string Started_program::out() const { return file_text(out_file_); }

std::string Started_program::err() const { return file_text(err_file_); }

Xvfb_screen::Xvfb_screen(const std::string& work_dir) {
  for (int n = 200; n < 300; ++n) {
    const std::string number = std::to_string(n);
    const std::string lock = "/tmp/.X" + number + "-lock";
    const std::string socket = "/tmp/.X11-unix/X" + number;
    // A lock file or socket means the number is taken; numbers 200 to 299 are tried in turn.
    if (access(lock.c_str(), F_OK) == 0 || access(socket.c_str(), F_OK) == 0)
      continue;
    const std::string log = work_dir + "/xvfb" + number + ".log";
    const pid_t pid = spawn({"Xvfb", ":" + number, "-screen", "0",
                             "1024x768x24", "-nolisten", "tcp"},
                            "", log, log);
    if (pid <= 0) return;
    // The display is ours once the lock file names our server; another
    // process may have taken the same number at the same moment.
    bool ended = false;
    // Up to 100 checks 100 ms apart, about 10 seconds per number.
    for (int i = 0; i < 100 && !ended; ++i) {
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // No Xvfb on the machine: the spawn's exec failed.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 127) return;
        ended = true;
        break;
      }
      std::string owner = file_text(lock);
      // Trimming spaces and newlines lets the lock text compare with the decimal pid. A missing
      // lock gives an empty string here, which never matches.
      owner.erase(0, owner.find_first_not_of(" \n"));
      owner.erase(owner.find_last_not_of(" \n") + 1);
      if (owner == std::to_string(pid) && access(socket.c_str(), F_OK) == 0) {
        pid_ = pid;
        display_ = ":" + number;
        return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A server that ended has already been reaped; one that never claimed the display is ended and
    // reaped before the next number.
    if (!ended) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
    }
  }
}

Xvfb_screen::~Xvfb_screen() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

Temporary_directory::Temporary_directory() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern =
      std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
      "/glide-test.XXXXXX";
  // mkdtemp replaces the Xs in place. On failure path_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(&pattern[0]) != nullptr) path_ = pattern;
}

Temporary_directory::~Temporary_directory() {
  if (path_.empty()) return;
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

std::string Temporary_directory::write(const std::string& name,
                                       const std::string& text) const {
  const std::string file = path_ + "/" + name;
  // The temporary stream is flushed and closed at the end of the statement, so the file is
  // complete when its path is returned.
  std::ofstream(file) << text;
  return file;
}

std::string programs_dir() {
  const char* dir = std::getenv("GLIDE_BIN");
  return dir != nullptr ? dir : "";
}

bool executable(const std::string& path) {
  return access(path.c_str(), X_OK) == 0;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
