/*
 * Prompts for a line of text and reads it without showing it on a terminal. The prompt goes to
 * stderr, leaving stdout free for results. EchoOff lives as long as read_secret runs, so each
 * return path restores the terminal.
 */
#include "tool/devtools/console_secret.h"

#include <termios.h>
#include <unistd.h>

#include <string>

namespace orv::devtools
{

namespace
{

// Turns the terminal's echo off for its lifetime when `fd` is a terminal.
class EchoOff
{
  public:
    explicit EchoOff(int fd) : fd_(fd)
    {
        // Piped or redirected input has no echo to turn off; active_ stays false and the
        // destructor does nothing.
        if (!isatty(fd_) || tcgetattr(fd_, &saved_) != 0)
            return;
        termios quiet = saved_;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
    }
    ~EchoOff()
    {
        if (active_) {
            tcsetattr(fd_, TCSAFLUSH, &saved_);
            // The user's Enter was not echoed either, so the line break is written here.
            std::fputc('\n', stderr);
        }
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

  private:
    int fd_;
    termios saved_{};
    bool active_ = false;
};

} // namespace

std::optional<QString> read_secret(const QString& prompt, std::FILE* in)
{
    std::fputs(prompt.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    const EchoOff quiet(fileno(in));
    std::string line;
    int c = 0;
    while ((c = std::fgetc(in)) != EOF && c != '\n')
        line.push_back(char(c));
    // End of input with nothing read gives no value, whereas a bare Enter gives an empty text.
    if (c == EOF && line.empty())
        return std::nullopt;
    QString text = QString::fromLocal8Bit(line);
    std::fill(line.begin(), line.end(), '\0');
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

} // namespace orv::devtools
