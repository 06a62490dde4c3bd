// The user agreement in a small frameless modal window: the document of the
// interface language (else its base language, else English) from the
// resources' document folder. Texts come from the opening window's
// translation context, so the wizard and the settings window each show theirs.
#pragma once

#include <QDialog>

class QPushButton;
class QTextEdit;

namespace orv
{

class TermsDialog : public QDialog
{
    Q_OBJECT

  public:
    // parent: the opening window; its class name (without namespace) is the translation context.
    explicit TermsDialog(QWidget* parent);

    // Loads the agreement of the current interface language; empty when there is none.
    void set_terms();

    // "user_agreement" + region tag + ".html" for the interface language, as set_terms() picks it.
    static QString terms_path();

  private:
    QTextEdit* text_edit = nullptr;
    QPushButton* confirm_button = nullptr;
};

} // namespace orv
