#include "platform/excel/vba/run_support.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/compile_check.h"

#include <QRegularExpression>
#include <QStringList>

#include <atomic>

namespace xl::vba
{

namespace
{
std::atomic<int> timeLimitMs{120000};
} // namespace

int runTimeLimitMs()
{
    return timeLimitMs.load();
}
void setRunTimeLimitMs(int milliseconds)
{
    timeLimitMs.store(milliseconds);
}

bool isTimeLimitStop(const QString& message)
{
    // The text XlC_Tick raises in the compatibility module.
    return message.contains(QLatin1String("Time limit exceeded: the macro ran longer than"));
}

std::vector<std::pair<QString, QString>> compatibilityModules()
{
    return compatClassSources();
}

std::vector<std::pair<QString, QString>> compatibilityModulesFor(const QString& code)
{
    const auto all = compatClassSources();
    std::vector<bool> needed(all.size(), false);
    QStringList users{code};
    while (!users.isEmpty()) {
        const QString user = users.takeLast();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (needed[i])
                continue;
            const QRegularExpression name(QStringLiteral("\\b%1\\b").arg(all[i].first),
                                          QRegularExpression::CaseInsensitiveOption);
            if (user.contains(name)) {
                needed[i] = true;
                users << all[i].second;
            }
        }
    }
    std::vector<std::pair<QString, QString>> modules;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (needed[i])
            modules.push_back(all[i]);
    return modules;
}

QString compileFailureMessage(const std::vector<std::pair<QString, QString>>& modules)
{
    for (const auto& [name, source] : modules)
        if (const auto problem = findCompileProblem(source))
            return problem->describe(name);
    return QStringLiteral("Compile error: the VBA code does not compile");
}

} // namespace xl::vba
