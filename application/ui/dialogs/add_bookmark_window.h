// The dialog that saves a chat message's text as a bookmark: an editable
// category box, a name field, Save and Cancel. One per process, built on the
// first request and hidden between uses; it belongs to no window, so it
// outlives the chat window that asked for it. GUI thread only.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orv
{

class AddBookmarkWindow : public QDialog
{
    Q_OBJECT

  public:
    // The process-wide dialog. The first request's parent is the window it
    // opens over, as long as that window lives; later parents are ignored.
    static AddBookmarkWindow* instance(QWidget* parent = nullptr);

    // Shows the dialog for content (name proposed from its first 30
    // characters) and returns at once. callback runs after a successful save
    // only, and not at all once context (when given) is gone.
    void show_dialog(const QString& content, std::function<void()> callback = {}, QObject* context = nullptr);

  protected:
    // For a holder of its own (the earlier chat window's copy); instance()
    // is the program's one dialog.
    explicit AddBookmarkWindow(QWidget* parent);

    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void init_ui();
    void retranslate();
    void save_bookmark();
    void show_problem(const char* key);

    static QPointer<AddBookmarkWindow> instance_;

    QPointer<QWidget> parent_;
    QComboBox* category_combo_ = nullptr;
    QLineEdit* name_edit_ = nullptr;
    QLabel* category_label_ = nullptr;
    QLabel* name_label_ = nullptr;
    QLabel* problem_label_ = nullptr;
    QPushButton* save_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QString content_;
    std::function<void()> callback_;
    QPointer<QObject> context_;
    bool has_context_ = false;
    QString problem_key_;
};

} // namespace orv
