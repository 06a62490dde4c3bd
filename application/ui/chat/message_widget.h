// MessageWidget: one message of the chat. The sender's avatar beside a
// read-only text box, a fading bar of action buttons under the text (copy,
// edit, bookmark for the user's side; copy, like, dislike, retry for the
// service's answers) and, for results, a table under the row. The user's text
// is shown escaped; every other message is shown as HTML from which refused
// links are taken out (every in-app link unless the program wrote the text).
// The chat window creates and owns the bubbles; a bubble asks the chat window
// to edit or bookmark its text through signals. GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QHBoxLayout;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class QTextBrowser;
class QToolButton;
class QUrl;
class QVBoxLayout;

namespace orv
{

class BubbleHost;
class HoverFadeWidget;
struct CellButton;
struct ResultTableData;

// What sets a bubble's build apart; the defaults are the chat window's.
struct BubbleOptions {
    // Rounded and cut to the square; false: scaled to fit, square corners.
    bool rounded_avatar = true;
    // Between the text and the button bar.
    int column_spacing = 0;
    int bar_top_margin = 2;
    // The user's bubbles carry the bookmark button in released builds too.
    bool bookmark_in_released_build = false;
    // cellClicked carries "select" in its first text instead of its second.
    bool cell_action_first = false;
};

class MessageWidget : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int avatar_size = 40;
    static constexpr int bar_height = 30;
    static constexpr int copy_ack_ms = 2000;

    // options: "table_type" ("table", "check_all", "beautify_sheet"),
    // "request_id", "method" and "origin" ("program" when the program wrote
    // the text, which then keeps its in-app links); other keys are ignored. chat_area_height is
    // accepted from the chat window; nothing here depends on it.
    MessageWidget(const QString& sender, const QString& message,
                  const QString& align = QStringLiteral("right"), const QString& avatar_path = {},
                  QWidget* chat_window = nullptr, int chat_area_width = 450, int chat_area_height = 450,
                  const Json& table_data = nullptr, const Json& options = Json::object(),
                  const BubbleOptions& bubble_options = {});

    // Hides QObject::sender(): who wrote the message ("user", "ai", "sys").
    const QString& sender() const { return sender_; }
    // The message as given, before escaping or link removal.
    const QString& message() const { return message_; }
    const QString& request_id() const { return request_id_; }
    const QString& method() const { return method_; }
    const QString& table_type() const { return table_type_; }
    QTextBrowser* content() const { return content_; }
    // The result table, or nullptr when the message has none.
    QTableWidget* table() const { return table_; }
    HoverFadeWidget* button_container() const { return button_container_; }
    // The text the buttons copy, edit and bookmark: the user's own words as
    // typed, the rendered text of any other message.
    QString plain_text() const;

    // Called by the chat window once the bookmark asked for is saved; the
    // bubble may be gone by then, so the caller holds it in a QPointer.
    void mark_bookmark_saved();

  signals:
    void cellClicked(int row, int column, const QString& text, const QString& action);
    void likeClicked();
    void dislikeClicked();
    void retryClicked();
    void editRequested(const QString& text);
    void bookmarkRequested(const QString& text);

  public slots:
    // Each does nothing on a bubble that does not carry its button.
    void copy_content();
    void edit_content();
    void add_bookmark();
    void like_content();
    void dislike_content();
    void retry_content();

    // Result tables: a cell button passes its content; a cell may carry a
    // whole column or row to select.
    void on_content_clicked(const QString& content);
    void on_cell_clicked(int row, int column);
    // Spreads the columns over the table's view.
    void adjust_table_column_widths();

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void initUI();
    QLabel* make_avatar();
    void make_content();
    void add_buttons();
    QToolButton* add_button(const char* name, const char* icon, const char* tooltip_key,
                            void (MessageWidget::*slot)(), bool checkable = false);
    void retranslate();
    void on_link_clicked(const QUrl& url);
    // The chat window's services, when it offers them.
    BubbleHost* host() const;

    QTableWidget* create_table();
    QTableWidget* create_check_all_table();
    QTableWidget* new_table(const ResultTableData& data);
    void finish_table(QTableWidget* table);
    QTableWidgetItem* new_item(const QString& text) const;
    void set_button_cell(QTableWidget* table, int row, int column, const std::vector<CellButton>& buttons);
    // Selects the address in the workbook; a failure becomes a chat note.
    void select_range(const QString& address);

    QString sender_;
    QString message_;
    QString align_;
    QString avatar_path_;
    QPointer<QWidget> chat_window_;
    int content_max_width_ = 0;
    Json table_data_;
    QString table_type_;
    QString request_id_;
    QString method_;
    bool program_text_ = false;
    BubbleOptions bubble_options_;
    bool right_aligned_ = true;

    QVBoxLayout* main_layout = nullptr;
    QHBoxLayout* horizontal_layout = nullptr;
    QTextBrowser* content_ = nullptr;
    HoverFadeWidget* button_container_ = nullptr;
    QHBoxLayout* button_layout = nullptr;
    QString mini_button_style;
    QTableWidget* table_ = nullptr;
    QFont table_font_;

    QToolButton* copy_button = nullptr;
    QToolButton* bookmarks_button = nullptr;
    QToolButton* like_button = nullptr;
    QToolButton* dislike_button = nullptr;
    QToolButton* retry_button = nullptr;
};

} // namespace orv
