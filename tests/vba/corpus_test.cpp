// The macro corpus: realistic assistant-style macros, each a .bas file whose
// header comments give the request it answers, its category, its input
// workbook and checks of the saved result (Basic expressions evaluated on the
// reopened file, see check_support.bas). Every case runs through
// Application.Run; a case is correct when the run succeeds and every check
// holds, a reported failure when the run fails with a message (allowed only
// where its header expects that failure), and a silent wrong result when the
// run succeeds but a check fails (never allowed).
#include "support/engine_environment.h"

#include "platform/excel/excel_error.h"
#include "platform/excel/vb_project.h"
#include "platform/excel/workbook.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace
{

using orv::test::engine;

struct CorpusCase {
    QString file;
    QString category;
    QString request;
    QString workbook; // a file in tests/data/workbooks, or "new"
    QString macro = QStringLiteral("Main");
    QString expectedFailure; // the construct a known engine limit must name
    QStringList checks;
    QString code;
};

QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

CorpusCase parseCase(const QString& path)
{
    CorpusCase c;
    c.file = QFileInfo(path).fileName();
    c.code = readText(path);
    for (const QString& line : c.code.split(QLatin1Char('\n'))) {
        const QString t = line.trimmed();
        if (!t.startsWith(QLatin1Char('\'')))
            continue;
        const QString body = t.mid(1).trimmed();
        auto field = [&](const char* name) -> std::optional<QString> {
            const QString prefix = QLatin1String(name) + QLatin1Char(':');
            if (body.startsWith(prefix))
                return body.mid(prefix.size()).trimmed();
            return std::nullopt;
        };
        if (auto v = field("Request"))
            c.request = *v;
        else if (auto v = field("Category"))
            c.category = *v;
        else if (auto v = field("Workbook"))
            c.workbook = *v;
        else if (auto v = field("Macro"))
            c.macro = *v;
        else if (auto v = field("Expect failure"))
            c.expectedFailure = *v;
        else if (auto v = field("Check"))
            c.checks << *v;
    }
    return c;
}

std::vector<CorpusCase> loadCorpus()
{
    std::vector<CorpusCase> cases;
    const QString only = qEnvironmentVariable("VBA_CASE");
    QDir dir(QStringLiteral(ORV_VBA_TEST_DIR "/corpus"));
    for (const QString& name : dir.entryList({QStringLiteral("*.bas")}, QDir::Files, QDir::Name))
        if (only.isEmpty() || name.contains(only))
            cases.push_back(parseCase(dir.filePath(name)));
    return cases;
}

// The checker: one function that returns the checks that do not hold.
QString checkerModule(const CorpusCase& c)
{
    QString code =
        QStringLiteral("Function XlCheck()\n    Dim r As String, ok As Boolean\n    On Error Resume Next\n");
    for (int i = 0; i < c.checks.size(); ++i) {
        QString quoted = c.checks[i];
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        code += QStringLiteral("    Err.Clear: ok = False\n"
                               "    ok = (%1)\n"
                               "    If Err.Number <> 0 Then\n"
                               "        r = r & \"[%2 raised \" & Err.Description & \"] \"\n"
                               "    ElseIf Not ok Then\n"
                               "        r = r & \"[%2] \"\n"
                               "    End If\n")
                    .arg(c.checks[i], quoted);
    }
    code += QStringLiteral("    XlCheck = r\nEnd Function\n");
    return code;
}

enum class Outcome { Correct, ReportedFailure, SilentWrong };

struct Result {
    Outcome outcome;
    QString detail;
};

class Corpus : public orv::test::EngineTest
{
  protected:
    xl::Workbook openInput(const CorpusCase& c)
    {
        if (c.workbook == QLatin1String("new"))
            return engine().workbooks().add();
        // A name of the case's own: a workbook a failed case left open is never reopened.
        return engine().workbooks().open(
            orv::test::copy_test_workbook(c.workbook, dir.path(), c.file + QStringLiteral("-") + c.workbook));
    }

    Result runCase(const CorpusCase& c)
    {
        auto book = openInput(c);
        book.vbProject().vbComponents().add().codeModule().addFromString(c.code);
        try {
            engine().run(QStringLiteral("'%1'!%2").arg(book.name(), c.macro));
        } catch (const xl::VbaError& e) {
            book.close(false);
            return {Outcome::ReportedFailure, e.message()};
        }
        // Check the saved file, reopened, as Excel would see it.
        const QString saved = path(c.file + QStringLiteral("-result.xlsx"));
        QFile::remove(saved);
        book.saveAs(saved);
        book.close(false);
        auto reopened = engine().workbooks().open(saved);
        auto module = reopened.vbProject().vbComponents().add();
        module.codeModule().addFromString(supportSource_ + checkerModule(c));
        QString failed;
        try {
            failed = engine().run(QStringLiteral("'%1'!XlCheck").arg(reopened.name())).toString();
        } catch (const xl::VbaError& e) {
            failed = QStringLiteral("checker failed: ") + e.message();
        }
        reopened.close(false);
        if (failed.isEmpty())
            return {Outcome::Correct, {}};
        return {Outcome::SilentWrong, failed};
    }

    QString supportSource_ = readText(QStringLiteral(ORV_VBA_TEST_DIR "/check_support.bas"));
};

TEST_F(Corpus, MacrosLeaveTheWorkbookAsExcelWould)
{
    const auto cases = loadCorpus();
    ASSERT_FALSE(cases.empty());
    struct Tally {
        int total = 0, correct = 0, reported = 0, wrong = 0;
    };
    std::map<QString, Tally> byCategory;
    Tally all;
    QTextStream out(stdout);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        EXPECT_FALSE(c.request.isEmpty()) << "a case states the request it answers";
        EXPECT_FALSE(c.checks.isEmpty()) << "a case checks its result";
        Result result;
        const xl::Application app = engine();
        try {
            result = runCase(c);
        } catch (const std::exception& e) {
            result = {Outcome::ReportedFailure, QStringLiteral("harness: ") + QString::fromUtf8(e.what())};
            if (!app.isAlive())
                ADD_FAILURE() << "the engine went away";
        }
        auto& tally = byCategory[c.category];
        ++tally.total;
        ++all.total;
        switch (result.outcome) {
        case Outcome::Correct:
            ++tally.correct;
            ++all.correct;
            // A header left over from before the layer did it hides what the case tells.
            EXPECT_TRUE(c.expectedFailure.isEmpty())
                << "succeeded, but its header expects a failure naming " << c.expectedFailure.toStdString();
            break;
        case Outcome::ReportedFailure:
            ++tally.reported;
            ++all.reported;
            out << "  reported failure  " << c.file << ": " << result.detail << "\n";
            if (!c.expectedFailure.isEmpty()) {
                EXPECT_TRUE(result.detail.contains(c.expectedFailure, Qt::CaseInsensitive))
                    << "the failure names " << c.expectedFailure.toStdString() << ": "
                    << result.detail.toStdString();
            } else {
                // The pass rate alone let a macro that ran before fail unnoticed.
                ADD_FAILURE() << "failed where Excel succeeds (no 'Expect failure'): "
                              << result.detail.toStdString();
            }
            break;
        case Outcome::SilentWrong:
            ++tally.wrong;
            ++all.wrong;
            ADD_FAILURE() << "success with a wrong workbook: " << result.detail.toStdString();
            break;
        }
        out.flush();
    }
    out << "\nVBA corpus: pass rate by category\n";
    for (const auto& [category, t] : byCategory)
        out << QStringLiteral("  %1 %2/%3 correct, %4 reported failures, %5 wrong\n")
                   .arg(category, -22)
                   .arg(t.correct)
                   .arg(t.total)
                   .arg(t.reported)
                   .arg(t.wrong);
    const double rate = 100.0 * all.correct / all.total;
    out << QStringLiteral("  %1 %2/%3 correct (%4 %)\n")
               .arg(QStringLiteral("all"), -22)
               .arg(all.correct)
               .arg(all.total)
               .arg(rate, 0, 'f', 1);
    out.flush();
    EXPECT_EQ(all.wrong, 0);
    if (qEnvironmentVariableIsEmpty("VBA_CASE")) {
        EXPECT_GE(all.total, 250);
        EXPECT_GE(rate, 95.0);
    }
}

} // namespace
