/*
 * Starts a child program on two pipes, exchanges JSON lines with it and ends it together with its
 * process group. The constructor leaves the parent one end of each pipe; read gathers bytes in a
 * buffer until a line is complete, and send writes a line whole. finish closes the child's input,
 * waits, kills what remains of the group and reaps the child. The destructor calls it with no
 * wait, so a child that should end by itself needs an earlier finish with a longer one.
 */
#include "tool/headless/worker_process.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orv::headless
{

WorkerProcess::WorkerProcess(const QString& program, int slot)
{
    int to_child[2];
    int from_child[2];
    // Close-on-exec keeps these ends out of other programs the process starts: a second worker
    // holding a copy of the write end would keep this one from seeing the end of its input.
    if (::pipe2(to_child, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for a worker");
    if (::pipe2(from_child, O_CLOEXEC) != 0) {
        ::close(to_child[0]);
        ::close(to_child[1]);
        throw std::runtime_error("no pipe for a worker");
    }
    // Everything the child needs is made before the fork: only plain calls after it.
    const QByteArray path = QFile::encodeName(program);
    const std::string slot_text = std::to_string(slot);
    std::vector<char*> argv{const_cast<char*>(path.constData()), const_cast<char*>("--worker"),
                            const_cast<char*>("--slot"), const_cast<char*>(slot_text.c_str()), nullptr};
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        // A worker never outlives the pool's process.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the parent died before prctl took effect, no death signal will come; the changed
        // parent id shows it.
        if (::getppid() != parent)
            ::_exit(127);
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr); // the front blocks its stop signals
        ::dup2(to_child[0], 0);
        ::dup2(from_child[1], 3);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(to_child[0]);
    ::close(from_child[1]);
    if (pid < 0) {
        ::close(to_child[1]);
        ::close(from_child[0]);
        throw std::runtime_error("a worker process could not be started");
    }
    ::setpgid(pid, pid); // also from here: no race with the child's own call
    pid_ = pid;
    to_worker_ = to_child[1];
    from_worker_ = from_child[0];
}

WorkerProcess::~WorkerProcess()
{
    finish(std::chrono::milliseconds(0));
}

WorkerProcess::Read WorkerProcess::read(Json& line, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        // One read can bring several lines. The first is taken and the rest stay for the next
        // call, which returns a buffered line even when wait is zero.
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            // With exceptions off, a malformed line gives a discarded value, which is reported as
            // Ended.
            line = Json::parse(buffer_.substr(0, end), nullptr, false);
            buffer_.erase(0, end + 1);
            return line.is_discarded() ? Read::Ended : Read::Line;
        }
        if (from_worker_ < 0)
            return Read::Ended;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd{from_worker_, POLLIN, 0};
        // A negative timeout would make poll wait without limit, so a deadline passed by 5 ms
        // gives 0, not -5.
        const int ready = ::poll(&fd, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0)
            return Read::Timeout;
        char chunk[4096];
        const ssize_t got = ::read(from_worker_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Read::Ended;
        buffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

bool WorkerProcess::send(const Json& line)
{
    const std::string text = line.dump() + "\n";
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text: if 4096 of 5000 bytes go through, the next round
        // sends the other 904.
        const ssize_t wrote = ::write(to_worker_, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

void WorkerProcess::finish(std::chrono::milliseconds wait)
{
    if (to_worker_ >= 0) {
        ::close(to_worker_); // the end of its input closes the worker's queue
        to_worker_ = -1;
    }
    if (!reaped_ && pid_ > 0) {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        int status = 0;
        // Zero means the child still runs. With no wait, one that has not ended yet is killed at
        // the first check.
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                ::killpg(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        reaped_ = true;
    }
    if (pid_ > 0)
        ::killpg(pid_, SIGKILL); // an engine left behind by its worker
    if (from_worker_ >= 0) {
        ::close(from_worker_);
        from_worker_ = -1;
    }
}

} // namespace orv::headless
