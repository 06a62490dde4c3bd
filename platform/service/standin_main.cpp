// orvantel-service-standin: serves the local stand-in of the remote service
// until SIGINT or SIGTERM. Usage: --port N (0: any free port) --script FILE --host ADDR
#include "platform/service/service_standin.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

int main(int argc, char** argv)
{
    int port = 8765;
    std::string host = "127.0.0.1";
    std::string script_path;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--port" && has_value)
            port = std::stoi(argv[++i]);
        else if (arg == "--script" && has_value)
            script_path = argv[++i];
        else if (arg == "--host" && has_value)
            host = argv[++i];
        else {
            std::fprintf(stderr, "usage: %s [--port N] [--script FILE] [--host ADDR]\n", argv[0]);
            return 2;
        }
    }

    // Block the stop signals before any thread starts, then wait for them here.
    sigset_t stop_signals;
    sigemptyset(&stop_signals);
    sigaddset(&stop_signals, SIGINT);
    sigaddset(&stop_signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

    try {
        orv::ServiceStandin standin(script_path.empty()
                                        ? orv::ServiceStandin::default_script()
                                        : orv::standin::StandinScript::load_file(script_path));
        standin.start(port, host);
        std::printf("Service stand-in listening on %s\n", standin.base_url().c_str());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stop_signals, &received);
        standin.stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "service stand-in: %s\n", e.what());
        return 1;
    }
    return 0;
}
