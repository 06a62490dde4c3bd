/*
 * Answers what a macro run needs around it: which compatibility classes to carry, how long loops
 * may go on, and what a failure means. Classes are found by following identifiers from the code
 * through the class sources. The time limit is one value shared by the whole process.
 */
#include "platform/excel/vba/run_support.h"

#include "platform/excel/vba/compat_module.h"
#include "platform/excel/vba/compat_procedures.h"
#include "platform/excel/vba/compile_check.h"

#include <QStringList>

#include <atomic>

namespace xl::vba
{

namespace
{
// Two minutes until set otherwise; atomic, so one thread may set it while another reads it.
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

// Matches part of the message, so text around it does no harm, but rewording the raised error
// breaks the match.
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
    // Each class with the names its source uses; read once.
    static const std::vector<QSet<QString>> namesOfClasses = [] {
        // Entry i belongs to class i of compatClassSources(), so that list must keep its order
        // between calls.
        std::vector<QSet<QString>> names;
        for (const auto& [name, source] : compatClassSources())
            names.push_back(identifiersIn(source));
        return names;
    }();
    const auto& all = compatClassSources();
    std::vector<bool> needed(all.size(), false);
    // Name sets still to be searched: code naming class A, whose source names B, queues A's names,
    // which then bring in B.
    std::vector<QSet<QString>> pending{identifiersIn(code)};
    while (!pending.empty()) {
        const QSet<QString> names = std::move(pending.back());
        pending.pop_back();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (needed[i] || !names.contains(all[i].first.toLower()))
                continue;
            // Marked before its names are queued, so classes that name each other are queued once
            // and the loop ends.
            needed[i] = true;
            pending.push_back(namesOfClasses[i]);
        }
    }
    std::vector<std::pair<QString, QString>> modules;
    // Keeps the order of compatClassSources(), not the order of discovery.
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
    // Reached when the check finds no fault in the modules, or the list is empty.
    return QStringLiteral("Compile error: the VBA code does not compile");
}

} // namespace xl::vba
