// The program's one question box: a frameless, always-on-top card with a title
// bar, a word-wrapped message and up to three answers (Confirm, Cancel, Abort).
// One instance per process, built on first use and kept until exit; callers
// ask through show_dialog, which waits in a nested event loop. Questions asked
// while one is open wait their turn, each for its own answer. GUI thread only.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <deque>
#include <optional>
#include <utility>

class QEventLoop;
class QLabel;
class QPropertyAnimation;
class QPushButton;
class QScrollArea;

namespace orv
{

// Texts in place of Confirm, Cancel and Abort for one question (empty: the usual ones).
struct ConfirmTexts {
    QString confirm;
    QString cancel;
    QString abort;
};

class ConfirmDialog : public QDialog
{
    Q_OBJECT

  public:
    // The process-wide dialog; `message` is its first text when this call builds it.
    static ConfirmDialog* instance(const QString& message = {});

    // Confirm: true, Cancel: false, Abort or any other close: none. `type` is
    // "single", "dual" or "triple"; another value keeps the previous buttons.
    // A call made while another question is open waits until that one is
    // answered, then shows its own question.
    std::optional<bool> show_dialog(const QString& text, const QString& title = {},
                                    const std::optional<QPoint>& position = std::nullopt,
                                    const QString& type = QStringLiteral("dual"), bool modal = false,
                                    const ConfirmTexts& texts = {});

    // Top-left corner that centres the dialog on the available area of its screen.
    std::pair<int, int> center_on_screen() const;

    // Questions still waiting are closed without an answer.
    ~ConfirmDialog() override;

    static constexpr int min_width = 300;
    static constexpr int min_height = 150;

  protected:
    // For a holder of its own (the earlier chat window's copy); instance()
    // is the program's one dialog.
    explicit ConfirmDialog(const QString& message);

    bool eventFilter(QObject* obj, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // One call of show_dialog: what to ask, and its answer once given.
    struct Question {
        QString text;
        QString title;
        std::optional<QPoint> position;
        QString type;
        bool modal = false;
        ConfirmTexts texts;
        std::optional<bool> answer;
        QEventLoop* loop = nullptr;
    };

    void create_ui();
    void retranslate();
    void present(const Question& question);
    // The standard texts with the question's own answers and title over them.
    void show_texts(const Question& question);
    void adjust_size_to_text(const QString& text, const QRect& area);
    // The available area of the screen the dialog will show on.
    QRect screen_area(const std::optional<QPoint>& position) const;
    int chrome_height() const;
    void fade_in(int duration = 300);
    void answer(std::optional<bool> value);
    void on_finished();

    static QPointer<ConfirmDialog> instance_;

    QLabel* label_ = nullptr;
    QWidget* content_ = nullptr;
    QScrollArea* scroll_area_ = nullptr;
    QLabel* title_label_ = nullptr;
    QPushButton* confirm_button_ = nullptr;
    QPushButton* cancel_button_ = nullptr;
    QPushButton* abort_button_ = nullptr;
    QPropertyAnimation* animation_ = nullptr;
    std::optional<bool> result_;
    // The open question first, then the ones waiting their turn.
    std::deque<Question*> questions_;
    bool dragging_ = false;
    QPoint drag_position_;
};

} // namespace orv
