// Counts the tokens of a UTF-8 text file as ordinary text with the shipped encoding.
// Prints the count on the first line and the counting speed in MB/s on the second;
// loading the encoding is timed apart (on the standard error stream).
#include "app_config/environment.h"
#include "tool/utility/token_counter.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: token_count <text file>\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 1;
    }
    const QString text = QString::fromUtf8(file.readAll());

    orv::load_environment();
    using Clock = std::chrono::steady_clock;
    try {
        const auto load_start = Clock::now();
        orv::token_encoding();
        const std::chrono::duration<double> load_time = Clock::now() - load_start;

        const auto start = Clock::now();
        const qsizetype count = orv::get_token_count(text);
        const std::chrono::duration<double> time = Clock::now() - start;

        const double megabytes = double(text.toUtf8().size()) / 1e6;
        std::printf("%lld\n%.2f\n", static_cast<long long>(count), megabytes / time.count());
        std::fprintf(stderr, "encoding loaded in %.1f ms; %.2f MB counted in %.1f ms\n",
                     load_time.count() * 1e3, megabytes, time.count() * 1e3);
    } catch (const orv::TokenEncodingError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
