/*
 * Parses, checks and runs the links a chat message can carry. parse_in_app_link splits a URL
 * without judging it; allowed_in_app_link compares the result with link_rules and keeps the listed
 * parameters. The same check is used twice: remove_refused_links applies it when a message is
 * shown, and run_in_app_link repeats it on the click, so a link has to pass at that moment too.
 * open_link chooses the path by scheme, and accepted in-app links then go to the host, the
 * operation handler or a think-mode re-send.
 */
#include "ui/chat/in_app_links.h"

#include "app_config/console.h"
#include "app_config/environment.h"
#include "app_config/logger.h"
#include "controller/window_ops/operation_handler.h"
#include "controller/window_ops/path_guard.h"
#include "data/window_object/messages.h"
#include "tool/utility/python_json.h"
#include "ui/chat/bubble_host.h"

#include <QDesktopServices>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>
#include <initializer_list>
#include <vector>

namespace orv
{

namespace
{

const QString in_app_scheme = QStringLiteral("vesk");

// A link matches when target and action are both equal; an empty params list means that whatever
// parameters it carries are dropped.
struct LinkRule {
    const char* target;
    const char* action;
    std::initializer_list<const char*> params;
};

// The links the program writes into its own messages, and what each carries.
// The chat link's mode is not taken: the re-send is always a think request.
const std::array<LinkRule, 8>& link_rules()
{
    // The size must equal the number of rows: with fewer rows the remaining entries would hold
    // null names. Being static also keeps the arrays behind the params lists alive.
    static const std::array<LinkRule, 8> rules{{
        {"main", "save_report", {"request_id"}},
        {"window", "check_spell_continue", {}},
        {"window", "show_beautify_themes", {}},
        {"window", "beautify_chart", {}},
        {"window", "show_beautify_themes_chart", {"chart_name"}},
        {"window_ops", "check_network_status", {}},
        {"window_ops", "apply_beautify_sheet_bg", {"copy_id"}},
        {"chat", "send_message", {"chat_seq"}},
    }};
    return rules;
}

QString form_decoded(QByteArray text)
{
    // Plus signs are replaced before percent-decoding so that an encoded plus survives: "a+b%2Bc"
    // becomes "a b+c".
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

QString json_text(const Json& value)
{
    return QString::fromStdString(py_str(value));
}

void refuse(const QUrl& url, const InAppLink& link)
{
    setupLogger().error(link.target + QLatin1Char('/') + link.action +
                        QStringLiteral(" is not callable,URL:") + url.toString());
}

// The user's request the failure at chat_seq belongs to: that entry or the
// nearest one before it that the user wrote. None when chat_seq is no index
// of the history or no user entry precedes it.
std::optional<QString> request_to_resend(const Json& history, const QString& chat_seq)
{
    // A missing chat_seq arrives as empty text and fails here as no number.
    bool is_number = false;
    const qlonglong seq = chat_seq.toLongLong(&is_number);
    if (!is_number || seq < 0 || !history.is_array() || seq >= static_cast<qlonglong>(history.size()))
        return std::nullopt;
    // For history entries user, ai, sys and chat_seq 2, the loop passes 2 and 1 and returns the
    // message at 0. The signed index lets it end at -1.
    for (auto index = seq; index >= 0; --index) {
        const Json& entry = history[static_cast<size_t>(index)];
        if (entry.is_object() && entry.value("sender", std::string()) == "user" &&
            entry.contains("message") && entry["message"].is_string())
            return QString::fromStdString(entry["message"].get<std::string>());
    }
    return std::nullopt;
}

void resend_in_think_mode(const QUrl& url, const InAppLink& link, BubbleHost& host, OperationHandler& handler)
{
    const auto text =
        request_to_resend(handler.get_chat_history(), json_text(link.params.value("chat_seq", Json(""))));
    // Checked before the mode switch, the note and the operation, so a refused link changes
    // nothing in the chat.
    if (!text) {
        refuse(url, link);
        return;
    }
    host.toggle_mode(QStringLiteral("think"));
    post_chat_note(Messages::get_message(QStringLiteral("retry_think_mode")));
    host.trigger_operation(QStringLiteral("ai_think"), Json{{"user_input", text->toStdString()}});
}

void run_in_app_link(const QUrl& url, BubbleHost* host)
{
    // The unchecked parts serve the log lines, so a refused link is recorded as it was written.
    const InAppLink written = parse_in_app_link(url);
    print_line(url.toString() + QStringLiteral(", host:") + written.target + QStringLiteral(", action:") +
               written.action + QStringLiteral(", params:") +
               QString::fromStdString(py_repr(written.params)));
    const auto link = allowed_in_app_link(url);
    OperationHandler* handler = host ? host->operation_handler() : nullptr;
    if (!link || !handler) {
        refuse(url, written);
        return;
    }
    // The last branch stands for "chat", the one target of link_rules not named above it; a new
    // target needs a branch of its own or it would be re-sent as a chat link.
    if (link->target == QStringLiteral("main"))
        host->save_report(link->params);
    else if (link->target == QStringLiteral("window"))
        handler->perform_operation(Json{{"name", link->action.toStdString()}, {"params", link->params}},
                                   link->params);
    else if (link->target == QStringLiteral("window_ops"))
        handler->handle_window_ops_link(url);
    else
        resend_in_think_mode(url, *link, *host, *handler);
}

void open_file_link(const QUrl& url)
{
    // Only the local help pages open; a link to anywhere else on the disk does not.
    if (!is_inside_folder(url.toLocalFile(), SYS_RESOURCES_PATH)) {
        setupLogger().error(QStringLiteral("refused a link to a file outside the resources folder: ") +
                            url.toString());
        return;
    }
    // On another OS_TYPE the click does nothing and logs nothing.
    if (OS_TYPE == QStringLiteral("Windows") || OS_TYPE == QStringLiteral("Darwin") ||
        OS_TYPE == QStringLiteral("Linux"))
        QDesktopServices::openUrl(url);
}

} // namespace

InAppLink parse_in_app_link(const QUrl& url)
{
    InAppLink link{url.host(), url.path().mid(1), Json::object()};
    // Taken still encoded, so "%26" or "%3D" inside a value is not mistaken for a separator; names
    // and values are decoded after the split.
    const QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
    for (const QByteArray& pair : query.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0)
            continue;
        const std::string name = form_decoded(pair.left(equals)).toStdString();
        const QString value = form_decoded(pair.mid(equals + 1));
        // An empty value does not take the name: "x=&x=5&x=7" gives x = 5.
        if (value.isEmpty() || link.params.contains(name))
            continue;
        link.params[name] = value.toStdString();
    }
    return link;
}

std::optional<InAppLink> allowed_in_app_link(const QUrl& url)
{
    if (url.scheme() != in_app_scheme)
        return std::nullopt;
    InAppLink link = parse_in_app_link(url);
    for (const LinkRule& rule : link_rules()) {
        if (link.target != QLatin1String(rule.target) || link.action != QLatin1String(rule.action))
            continue;
        // Built from the rule's names, so "request_id=7&file_path=a" on the save_report link keeps
        // request_id alone. A missing parameter does not refuse the link; the code that runs it
        // has to cope.
        Json taken = Json::object();
        for (const char* name : rule.params)
            if (link.params.contains(name))
                taken[name] = link.params[name];
        link.params = std::move(taken);
        return link;
    }
    return std::nullopt;
}

void remove_refused_links(QTextDocument* document, bool in_app_links_allowed)
{
    struct Span {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Span> refused;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isAnchor())
                continue;
            const QUrl url(format.anchorHref());
            // Other schemes stay clickable here; open_link judges them on the click.
            if (url.scheme() != in_app_scheme || (in_app_links_allowed && allowed_in_app_link(url)))
                continue;
            // Collected first, changed later: altering formats during the walk could split or
            // merge the fragments being iterated. The stored positions stay right because format
            // changes do not move text.
            refused.push_back({fragment.position(), fragment.length(), format});
        }
    }
    for (Span& span : refused) {
        span.format.setAnchor(false);
        span.format.setAnchorHref(QString());
        span.format.setAnchorNames({});
        span.format.setFontUnderline(false);
        span.format.clearForeground();
        QTextCursor cursor(document);
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(span.format);
    }
}

void open_link(const QUrl& url, BubbleHost* host)
{
    const QString scheme = url.scheme();
    if (scheme == in_app_scheme)
        run_in_app_link(url, host);
    else if (scheme == QStringLiteral("http") || scheme == QStringLiteral("https"))
        QDesktopServices::openUrl(url);
    else if (scheme == QStringLiteral("file"))
        open_file_link(url);
    else
        setupLogger().error(QStringLiteral("refused a link of the scheme ") + scheme + QStringLiteral(": ") +
                            url.toString());
}

} // namespace orv
