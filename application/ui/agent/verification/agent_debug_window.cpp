/*
 * Lets a developer look at the agent's commands, edit one, run it and record whether it works.
 * load_agents fills the list, marking each command that has a record in the verified-commands
 * file; picking a row rebuilds the detail area through clear_content and create_detail_section.
 * The buttons carry a copy of the picked command, while the editors hold the text being tried, and
 * edited_record compares the two. Generate and test pass the edited text to the operation runner,
 * finish writes a record and reloads the list, and report uploads the file. The editor pointers
 * are null until a command is picked, so the operations that read them need a picked command.
 */
#include "ui/agent/verification/agent_debug_window.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/service/llm_ops.h"
#include "data/agent_object/app_agent.h"
#include "data/registered_objects/registered_objects.h"
#include "data/window_object/main_window_port.h"
#include "data/window_object/messages.h"
#include "ui/agent/verification/verified_commands_file.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace orv
{

// A QPointer, so it empties itself if the window is destroyed by some path other than closeEvent.
QPointer<AgentDebugWindow> AgentDebugWindow::_instance;

namespace
{

// Looks a key up in this window's own group of messages at the time of the call, so the result
// follows the language then in force.
QString text(const char* key)
{
    return Messages::get_text(QStringLiteral("AgentDebugWindow"), QString::fromLatin1(key));
}

// A JSON string comes out without its quotes; another value is shown as its JSON text, so the
// number 5 gives 5 and null gives the word null.
QString to_q(const Json& value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// The three colours fill the normal, hover and pressed rules in that order. The uneven padding of
// the pressed rule (7 above, 5 below) makes the label sink slightly under the mouse.
QString button_style(const char* background, const char* hover, const char* pressed)
{
    return QStringLiteral(
               "QPushButton { background-color: %1; color: white; font-weight: bold; }"
               "QPushButton:hover { background-color: %2; border: none; }"
               "QPushButton:pressed { background-color: %3; padding-top: 7px; padding-bottom: 5px; }")
        .arg(QLatin1String(background), QLatin1String(hover), QLatin1String(pressed));
}

// "a，b, ,c " gives a, b and c.
Json keyword_list(const QString& typed)
{
    // Starts as an array and not as null, so an empty editor is recorded as an empty list.
    Json keywords = Json::array();
    // The full-width comma is turned into the ASCII one before the split, so both separate
    // keywords. Order and duplicates are kept; blank pieces are dropped.
    for (const QString& piece :
         typed.trimmed().replace(QStringLiteral("，"), QStringLiteral(",")).split(QLatin1Char(',')))
        if (const QString keyword = piece.trimmed(); !keyword.isEmpty())
            keywords.push_back(keyword.toStdString());
    return keywords;
}

// The inverse of keyword_list for plain keywords: the list a, b is shown as "a, b" and reads back
// as the same two items, so an untouched editor does not count as a change. A value that is not an
// array is shown as it is.
QString keywords_text(const Json& keywords)
{
    if (!keywords.is_array())
        return to_q(keywords);
    QStringList items;
    for (const Json& keyword : keywords)
        items.append(to_q(keyword));
    return items.join(QStringLiteral(", "));
}

// Three outcomes: true, false, or nullopt when the dialog gave no answer or there is no main
// window to show it. Callers must keep false apart from nullopt; finish_agent records the first
// and gives up on the second.
std::optional<bool> ask(const QString& message, const char* dialog_type,
                        const std::optional<QString>& title = {})
{
    MainWindowPort* window = registered_objects::mainWindow;
    if (!window)
        return std::nullopt;
    DialogRequest request;
    request.message = message;
    request.dialog_type = QString::fromLatin1(dialog_type);
    request.title = title;
    return window->show_custom_dialog(request).confirmed;
}

} // namespace

AgentDebugWindow* AgentDebugWindow::get_instance()
{
    // The instance is stored after the list has loaded, so a window whose file was unusable is
    // deleted here and the next call tries again from the start. The window is returned without
    // being shown.
    if (!_instance) {
        auto* window = new AgentDebugWindow;
        window->initUI();
        if (!window->load_agents()) {
            delete window;
            return nullptr;
        }
        _instance = window;
    }
    return _instance;
}

// Has no parent, so it is a top-level window that nothing else deletes; WA_DeleteOnClose ends its
// life. The widgets are made later by initUI, which must run before load_agents because that fills
// list_widget.
AgentDebugWindow::AgentDebugWindow() : QWidget(nullptr, Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("agentDebugWindow"));
    // Closed means gone: the next opening reads the commands and the file afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(800, 600);
}

void AgentDebugWindow::initUI()
{
    auto* main_layout = new QHBoxLayout(this);
    list_widget = new QListWidget(this);
    list_widget->setObjectName(QStringLiteral("agentList"));
    list_widget->setFixedWidth(200);
    // Fires for the mouse and the keyboard alike, and also with a null current item when the list
    // loses its current row; on_item_changed ignores that case.
    connect(list_widget, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* current, QListWidgetItem*) { on_item_changed(current); });
    main_layout->addWidget(list_widget);

    auto* right_widget = new QWidget(this);
    auto* right_layout = new QVBoxLayout(right_widget);
    auto* scroll_area = new QScrollArea(right_widget);
    // The content takes the width of the view, so the editors wrap their text and the horizontal
    // scroll bar can stay off.
    scroll_area->setWidgetResizable(true);
    scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_widget = new QWidget;
    content_widget->setObjectName(QStringLiteral("agentDetail"));
    content_layout = new QVBoxLayout(content_widget);
    // The scroll area takes ownership of content_widget, which was made without a parent.
    scroll_area->setWidget(content_widget);
    right_layout->addWidget(scroll_area);
    main_layout->addWidget(right_widget);
    // No detail widget exists yet, so this first call sets the window title and nothing more.
    retranslate();
}

// For messages that need no decision: the dialog's answer is dropped, and without a main window
// nothing is shown.
void AgentDebugWindow::tell(const QString& message)
{
    ask(message, "single_confirm");
}

// Pass clear when the list may already hold rows, since new rows are appended. Returns true with
// an empty list when no agent is registered, so the window still opens. On failure the rows added
// before the error stay in the list.
bool AgentDebugWindow::load_agents(bool clear)
{
    // Emptying the list leaves the detail area alone, because on_item_changed ignores a null item;
    // after finish_agent the tester still sees the command just judged.
    if (clear)
        list_widget->clear();
    const std::shared_ptr<AppAgent> agent = registered_objects::appAgent;
    if (!agent)
        return true;
    try {
        const QString path = verified_commands::VERIFIED_FILE_PATH();
        // A file that does not exist yet counts as an empty record list and not as an error; the
        // first finish creates it.
        const Json document =
            QFile::exists(path) ? verified_commands::read_file(path) : Json{{"excel", Json::array()}};
        // A reference into document, which therefore has to live as long as the loop below.
        const Json& records = verified_commands::excel_records(document);
        for (const Json& command : agent->get_all_commands()) {
            // Names are compared as JSON values, so the number 1 and the string "1" are different
            // names even though both rows would read 1. A command without a name throws and ends
            // the load.
            const Json name = command.at("name");
            auto* item = new QListWidgetItem(to_q(name), list_widget);
            // The first record of the same name decides the icon, as save_record also replaces the
            // first one. A command without a record gets no icon, which sets untested apart from
            // tested and failing.
            for (const Json& record : records) {
                if (!record.is_object() || !record.contains("name"))
                    throw std::runtime_error("a record of the verified-commands file has no name");
                if (record["name"] != name)
                    continue;
                // Only the JSON value true counts as verified; a missing member or a value of
                // another type gives the dislike icon.
                const bool verified = record.value("verified", Json(false)) == Json(true);
                item->setIcon(
                    QIcon(SYS_RESOURCES_PIC_PATH + (verified ? QStringLiteral("/like_content.svg")
                                                             : QStringLiteral("/dislike_content.svg"))));
                break;
            }
        }
        return true;
    } catch (const std::exception& failure) {
        // A damaged file is the developer's to mend: say so, keep the program.
        tell(text("load_failed") + QString::fromUtf8(failure.what()));
        return false;
    }
}

void AgentDebugWindow::on_item_changed(QListWidgetItem* current)
{
    if (!current)
        return;
    // Cleared before the lookup, so a command the agent no longer knows leaves an empty detail
    // area and not the previous command's editors.
    clear_content();
    const std::shared_ptr<AppAgent> agent = registered_objects::appAgent;
    const Json* command = agent ? agent->get_command(current->text()) : nullptr;
    if (!command)
        return;
    create_detail_section(current->text(), *command);
}

void AgentDebugWindow::clear_content()
{
    // takeAt hands the layout item over, so it is deleted here, while its widget goes through
    // deleteLater and survives until control is back in the event loop. The buttons are children
    // of confirm_area and go with it.
    while (QLayoutItem* item = content_layout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    // The old widgets still exist at this point, so their entries are dropped by hand; otherwise
    // retranslate would go on setting texts on widgets about to vanish.
    keyed_texts.clear();
    detail_text = debug_keywords = debug_hint = nullptr;
    confirm_area = nullptr;
}

// Expects an emptied content_layout, since it appends. The command arrives by reference from the
// agent, and the button handlers below copy it, so they do not depend on the agent's own storage
// later.
void AgentDebugWindow::create_detail_section(const QString& name, const Json& agent)
{
    // Kept apart from the label because retranslate rebuilds the title from the translated prefix
    // and this name.
    shown_name = name;
    title = new QLabel(content_widget);
    title->setObjectName(QStringLiteral("agentTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
    title->setContentsMargins(2, 10, 2, 10);
    content_layout->addWidget(title);
    auto* line = new QFrame(content_widget);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    content_layout->addWidget(line);

    // Plain text both ways: line breaks and anything that looks like markup
    // come back as they were written.
    const auto editor = [this](const char* label_key, const char* object_name, const QString& value) {
        auto* label = new QLabel(content_widget);
        keyed_texts.emplace_back(label, QString::fromLatin1(label_key));
        content_layout->addWidget(label);
        auto* edit = new QTextEdit(content_widget);
        edit->setObjectName(QString::fromLatin1(object_name));
        edit->setAcceptRichText(false);
        edit->setPlainText(value);
        edit->setStyleSheet(QStringLiteral("margin: 10px;"));
        content_layout->addWidget(edit);
        return edit;
    };
    // A missing member gives an empty editor. A value that is not a string is shown as JSON text,
    // and edited_record will write it back as a string.
    detail_text = editor("label_text", "agentText", to_q(agent.value("text", Json(""))));
    debug_keywords =
        editor("label_keywords", "agentKeywords", keywords_text(agent.value("keywords", Json::array())));
    debug_hint = editor("label_hint", "agentHint", to_q(agent.value("hint", Json(""))));

    confirm_area = new QWidget(content_widget);
    confirm_area->setObjectName(QStringLiteral("agentButtons"));
    auto* layout = new QHBoxLayout(confirm_area);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    // Makes a button without a text and registers its key; the caller places it, so the stretch
    // can stand between report on the left and the other three on the right.
    const auto button = [&](const char* key, const char* object_name, const QString& style) {
        auto* push = new QPushButton(confirm_area);
        push->setObjectName(QString::fromLatin1(object_name));
        push->setCursor(Qt::PointingHandCursor);
        push->setStyleSheet(style);
        keyed_texts.emplace_back(push, QString::fromLatin1(key));
        return push;
    };
    QPushButton* report =
        button("button_report", "reportButton", button_style("#2ecc71", "#27ae60", "#1e8449"));
    layout->addWidget(report);
    layout->addStretch();
    QPushButton* gene =
        button("button_generate", "geneButton", button_style("#3498db", "#2980b9", "#1f6391"));
    QPushButton* test = button("button_test", "testButton", button_style("#e74c3c", "#c0392b", "#992d22"));
    QPushButton* finish =
        button("button_finish", "finishButton", button_style("#2ecc71", "#27ae60", "#1e8449"));
    for (QPushButton* push : {gene, test, finish})
        layout->addWidget(push);
    content_layout->addWidget(confirm_area);

    connect(report, &QPushButton::clicked, this, &AgentDebugWindow::report_agent);
    // name and agent are captured by value: these handlers run long after this call has returned,
    // when the references would no longer be reliable.
    connect(gene, &QPushButton::clicked, this, [this, name, agent] { gene_agent(name, agent); });
    connect(test, &QPushButton::clicked, this, [this, name, agent] { test_agent(name, agent); });
    connect(finish, &QPushButton::clicked, this, [this, name, agent] { finish_agent(name, agent); });
    // Runs last, once every label and button is in keyed_texts, because none of them has a text
    // before this.
    retranslate();
}

// Prints the command as it was picked, then hands the runner the text from the editor, so the two
// can differ. Keywords and hint are not passed on. Needs a picked command, as it reads
// detail_text.
void AgentDebugWindow::run_operation(const char* operation_name, const QString& name, const Json& agent)
{
    std::printf("测试 Agent: %s\nAgent 详情: %s\n", qPrintable(name), agent.dump().c_str());
    std::fflush(stdout);
    // An empty std::function throws when called, so a window opened without a runner logs the
    // press and stops here.
    if (!runner_) {
        setupLogger().warning(QStringLiteral("Debug run %1 went nowhere: no orchestrator was given")
                                  .arg(QLatin1String(operation_name)));
        return;
    }
    runner_(Json{{"text", detail_text->toPlainText().trimmed().toStdString()}, {"name", operation_name}});
}

void AgentDebugWindow::gene_agent(const QString& name, const Json& agent)
{
    run_operation("ai_generate", name, agent);
}

void AgentDebugWindow::test_agent(const QString& name, const Json& agent)
{
    run_operation("ai_action", name, agent);
}

// Builds the record from the editors, trimming text and hint and splitting the keywords. The name
// is not editable and comes from the caller. finish_agent adds the verified member, so that is not
// part of the result.
Json AgentDebugWindow::edited_record(const QString& name, const Json& agent) const
{
    Json record{{"name", name.toStdString()},
                {"text", detail_text->toPlainText().trimmed().toStdString()},
                {"keywords", keyword_list(debug_keywords->toPlainText())},
                {"hint", debug_hint->toPlainText().trimmed().toStdString()}};
    // Only what the tester can edit counts as a change.
    bool changed = false;
    // Compares with the command as it was picked, not with an earlier record in the file. Changing
    // the hint from "x" to "y" gives true; putting "x" back before finishing gives false. Spaces
    // typed around the text make no difference, as they were trimmed off above.
    for (const char* field : {"name", "text", "keywords", "hint"})
        changed = changed || agent.value(field, Json()) != record[field];
    record["changed"] = changed;
    return record;
}

// Yes and no both write a record, with verified true or false; a dialog left without an answer
// writes nothing.
void AgentDebugWindow::finish_agent(const QString& name, const Json& agent)
{
    const std::optional<bool> works = ask(text("finish_question"), "triple_confirm", text("finish_title"));
    if (!works)
        return;
    Json record = edited_record(name, agent);
    record["verified"] = *works;
    try {
        // save_record writes the plain layout and reformat_file then reads that file back to put
        // the keywords on one line, so the order matters. The reload comes last to pick up the new
        // icon.
        verified_commands::save_record(record);
        tell(*works ? text("saved_verified") : text("saved_unverified"));
        verified_commands::reformat_file();
        load_agents(true);
    } catch (const std::exception& failure) {
        tell(text("save_failed") + QString::fromUtf8(failure.what()));
    }
}

void AgentDebugWindow::report_agent()
{
    // Goes on only after an explicit yes; a no, a dismissed dialog and a missing main window all
    // stop here.
    if (ask(text("report_question"), "dual_confirm") != std::optional<bool>(true))
        return;
    try {
        const QString path = verified_commands::VERIFIED_FILE_PATH();
        // Thrown so that the handler below shows it behind the same report_failed prefix as the
        // other failures.
        if (!QFile::exists(path))
            throw std::runtime_error(text("no_report_file").toStdString());
        const Json answer = llm_ops::upload_file(path, QStringLiteral("report"));
        if (!answer.is_object())
            throw std::runtime_error("the service gave no answer");
        // A refusal by the service is an answer and not an exception: its own message is shown. A
        // missing status counts as failure.
        if (answer.value("status", Json("failure")) != Json("success")) {
            tell(text("report_failed") + to_q(answer.value("message", Json(""))));
            return;
        }
        const Json result = answer.value("result", Json());
        if (!result.is_object())
            throw std::runtime_error("the service's answer holds no result");
        tell(text("report_sent") + QLatin1Char('\n') + text("report_file") +
             to_q(result.value("file_name", Json(""))));
    } catch (const std::exception& failure) {
        tell(text("report_failed") + QString::fromUtf8(failure.what()));
    }
}

// Emptied at once, because the deletion that follows a close is deferred and get_instance could
// otherwise return a window that is about to disappear.
void AgentDebugWindow::closeEvent(QCloseEvent* event)
{
    _instance = nullptr;
    QWidget::closeEvent(event);
}

void AgentDebugWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AgentDebugWindow::retranslate()
{
    setWindowTitle(text("window_title"));
    // Null until the first command is picked, hence the check.
    if (title)
        title->setText(text("label_name") + shown_name);
    // Labels and buttons share no setText in a common base class, so the type is found by cast. An
    // entry whose widget has been destroyed holds null, fails both casts and is skipped.
    for (const auto& [widget, key] : keyed_texts) {
        if (auto* label = qobject_cast<QLabel*>(widget.data()))
            label->setText(Messages::get_text(QStringLiteral("AgentDebugWindow"), key));
        else if (auto* push = qobject_cast<QAbstractButton*>(widget.data()))
            push->setText(Messages::get_text(QStringLiteral("AgentDebugWindow"), key));
    }
}

} // namespace orv
