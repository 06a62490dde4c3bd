#include "app_config/config_store.h"
#include "data/agent_object/app_agent.h"
#include "data/source_manager/source_content.h"

#include <QFile>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <random>

namespace
{

// The built-in command lists of every language, as one table.
orv::Json full_command_set()
{
    QFile shipped(QStringLiteral(ORV_PACKAGE_DIR "/conf/config.json"));
    if (!shipped.open(QIODevice::ReadOnly))
        return orv::Json::object();
    orv::replace_config(orv::Json::parse(shipped.readAll().toStdString())["config"]);
    orv::Json table = orv::Json::object();
    for (const auto& [path, encoded] : orv::source_content::sources())
        if (path.startsWith(QLatin1String("agent/"))) {
            const orv::Json lists = orv::source_content::_decrypt_json(encoded);
            for (const auto& [category, commands] : lists.items())
                table[category] = commands;
        }
    return table;
}

// Typed words as the chat hands them over: a keyword alone, inside other
// text, mistyped, or no keyword at all; in a fixed order.
QStringList typed_texts(const orv::AppAgent& agent, int count)
{
    QStringList keywords;
    for (const orv::Json& command : agent.get_all_commands())
        for (const orv::Json& keyword : command.value("keywords", orv::Json::array()))
            keywords << QString::fromStdString(keyword.get<std::string>());
    const QStringList filler{QStringLiteral("帮我"),  QStringLiteral("please"), QStringLiteral("这一列的"),
                             QStringLiteral("sheet"), QStringLiteral("数据"),   QStringLiteral("quickly")};
    std::mt19937 random(20261218);
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const QString keyword = keywords[int(random() % keywords.size())];
        const QString before = filler[int(random() % filler.size())];
        const QString after = filler[int(random() % filler.size())];
        switch (i % 4) {
        case 0:
            texts << keyword;
            break;
        case 1:
            texts << before + keyword + after;
            break;
        case 2:
            texts << keyword.left(keyword.size() - 1) + before;
            break;
        default:
            texts << before + after;
            break;
        }
    }
    return texts;
}

} // namespace

int main()
{
    constexpr int total_texts = 10000;
    const orv::AppAgent agent(full_command_set(), QStringLiteral("zh_CN"));
    if (agent.get_all_commands().empty()) {
        std::fprintf(stderr, "agent_match: the built-in command lists could not be read\n");
        return 1;
    }
    const QStringList texts = typed_texts(agent, total_texts);

    std::size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const QString& text : texts)
        found += agent.match(text).size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("commands: %zu\ntexts: %d\nsuggestions: %zu\nseconds: %.4f\ntexts per second: %.0f\n",
                agent.get_all_commands().size(), total_texts, found, seconds, total_texts / seconds);
    return 0;
}
