// Throughput of the headless service on this machine: 50 tasks through the
// front with 1, 2 and 3 workers against the service stand-in, in tasks per
// minute, and the memory of each worker with its engine.
//   build/bench/headless_bench [tasks]
#include "app_config/config_store.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "platform/service/service_standin.h"
#include "tool/headless/task_front.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <httplib.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <thread>

namespace
{

using namespace std::chrono_literals;

// Resident memory of a process group (a worker and its engine), in MiB.
double group_mib(pid_t group)
{
    long kib = 0;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        std::ifstream stat(("/proc/" + entry + "/stat").toStdString());
        std::string line;
        if (!std::getline(stat, line) || line.rfind(')') == std::string::npos)
            continue;
        char state = 0;
        int ppid = 0, pgrp = 0;
        if (std::sscanf(line.c_str() + line.rfind(')') + 2, "%c %d %d", &state, &ppid, &pgrp) != 3 ||
            pgrp != group)
            continue;
        std::ifstream status(("/proc/" + entry + "/status").toStdString());
        for (std::string field; std::getline(status, field);)
            if (field.rfind("VmRSS:", 0) == 0)
                kib += std::stol(field.substr(6));
    }
    return kib / 1024.0;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const int tasks = argc > 1 ? std::atoi(argv[1]) : 50;
    QTemporaryDir dir;
    orv::TMP_FOLDER = dir.filePath(QStringLiteral("tmp"));
    QDir().mkpath(orv::TMP_FOLDER);
    orv::setupLogger(dir.filePath(QStringLiteral("bench.log")));

    orv::Json script = orv::ServiceStandin::default_script();
    script["operations"]["action-with-sheet"] = orv::Json::array(
        {{{"status", "success"},
          {"result",
           {{"type", "codes"},
            {"function_name", "OrvTotal"},
            {"message", "done"},
            {"codes", "Function OrvTotal() As Variant\n    ActiveSheet.Range(\"E1\").Value = \"Total\"\n"
                      "    OrvTotal = Array(\"success\", \"done\")\nEnd Function\n"}}}}});
    orv::ServiceStandin standin(script);
    standin.start();
    orv::Json tree = orv::Json::object();
    tree["service"] = {{"url", standin.base_url()}, {"paths", orv::Json::object()}, {"timeout", 60}};
    tree["app"]["profile"] = {
        {"username", "bench"}, {"password", "Bench-2024"}, {"email", "bench@example.test"}};
    tree["excel"]["history"] = {{"max_undo", 3}, {"max_history", 10}};
    orv::replace_config(tree);

    std::atomic<int> callbacks{0};
    httplib::Server receiver;
    receiver.Post("/cb/", [&](const httplib::Request&, httplib::Response& res) {
        ++callbacks;
        res.set_content("{}", "application/json");
    });
    const int receiver_port = receiver.bind_to_any_port("127.0.0.1");
    std::thread receiving([&] { receiver.listen_after_bind(); });
    const std::string callback_url = "http://127.0.0.1:" + std::to_string(receiver_port) + "/cb/";

    QFile book(QStringLiteral(ORV_BENCH_WORKBOOK));
    book.open(QIODevice::ReadOnly);
    const std::string workbook = book.readAll().toStdString();

    std::printf("%d tasks per run\n", tasks);
    for (int workers = 1; workers <= 3; ++workers) {
        orv::headless::HeadlessSettings settings;
        settings.callers.push_back({"bench", "bench-key", "bench-secret", {callback_url}});
        settings.loopback_http = true;
        settings.workers = workers;
        settings.upload_folder = dir.filePath(QStringLiteral("uploads"));
        const orv::Json hello{{"config", orv::config_snapshot()},
                              {"service_url", standin.base_url()},
                              {"work_folder", dir.filePath(QStringLiteral("work")).toStdString()},
                              {"log_file", dir.filePath(QStringLiteral("bench.log")).toStdString()}};
        orv::headless::TaskFront front(settings, QStringLiteral(ORV_HEADLESS_EXE), hello);
        const int port = front.start("127.0.0.1", 0);
        callbacks = 0;
        const auto started = std::chrono::steady_clock::now();
        httplib::Client client("127.0.0.1", port);
        for (int i = 0; i < tasks; ++i) {
            const httplib::MultipartFormDataItems items{{"method", "action-with-sheet", "", ""},
                                                        {"text", "Write the total", "", ""},
                                                        {"task_id", "bench-" + std::to_string(i), "", ""},
                                                        {"callback_url", callback_url, "", ""},
                                                        {"file", workbook, "weekly.xlsx", ""}};
            client.Post("/ai-service", {{"X-Api-Key", "bench-key"}}, items);
        }
        double most_mib = 0;
        while (callbacks < tasks && std::chrono::steady_clock::now() - started < 30min) {
            for (pid_t pid : front.worker_pids())
                most_mib = std::max(most_mib, group_mib(pid));
            std::this_thread::sleep_for(500ms);
        }
        const double minutes =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count() / 60;
        std::printf("%d worker(s): %d/%d tasks in %.1f s, %.1f tasks per minute, up to %.0f MiB per worker "
                    "with its engine\n",
                    workers, callbacks.load(), tasks, minutes * 60, callbacks / minutes, most_mib);
        std::fflush(stdout);
        front.stop();
    }
    receiver.stop();
    receiving.join();
    standin.stop();
    return 0;
}
