/*
 * Prepares the process before anything else reads its arguments, by ignoring SIGPIPE and moving
 * the home option from the command line into the environment.
 */
#include "app_config/program_start.h"

#include "app_config/data_home.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace orv
{

bool start_program(int& argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (argc < 1)
        return true;

    static constexpr char OPTION[] = "--home";
    static constexpr std::size_t OPTION_LENGTH = sizeof OPTION - 1;
    // Kept arguments move down in place. For prog --home d x, x lands in slot 1 and argc becomes
    // 2. The write position never passes the read position.
    int kept = 1;
    bool options_end = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        const bool joined = std::strncmp(arg, OPTION, OPTION_LENGTH) == 0 && arg[OPTION_LENGTH] == '=';
        if (options_end || (!joined && std::strcmp(arg, OPTION) != 0)) {
            options_end = options_end || std::strcmp(arg, "--") == 0;
            argv[kept++] = argv[i];
            continue;
        }
        const char* folder = joined ? arg + OPTION_LENGTH + 1 : (i + 1 < argc ? argv[++i] : "");
        if (*folder == '\0') {
            std::fprintf(stderr, "--home needs a folder: --home DIR\n");
            return false;
        }
        // Made absolute now, so a later change of working directory cannot move it. The last of
        // several options wins.
        const QString absolute = QDir::cleanPath(QDir(QString::fromLocal8Bit(folder)).absolutePath());
        qputenv(HOME_VARIABLE, QFile::encodeName(absolute));
    }
    argv[kept] = nullptr;
    argc = kept;
    return true;
}

} // namespace orv
