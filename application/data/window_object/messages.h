// Lookup of user-visible texts by translation key in the Qt translations that
// start-up installs. Messages serves the context "Messages" (and borrows texts of
// other contexts through get_text); ExcelMessages serves the data-check tables in
// the context "ExcelMessages". A key without a translation comes back unchanged.
// Placeholders ("【VAR1】") and link markers stay in the text: the caller fills them.
// Each class has one instance, made thread-safely on first use, living until exit.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

namespace orv
{

class Messages : public QObject
{
    // tr() translates in the context "Messages" (without the namespace).
    Q_DECLARE_TR_FUNCTIONS(Messages)

  public:
    static Messages* instance();

    static QString get_message(const QString& name);
    static QString text(const QString& name);
    // The translation of name in another context, such as "SettingsWindow".
    static QString get_text(const QString& context, const QString& name);

    QString get_tr_text(const QString& name) const;

  private:
    Messages() = default;
};

class ExcelMessages : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(ExcelMessages)

  public:
    static ExcelMessages* instance();

    static QString get_message(const QString& name);
    static QString text(const QString& name);

    QString get_tr_text(const QString& name) const;

  private:
    ExcelMessages() = default;
};

} // namespace orv
