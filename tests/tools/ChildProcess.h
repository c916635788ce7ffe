// Child programs for the tests that start the game, the harness, Xvfb or a tool: start one with an
// environment and a working folder, read its output with a time limit, wait for its exit code, end it.
#pragma once
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Where a child's standard output or error goes: a descriptor (a pipe's write end), else a file, else
// /dev/null.
struct ChildSink {
    int fd = -1;
    std::string file;
};

inline ChildSink toFile(const std::string& file) { return ChildSink{-1, file}; }

// Starts `args` in `folder` ("" for this one) with extra environment ("NAME=value", set over what is
// inherited); `keepFd` stays open across the exec. The child's exit code is 125 when an output file
// could not be opened, 126 when the folder could not be entered, 127 when the program could not start.
inline pid_t spawnChild(const std::vector<std::string>& args, const std::vector<std::string>& env,
                        const std::string& folder, const ChildSink& out = {}, const ChildSink& err = {},
                        int keepFd = -1) {
    pid_t pid = fork();
    if (pid == 0) {
        for (auto [sink, target] : {std::pair{&out, STDOUT_FILENO}, std::pair{&err, STDERR_FILENO}}) {
            int fd = sink->fd;
            if (fd < 0 && !sink->file.empty()) {
                fd = open(sink->file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
                if (fd < 0) _exit(125);
            } else if (fd < 0) {
                fd = open("/dev/null", O_WRONLY);
            }
            if (fd >= 0) dup2(fd, target);
        }
        if (keepFd >= 0) fcntl(keepFd, F_SETFD, 0);
        if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
        for (const std::string& e : env) {
            size_t eq = e.find('=');
            setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
        }
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

inline int exitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

// The child's exit code (128 + the signal when one ended it); -1 when it cannot be waited for.
inline int waitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return exitCodeOf(status);
}

// Ends a child that is still running and reaps it; the pid is -1 after.
inline void killAndReap(pid_t& pid) {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitExit(pid);
    }
    pid = -1;
}

// Reads one line; false at the end of the output or when nothing comes within the time limit.
inline bool readLine(int fd, std::string& line, int limitMs) {
    line.clear();
    char c;
    while (true) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, limitMs) <= 0) return false;
        if (read(fd, &c, 1) != 1) return false;
        if (c == '\n') return true;
        line += c;
    }
}

// A child with its standard output on a pipe; ended and reaped when it goes.
struct Child {
    pid_t pid = -1;
    int out = -1;  // the read end of its standard output

    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    Child(Child&& other) noexcept { *this = std::move(other); }
    Child& operator=(Child&& other) noexcept {
        if (this != &other) {
            stop();
            pid = std::exchange(other.pid, -1);
            out = std::exchange(other.out, -1);
        }
        return *this;
    }
    ~Child() { stop(); }

    // Kills it if it still runs, reaps it and closes its output.
    void stop() {
        killAndReap(pid);
        if (out >= 0) close(out);
        out = -1;
    }
    // Waits for its end; its exit code.
    int wait() {
        int code = waitExit(pid);
        pid = -1;
        return code;
    }
};

// Starts `args` like spawnChild with its standard output on a pipe and its errors into /dev/null.
inline Child spawnPiped(const std::vector<std::string>& args, const std::vector<std::string>& env,
                        const std::string& folder) {
    Child child;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return child;
    child.pid = spawnChild(args, env, folder, ChildSink{fds[1], ""});
    close(fds[1]);
    child.out = fds[0];
    return child;
}

inline std::string findXvfb() {
    for (const char* dir : {"/usr/bin", "/usr/local/bin"}) {
        std::string path = std::string(dir) + "/Xvfb";
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return "";
}

// Starts the X server `xvfb` on a free display; the display's number once it takes connections, "" when
// it did not start within the time limit (`server` is -1 when it could not be started at all).
inline std::string startXvfb(const std::string& xvfb, pid_t& server, int limitMs, const ChildSink& out = {},
                             const ChildSink& err = {}) {
    // Xvfb picks a free display and writes its number on the pipe once it takes connections.
    int ready[2];
    server = -1;
    if (pipe2(ready, O_CLOEXEC) != 0) return "";
    server = spawnChild(
        {xvfb, "-displayfd", std::to_string(ready[1]), "-nolisten", "tcp", "-screen", "0", "1280x960x24"}, {},
        "", out, err, ready[1]);
    close(ready[1]);
    std::string display;
    bool up = server > 0 && readLine(ready[0], display, limitMs);
    close(ready[0]);
    return up ? display : "";
}

}  // namespace
