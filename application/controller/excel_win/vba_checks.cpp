/*
 * Two kinds of check share no state. The compile check adds the text to a new workbook in a
 * separate engine and runs a probe there, so a failure arrives as an exception and becomes the
 * message. The two line checks only scan the text, split at any style of line break, and report
 * 1-based line numbers.
 */
#include "controller/excel_win/vba_checks.h"

#include "controller/excel_manager/excel_manager.h"
#include "platform/excel/application.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QRegularExpression>
#include <QUuid>

#include <optional>

namespace orv
{

std::pair<bool, QString> check_vba_compilation(const QString& vba_code)
{
    // Declared outside the try so that the clean-up below can reach whatever was created before a
    // failure.
    std::optional<xl::Application> app;
    std::optional<xl::Workbook> book;
    std::pair<bool, QString> result;
    try {
        // An engine of its own: the user's workbook never sees the code.
        app.emplace(xl::Application::Options{false, ExcelManager::template_path(), 60000});
        app->setDisplayAlerts(false);
        book = app->workbooks().add();
        const xl::VBComponent module = book->vbProject().vbComponents().add(xl::vbext_ct_StdModule);
        // The engine compiles a module when one of its procedures runs: an
        // empty probe procedure compiles the whole text and does nothing else.
        const QString probe =
            QStringLiteral("OrvCompileProbe") + QUuid::createUuid().toString(QUuid::Id128).left(12);
        // The leading line break keeps the probe off the last line of the text: without it, a text
        // ending in "End Sub" would run on into "End SubSub ...".
        module.codeModule().addFromString(vba_code + QStringLiteral("\nSub ") + probe +
                                          QStringLiteral("()\nEnd Sub\n"));
        app->run(QLatin1Char('\'') + book->name() + QStringLiteral("'!") + module.name() + QLatin1Char('.') +
                 probe);
        result = {true, QStringLiteral("编译通过")};
    } catch (const std::exception& error) {
        result = {false, QStringLiteral("编译失败: ") + QString::fromUtf8(error.what())};
    }
    try {
        // Closing and quitting have a try each: a failed close still lets the engine quit, and
        // neither failure replaces the result already found.
        if (book)
            book->close(false);
    } catch (const std::exception&) {
    }
    try {
        if (app)
            app->quit();
    } catch (const std::exception&) {
    }
    return result;
}

QStringList check_vba_syntax2(const QString& vba_code)
{
    const QStringList lines = vba_code.trimmed().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QStringList messages;
    int balance = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString stripped = line.trimmed();
        const QString number = QString::number(i + 1);
        if (stripped.startsWith(QLatin1Char('\'')))
            continue;
        // A quote inside a VBA string is written twice, so it leaves the count even: "a""b" has
        // four.
        if (line.count(QLatin1Char('"')) % 2 == 1)
            messages << QStringLiteral("第 ") + number + QStringLiteral(" 行字符串引号未闭合：") + line;
        // The balance carries over from line to line, so a bracket closed on a continuation line
        // is no error: "x = (1 + _" gives 1 and "2)" brings it back to 0. After a surplus ")" it
        // restarts at 0, so that the same bracket is not reported again on later lines.
        balance +=
            static_cast<int>(line.count(QLatin1Char('('))) - static_cast<int>(line.count(QLatin1Char(')')));
        if (balance < 0) {
            messages << QStringLiteral("第 ") + number + QStringLiteral(" 行括号可能多余右括号：") + line;
            balance = 0;
        }
        if (stripped.endsWith(QLatin1Char('_')) && !stripped.endsWith(QLatin1String(" _")))
            messages << QStringLiteral("第 ") + number + QStringLiteral(" 行换行符 `_` 应该前面有空格：") +
                            line;
        if (stripped.endsWith(QLatin1Char('&')) && !stripped.endsWith(QLatin1String("\" &")))
            messages << QStringLiteral("第 ") + number + QStringLiteral(" 行拼接符 & 可能未接字符串：") +
                            line;
    }
    if (balance > 0)
        messages << QStringLiteral("括号可能未闭合（总体左括号多于右括号）");
    return messages;
}

std::tuple<bool, QString, QString> check_vba_syntax(const QString& code, bool is_fix)
{
    static const QRegularExpression numbered(QStringLiteral("^(\\s*\\d+\\s+)(.+)$"));
    const QStringList lines = code.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    QStringList fixed = lines;
    QList<int> affected;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const auto current = numbered.match(lines[i]);
        const QString statement = current.hasMatch() ? current.captured(2) : lines[i];
        const auto next = numbered.match(lines[i + 1]);
        if (statement.trimmed().endsWith(QLatin1Char('_')) && next.hasMatch()) {
            affected << i + 2;
            if (is_fix)
                fixed[i + 1] = next.captured(2).trimmed();
        }
    }
    if (affected.isEmpty())
        return {true, QStringLiteral("未发现行号导致的 `_` 续行语法问题"), code};
    QStringList numbers;
    for (int n : affected)
        numbers << QString::number(n);
    const QString message = QStringLiteral("检测到行号破坏 `_` 续行结构的问题，影响行: [") +
                            numbers.join(QStringLiteral(", ")) + QLatin1Char(']');
    // The first value stays false even when the code was repaired. Joining also turns every line
    // break into "\n", while unrepaired code goes back exactly as it came.
    return {false, message, is_fix ? fixed.join(QLatin1Char('\n')) : code};
}

} // namespace orv
