#include "support/port_double.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <stdexcept>

namespace orv::test
{

namespace
{

bool offers_option(const Json& options, const QString& key)
{
    if (!options.is_array())
        return false;
    for (const Json& option : options)
        if (option.is_object() && option.value("key", Json()) == Json(key.toStdString()))
            return true;
    return false;
}

// Why the dialog asked for could not give this answer; empty when it could.
QString impossible_answer(const DialogRequest& request, const DialogAnswer& answer)
{
    if (request.dialog_type == QLatin1String("option_confirm")) {
        if (answer.confirmed)
            return QStringLiteral("an option picker answers with a key, not a confirmation");
        if (answer.option && !offers_option(request.options, *answer.option))
            return QStringLiteral("the option picker offers no option ") + *answer.option;
        return {};
    }
    if (answer.option)
        return QStringLiteral("a confirmation answers true, false or none, not an option");
    if (request.dialog_type == QLatin1String("single_confirm") && answer.confirmed == false)
        return QStringLiteral("a single_confirm question has no Cancel button");
    return {};
}

} // namespace

void PortDouble::update_status_progress(const QString& message, int progress_, int estimate_ms_time)
{
    note_thread();
    progress.push_back({message, progress_, estimate_ms_time});
}

void PortDouble::add_chat_message(const ChatMessage& message)
{
    note_thread();
    messages.push_back(message);
}

DialogAnswer PortDouble::show_custom_dialog(const DialogRequest& request)
{
    note_thread();
    static const QStringList known = {QStringLiteral("single_confirm"), QStringLiteral("dual_confirm"),
                                      QStringLiteral("triple_confirm"), QStringLiteral("option_confirm")};
    if (!known.contains(request.dialog_type))
        throw std::invalid_argument("Unknown dialog type: " + request.dialog_type.toStdString());
    dialogs.push_back(request);
    DialogAnswer answer = unqueued_;
    if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
    }
    if (const QString why = impossible_answer(request, answer); !why.isEmpty()) {
        ADD_FAILURE() << "question \"" << request.message.toStdString() << "\": " << why.toStdString();
        return closed();
    }
    return answer;
}

void PortDouble::open_setting(int page_index)
{
    note_thread();
    settings_pages.push_back(page_index);
}

void PortDouble::refresh_widgets(const QString& status)
{
    note_thread();
    statuses.push_back(status);
}

void PortDouble::retry_with_mode(const Json& operation, const QString& mode)
{
    note_thread();
    retries.emplace_back(operation, mode);
}

void PortDouble::open_beautify_themes(const Json& params)
{
    note_thread();
    galleries.push_back({QStringLiteral("sheet"), params});
}

void PortDouble::open_beautify_themes_chart(const Json& params)
{
    note_thread();
    galleries.push_back({QStringLiteral("chart"), params});
}

void PortDouble::answer_next(const DialogAnswer& answer)
{
    answers_.push_back(answer);
}

void PortDouble::note_thread()
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        ++calls_off_gui_thread;
}

} // namespace orv::test
