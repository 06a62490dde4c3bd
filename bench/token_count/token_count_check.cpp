// Compares our counts with reference counts: reads JSON lines {"text": ..., "count": ...}
// (as fuzz.mjs writes them), counts each text and prints every text whose count differs.
// Exits with 1 when any differs.
#include "app_config/environment.h"
#include "app_config/json.h"
#include "tool/utility/token_counter.h"

#include <QCoreApplication>

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: token_count_check <cases.jsonl>\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    orv::load_environment();
    const auto encoding = orv::token_encoding();

    std::size_t checked = 0;
    std::size_t differing = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        const orv::Json entry = orv::Json::parse(line);
        const std::string& text = entry.at("text").get_ref<const std::string&>();
        const std::size_t expected = entry.at("count").get<std::size_t>();
        const std::size_t counted = encoding->count_ordinary(text);
        ++checked;
        if (counted != expected) {
            ++differing;
            std::printf("expected %zu, counted %zu: %s\n", expected, counted, orv::Json(text).dump().c_str());
        }
    }
    std::printf("%zu texts checked, %zu differ\n", checked, differing);
    return differing == 0 ? 0 : 1;
}
