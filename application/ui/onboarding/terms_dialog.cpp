/*
 * Shows the agreement read-only with one closing button. The constructor builds the widgets and
 * picks the translation context from the opening window, but leaves the text box empty; the caller
 * fills it with set_terms, which looks up the path anew on each call.
 */
#include "ui/onboarding/terms_dialog.h"

#include "app_config/environment.h"
#include "data/window_object/messages.h"

#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString context_of(const QWidget* window)
{
    if (!window)
        return {};
    // The class name carries its namespace: "orv::TermsDialog" becomes "TermsDialog". Without a
    // colon lastIndexOf gives -1, and the cut at 0 keeps the whole name.
    const QString name = QString::fromLatin1(window->metaObject()->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

} // namespace

TermsDialog::TermsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("terms_dialog"));
    setFixedSize(600, 400);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The parent may be a widget deep inside a page, so the context is taken from its top-level
    // window. Without a parent the context is empty.
    const QString context = context_of(parent ? parent->window() : nullptr);
    setWindowTitle(Messages::get_text(context, QStringLiteral("terms_title")));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);

    text_edit = new QTextEdit(this);
    text_edit->setObjectName(QStringLiteral("text_edit"));
    text_edit->setReadOnly(true);
    text_edit->setStyleSheet(QStringLiteral("QTextEdit { background-color: white; border: 1px solid #d0dce7; "
                                            "border-radius: 4px; padding: 10px; font-size: 14px; }"));
    layout->addWidget(text_edit);

    confirm_button = new QPushButton(Messages::get_text(context, QStringLiteral("close")), this);
    confirm_button->setObjectName(QStringLiteral("confirm_button"));
    confirm_button->setCursor(Qt::PointingHandCursor);
    confirm_button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: #3498db; color: white; font-weight: bold; min-width: 100px; "
        "padding: 8px 16px; border-radius: 4px; }"
        "QPushButton:hover { background-color: #2980b9; }"
        "QPushButton:pressed { background-color: #1f6391; }"));
    layout->addWidget(confirm_button, 0, Qt::AlignCenter);
    connect(confirm_button, &QPushButton::clicked, this, &QDialog::accept);
}

QString TermsDialog::terms_path()
{
    return get_localized_file_path(SYS_RESOURCES_PATH + QStringLiteral("/doc"),
                                   QStringLiteral("user_agreement") + REGION_TAG + QStringLiteral(".html"));
}

void TermsDialog::set_terms()
{
    QFile file(terms_path());
    if (file.exists() && file.open(QIODevice::ReadOnly)) {
        text_edit->setHtml(QString::fromUtf8(file.readAll()));
        return;
    }
    // Replaces what an earlier call loaded, so a missing or unreadable document does not leave the
    // text of another language standing.
    text_edit->setText(QString());
}

} // namespace orv
