// A new user's first hour with the real desktop program, walked as a user
// walks it: the program as a process of its own on a virtual display with
// openbox (as scripts/run sets one up), the service stand-in beside it with
// scripted answers, and clicks and keys through xdotool. After every step the
// whole screen is kept in test-output/gui/first_hour, listed in steps.md.
#include "first_hour/first_hour_walk.h"
#include "support/x11_windows.h"
#include "support/xvfb_display.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <functional>
#include <optional>

namespace
{

using namespace orv::test;

const QString package_dir = QStringLiteral(ORV_PACKAGE_DIR);
const QString source_dir = QStringLiteral(ORV_SOURCE_DIR);

// The display and its window manager before anything else, when the tools are there.
const QStringList missing = missing_tools();
const bool display_ready = missing.isEmpty() && use_xvfb_display() && use_window_manager();

QJsonObject read_json(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

void write_json(const QString& path, const QJsonObject& doc)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(QJsonDocument(doc).toJson());
}

QJsonObject codes_answer(const QString& name, const QString& body, const QString& message)
{
    return QJsonObject{{QStringLiteral("type"), QStringLiteral("codes")},
                       {QStringLiteral("function_name"), name},
                       {QStringLiteral("codes"),
                        QStringLiteral("Function %1() As Variant\n%2End Function\n").arg(name, body)},
                       {QStringLiteral("message"), message}};
}

// The shipped stand-in script with the walk's answers: a request that writes a
// cell, and a macro that fails however often it is repaired.
QJsonObject walk_script()
{
    QJsonObject script = read_json(source_dir + QStringLiteral("/platform/service/default_script.json"));
    QJsonObject source = script.value(QStringLiteral("source")).toObject();
    if (source.contains(QStringLiteral("bundle_file"))) {
        source[QStringLiteral("bundle_file")] = source_dir + QStringLiteral("/platform/service/") +
                                                source.value(QStringLiteral("bundle_file")).toString();
        script[QStringLiteral("source")] = source;
    }
    const QString failing = QStringLiteral("    Dim total As Double\n    total = 1 / 0\n"
                                           "    %1 = Array(\"success\", \"Done.\")\n");
    QJsonObject operations = script.value(QStringLiteral("operations")).toObject();
    operations[QStringLiteral("action-with-sheet")] = QJsonArray{
        QJsonObject{{QStringLiteral("match"), QJsonArray{QStringLiteral("divide")}},
                    {QStringLiteral("result"),
                     codes_answer(QStringLiteral("OrvantelDivide"),
                                  failing.arg(QStringLiteral("OrvantelDivide")), QStringLiteral("Done."))}},
        QJsonObject{
            {QStringLiteral("result"),
             codes_answer(QStringLiteral("OrvantelTotal"),
                          QStringLiteral("    ActiveSheet.Range(\"B4\").Value = \"=SUM(B2:B3)\"\n"
                                         "    ActiveSheet.Range(\"A4\").Value = \"Walked\"\n"
                                         "    OrvantelTotal = Array(\"success\", \"Total added.\")\n"),
                          QStringLiteral("The total is in row 4."))}}};
    operations[QStringLiteral("reaction-with-sheet")] = QJsonArray{QJsonObject{
        {QStringLiteral("result"),
         codes_answer(QStringLiteral("OrvantelStillDivide"),
                      failing.arg(QStringLiteral("OrvantelStillDivide")), QStringLiteral("Done."))}}};
    script[QStringLiteral("operations")] = operations;
    return script;
}

// The shipped configuration pointed at the stand-in, in English, with the demo
// account signed in before.
QJsonObject walk_config(const QString& service_url, const QJsonObject& demo)
{
    QJsonObject doc = read_json(package_dir + QStringLiteral("/conf/config.json"));
    QJsonObject config = doc.value(QStringLiteral("config")).toObject();
    QJsonObject service = config.value(QStringLiteral("service")).toObject();
    service[QStringLiteral("url")] = service_url;
    service[QStringLiteral("web_url")] = service_url + QStringLiteral("web/");
    config[QStringLiteral("service")] = service;
    QJsonObject settings = config.value(QStringLiteral("settings")).toObject();
    QJsonObject general = settings.value(QStringLiteral("general")).toObject();
    general[QStringLiteral("ui_locale")] = QStringLiteral("en_US");
    general[QStringLiteral("locale")] = QStringLiteral("en_US");
    settings[QStringLiteral("general")] = general;
    config[QStringLiteral("settings")] = settings;
    QJsonObject app = config.value(QStringLiteral("app")).toObject();
    app[QStringLiteral("profile")] =
        QJsonObject{{QStringLiteral("username"), demo.value(QStringLiteral("username"))},
                    {QStringLiteral("password"), demo.value(QStringLiteral("password"))},
                    {QStringLiteral("email"), demo.value(QStringLiteral("email"))},
                    {QStringLiteral("phone"), QString()},
                    {QStringLiteral("lang"), QStringLiteral("en")},
                    {QStringLiteral("region"), QStringLiteral("US")},
                    {QStringLiteral("avatar"), QStringLiteral("user_cat.png")}};
    config[QStringLiteral("app")] = app;
    doc[QStringLiteral("config")] = config;
    return doc;
}

// The sheet's text in a saved workbook: shared strings and the first sheet.
QString workbook_text(const QString& path)
{
    QString text;
    for (const char* part : {"xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"}) {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QString::fromLatin1(part)});
        unzip.waitForFinished(30000);
        text += QString::fromUtf8(unzip.readAllStandardOutput());
    }
    return text;
}

class FirstHour : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        if (!missing.isEmpty())
            GTEST_SKIP() << "missing tools: " << missing.join(QLatin1Char(' ')).toStdString();
        if (!display_ready)
            GTEST_SKIP() << "Xvfb or openbox did not start";
        ASSERT_TRUE(scratch.isValid());
        for (const char* folder : {"home", "data", "work"})
            QDir().mkpath(scratch.filePath(QString::fromLatin1(folder)));
        // As scripts/run: a compositor, so that the translucent windows paint.
        if (!QStandardPaths::findExecutable(QStringLiteral("xcompmgr")).isEmpty()) {
            compositor.start(QStringLiteral("xcompmgr"), {});
            compositor.waitForStarted(10000);
        }
        guard.emplace(package_dir);
        const QString script_path = scratch.filePath(QStringLiteral("script.json"));
        const QJsonObject script = walk_script();
        write_json(script_path, script);
        demo = script.value(QStringLiteral("users")).toArray().first().toObject();
        ASSERT_TRUE(standin.start(script_path)) << "the service stand-in did not start";
        const QJsonObject config = walk_config(standin.url(), demo);
        // In the data folder only: the shipped defaults are never written, since
        // other tests read them at the same time.
        write_json(scratch.filePath(QStringLiteral("data/conf/config.json")), config);
    }

    void TearDown() override
    {
        stop_program();
        if (compositor.state() == QProcess::Running) {
            compositor.terminate();
            compositor.waitForFinished(10000);
        }
        if (guard) {
            const QStringList written = guard->changed();
            EXPECT_TRUE(written.isEmpty()) << "the walk wrote into the program's folder: "
                                           << written.join(QStringLiteral(", ")).toStdString();
            guard->restore();
            EXPECT_EQ(git_status(source_dir), guard->git_status_before())
                << "the walk left traces in the sources";
        }
    }

    void start_program()
    {
        program = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), scratch.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("ORVANTEL_HOME"), scratch.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("ORV_REGISTRY_FILE"), scratch.filePath(QStringLiteral("registry.json")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
        program->setProcessEnvironment(env);
        program->setProcessChannelMode(QProcess::MergedChannels);
        program->setStandardOutputFile(scratch.filePath(QStringLiteral("program-%1.txt").arg(++starts)));
        program->start(QStringLiteral(ORV_PROGRAM), {});
        ASSERT_TRUE(program->waitForStarted(30000));
    }

    void stop_program()
    {
        if (program && program->state() == QProcess::Running) {
            program->terminate();
            if (!program->waitForFinished(20000))
                program->kill();
            program->waitForFinished(5000);
        }
    }

    // The strip: the program's widest window.
    std::optional<ScreenWindow> strip() const
    {
        std::optional<ScreenWindow> widest;
        for (const auto& w : windows_of(program->processId()))
            if (w.frame.width() >= 800 && (!widest || w.frame.width() > widest->frame.width()))
                widest = w;
        return widest;
    }

    // The chat: the program's window that starts over the strip's right part.
    std::optional<ScreenWindow> chat() const
    {
        const auto bar = strip();
        if (!bar)
            return std::nullopt;
        for (const auto& w : windows_of(program->processId()))
            if (w.id != bar->id && bar->frame.contains(w.frame.topLeft()))
                return w;
        return std::nullopt;
    }

    // The engine's document windows: the large ones of other processes.
    QList<ScreenWindow> engine_windows() const
    {
        QList<ScreenWindow> found;
        for (const auto& w : windows_not_of(program->processId()))
            if (w.frame.width() > 400 && w.frame.height() > 300)
                found << w;
        return found;
    }

    QString titles() const
    {
        QStringList all;
        for (const auto& w : windows_not_of(0))
            all << QStringLiteral("%1 (%2, %3x%4+%5+%6)")
                       .arg(w.title)
                       .arg(w.pid)
                       .arg(w.frame.width())
                       .arg(w.frame.height())
                       .arg(w.frame.x())
                       .arg(w.frame.y());
        return all.join(QStringLiteral("; "));
    }

    // Whether the chat shows above the strip it lies over: a click into the
    // strip or a dialog of the program must not bury it, in the window list
    // nor on the screen.
    bool chat_above_strip() const
    {
        const auto bar = strip();
        const auto box = chat();
        if (!bar || !box)
            return false;
        qsizetype bar_at = -1, box_at = -1;
        const auto stacked = windows_of(program->processId());
        for (qsizetype i = 0; i < stacked.size(); ++i) {
            if (stacked[i].id == bar->id)
                bar_at = i;
            if (stacked[i].id == box->id)
                box_at = i;
        }
        return box_at > bar_at && shown_as_painted(box->id, box->frame) > 0.9;
    }

    // A point of the strip or the chat, from its top-left corner.
    QPoint on_strip(int x, int y) const { return strip().value().frame.topLeft() + QPoint(x, y); }
    // The strip's exit button, the last before the chat in any language.
    QPoint exit_button() const
    {
        return QPoint(chat().value().frame.left() - 29, strip().value().frame.top() + 120);
    }
    // The chat's input box lies at its bottom; the messages grow above it.
    QPoint chat_input() const { return chat().value().frame.bottomLeft() + QPoint(259, -115); }

    // A window of the program whose title starts with the text.
    std::optional<ScreenWindow> program_window(const QString& title) const
    {
        for (const auto& w : windows_of(program->processId()))
            if (w.title.startsWith(title))
                return w;
        return std::nullopt;
    }

    // A window of the program besides the strip and the chat.
    std::optional<ScreenWindow> other_window() const
    {
        const auto bar = strip();
        const auto box = chat();
        for (const auto& w : windows_of(program->processId()))
            if ((!bar || w.id != bar->id) && (!box || w.id != box->id))
                return w;
        return std::nullopt;
    }

    QStringList window_titles() const
    {
        QStringList all;
        for (const auto& w : windows_not_of(0))
            all << QStringLiteral("%1 (%2)").arg(w.title).arg(w.pid);
        return all;
    }

    // What the program writes as it works: its output and its log, wherever it keeps it.
    qint64 activity() const
    {
        qint64 size = 0;
        for (const QString& path : {scratch.filePath(QStringLiteral("program-%1.txt").arg(starts)),
                                    package_dir + QStringLiteral("/application.log"),
                                    scratch.filePath(QStringLiteral("data/application.log")),
                                    scratch.filePath(QStringLiteral("data/logs/application.log"))})
            size += QFileInfo(path).size();
        return size;
    }

    // Waits until the program has written nothing for quiet_ms (at most two
    // minutes), looking at the screen meanwhile when asked.
    void settle(int quiet_ms = 2500, const std::function<void()>& watch = {})
    {
        qint64 last = activity();
        QElapsedTimer still;
        still.start();
        poll_until(
            [&] {
                if (watch)
                    watch();
                const qint64 now = activity();
                if (now != last) {
                    last = now;
                    still.restart();
                }
                return still.elapsed() >= quiet_ms;
            },
            120000);
    }

    QTemporaryDir scratch;
    QProcess compositor;
    std::optional<SourceTreeGuard> guard;
    StandinProcess standin;
    QJsonObject demo;
    std::unique_ptr<QProcess> program;
    int starts = 0;
    // The buttons of the strip that move when a workbook is open.
    int undo_x = 162;
    int save_x = 49;
};

TEST_F(FirstHour, ANewUsersFirstHour)
{
    WalkRecord record(QStringLiteral(ORV_TEST_OUTPUT_DIR "/gui/first_hour"));
    const QString saved = scratch.filePath(QStringLiteral("work/first_hour.xlsx"));

    // A start with the demo account signed in before: the strip and the chat.
    start_program();
    ASSERT_TRUE(poll_until([&] { return strip().has_value() && chat().has_value(); }, 180000))
        << "no strip and chat; windows: " << titles().toStdString();
    settle();
    EXPECT_TRUE(
        record.step(QStringLiteral("started"), QStringLiteral("First start: the strip and the chat")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: started";
    EXPECT_TRUE(engine_windows().isEmpty()) << titles().toStdString();

    // New: the engine's window with an empty workbook.
    click(on_strip(49, 62));
    ASSERT_TRUE(poll_until([&] { return !engine_windows().isEmpty(); }, 120000)) << titles().toStdString();
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("new_workbook"), QStringLiteral("New: an empty workbook")));
    const ScreenWindow sheet = engine_windows().first();

    // Values typed into the cells.
    activate(sheet.id);
    press(QStringLiteral("ctrl+Home"));
    const QList<QStringList> rows{{QStringLiteral("Region"), QStringLiteral("Sales")},
                                  {QStringLiteral("North"), QStringLiteral("10")},
                                  {QStringLiteral("South"), QStringLiteral("20")}};
    for (const QStringList& row : rows)
        for (qsizetype column = 0; column < row.size(); ++column) {
            type_text(row[column]);
            press(column + 1 < row.size() ? QStringLiteral("Tab") : QStringLiteral("Return"));
        }
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("typed_values"), QStringLiteral("Values typed into A1:B3")));

    // A request in the chat; the answer's macro writes row 4.
    click(chat_input());
    type_text(QStringLiteral("add a total row"));
    EXPECT_TRUE(
        record.step(QStringLiteral("request_typed"), QStringLiteral("A request typed into the chat")));
    press(QStringLiteral("Return"));
    settle(8000);
    EXPECT_TRUE(record.step(QStringLiteral("request_answered"),
                            QStringLiteral("Return: the request is sent, the answer's macro adds row 4")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: request_answered";

    // Undo takes row 4 back.
    click(on_strip(undo_x, 62));
    settle(5000);
    EXPECT_TRUE(record.step(QStringLiteral("undo"), QStringLiteral("Undo: row 4 is gone again")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: undo";

    // Save as .xlsx into the test's folder.
    click(on_strip(save_x, 62));
    const bool asked = poll_until([&] { return program_window(QStringLiteral("Save")).has_value(); }, 30000);
    EXPECT_TRUE(
        record.step(QStringLiteral("save_dialog"), QStringLiteral("Save: the program asks for a file name")));
    ASSERT_TRUE(asked) << titles().toStdString();
    press(QStringLiteral("ctrl+a"));
    type_text(saved);
    press(QStringLiteral("Return"));
    EXPECT_TRUE(poll_until([&] { return QFileInfo(saved).size() > 0; }, 60000));
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("saved"), QStringLiteral("Saved as first_hour.xlsx")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: saved";
    const QString cells = workbook_text(saved);
    for (const char* value : {"Region", "Sales", "North", "South", "<v>10</v>", "<v>20</v>"})
        EXPECT_TRUE(cells.contains(QString::fromLatin1(value)))
            << value << " missing from " << cells.toStdString();
    EXPECT_FALSE(cells.contains(QStringLiteral("Walked"))) << "the undone change was saved";

    // A request whose macro fails: reported by the program, no engine dialog.
    const qsizetype engine_count = engine_windows().size();
    const QStringList before = window_titles();
    click(chat_input());
    type_text(QStringLiteral("divide the sales"));
    press(QStringLiteral("Return"));
    QStringList appeared;
    settle(8000, [&] {
        for (const QString& title : window_titles())
            if (!before.contains(title) && !appeared.contains(title))
                appeared << title;
    });
    EXPECT_TRUE(record.step(QStringLiteral("failing_macro"),
                            QStringLiteral("A macro that fails: the chat reports it, no engine dialog")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: failing_macro";
    // The engine shows no dialog of its own (macro editor, error box): every
    // window that came up is a document window.
    for (const QString& title : appeared)
        EXPECT_TRUE(title.contains(QStringLiteral(" - ")))
            << "an engine dialog came up: " << title.toStdString();
    EXPECT_EQ(engine_windows().size(), engine_count) << titles().toStdString();
    if (!appeared.isEmpty())
        record.note(QStringLiteral("Windows that came up during the failing run: ") +
                    appeared.join(QStringLiteral(", ")));

    // The settings; the interface language switched to Japanese, the restart declined.
    click(exit_button() - QPoint(33, 0));
    const bool settings_shown =
        poll_until([&] { return program_window(QStringLiteral("Settings")).has_value(); }, 30000);
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("settings"), QStringLiteral("The settings window")));
    ASSERT_TRUE(settings_shown) << titles().toStdString();
    const QPoint settings = program_window(QStringLiteral("Settings"))->frame.topLeft();
    click(settings + QPoint(387, 41));
    press(QStringLiteral("Down"));
    press(QStringLiteral("Return"));
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("language_chosen"),
                            QStringLiteral("Interface language: Japanese chosen")));
    click(settings + QPoint(405, 285));
    const bool restart_asked =
        poll_until([&] { return program_window(QStringLiteral("Notice")).has_value(); }, 30000);
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("restart_question"),
                            QStringLiteral("Apply: the program offers a restart")));
    EXPECT_TRUE(restart_asked) << titles().toStdString();
    press(QStringLiteral("Escape"));
    EXPECT_TRUE(poll_until([&] { return !program_window(QStringLiteral("Notice")).has_value(); }, 30000));
    click(settings + QPoint(320, 285)); // the settings' Cancel: the choice is applied already
    EXPECT_TRUE(poll_until([&] { return !other_window().has_value(); }, 30000)) << titles().toStdString();
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("restart_declined"),
                            QStringLiteral("Restart declined: the strip and the chat")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: restart_declined";

    // Exit ends the program with 0.
    click(exit_button());
    if (poll_until([&] { return program_window(QStringLiteral("Notice")).has_value(); }, 10000)) {
        EXPECT_TRUE(record.step(QStringLiteral("save_question"),
                                QStringLiteral("Exit: the program asks about unsaved changes")));
        click(program_window(QStringLiteral("Notice"))->frame.topLeft() + QPoint(168, 196));
    }
    const bool ended = poll_until([&] { return program->state() == QProcess::NotRunning; }, 60000);
    EXPECT_TRUE(record.step(QStringLiteral("exit"), QStringLiteral("Exit: every window is gone")));
    ASSERT_TRUE(ended) << "still running after Exit; windows: " << titles().toStdString();
    EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program->exitCode(), 0);
    EXPECT_TRUE(windows_not_of(0).isEmpty()) << titles().toStdString();

    // The second start reaches the strip again.
    start_program();
    ASSERT_TRUE(poll_until([&] { return strip().has_value() && chat().has_value(); }, 180000))
        << "no strip and chat at the second start; windows: " << titles().toStdString();
    settle();
    EXPECT_TRUE(record.step(QStringLiteral("second_start"),
                            QStringLiteral("Second start: the strip again, in the language chosen before")));
    EXPECT_TRUE(chat_above_strip()) << "the strip covers the chat after: second_start";
    click(exit_button());
    EXPECT_TRUE(poll_until([&] { return program->state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(program->exitCode(), 0);
}

} // namespace
