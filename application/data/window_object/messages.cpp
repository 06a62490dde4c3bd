/*
 * Turns translation keys into user-visible texts through Qt's translation functions. The static
 * calls of both classes go through the single instance to its get_tr_text, while get_text asks for
 * another context directly and needs no instance.
 */
#include "data/window_object/messages.h"

namespace orv
{

Messages* Messages::instance()
{
    // Never deleted: it lives until the process ends, past the application object.
    static Messages* const the_instance = new Messages;
    return the_instance;
}

QString Messages::get_message(const QString& name)
{
    return instance()->get_tr_text(name);
}

QString Messages::text(const QString& name)
{
    return get_message(name);
}

QString Messages::get_text(const QString& context, const QString& name)
{
    // The temporary UTF-8 arrays live until the whole expression ends, so the raw pointers stay
    // valid during the lookup.
    return QCoreApplication::translate(context.toUtf8().constData(), name.toUtf8().constData());
}

QString Messages::get_tr_text(const QString& name) const
{
    return tr(name.toUtf8().constData());
}

ExcelMessages* ExcelMessages::instance()
{
    // Created on the first call and never deleted, so texts can still be fetched late in shutdown.
    static ExcelMessages* const the_instance = new ExcelMessages;
    return the_instance;
}

QString ExcelMessages::get_message(const QString& name)
{
    return instance()->get_tr_text(name);
}

QString ExcelMessages::text(const QString& name)
{
    return get_message(name);
}

QString ExcelMessages::get_tr_text(const QString& name) const
{
    return tr(name.toUtf8().constData());
}

} // namespace orv
