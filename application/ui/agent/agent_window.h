// The command suggestion pop-up under the chat input's cursor: one row per
// matching command (name in bold, then its text). It never takes the focus;
// the chat input keeps typing and forwards Up, Down, Escape and Return here
// through handle_key. It only offers: no row is current until the user moves
// into it with the arrow keys, so Return still sends what was typed. Made and
// owned by the chat window; GUI thread only.
#pragma once

#include "app_config/json.h"

#include <QPoint>
#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace orv
{

class AgentWindow final : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int item_height = 24;
    static constexpr int window_width = 300;

    explicit AgentWindow(QWidget* parent = nullptr);

    // One row per record ({"name", "text", ...}) in order; the heights grow
    // to show every row; no row is current. Does not show the window.
    void update_commands(const Json& commands);
    // Top-left corner at pos (global), pulled into the available area of the
    // screen that holds pos, then shown and raised.
    void show_at_position(QPoint pos);

    // The chat input's keys while the pop-up is visible: Down moves into the
    // rows and down, Up moves up within them, Escape hides, Return without
    // modifiers emits the current row's command text and hides. True when the
    // key is the pop-up's (also when it changed nothing); false for every
    // other key, Return while no row is current (the input sends), Return
    // with a modifier and the keypad's Enter.
    bool handle_key(int key, Qt::KeyboardModifiers modifiers);

    // Rows: each item's Qt::UserRole data is the command's text.
    QListWidget* agent_list() const { return agent_list_; }

  signals:
    // The chosen command's text (never its name).
    void agent_selected(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void initUI();
    void on_agent_selected(QListWidgetItem* item);
    QWidget* make_row(const Json& command) const;

    int font_px_size_ = 0;
    QString name_label_style_;
    QString text_label_style_;
    QListWidget* agent_list_ = nullptr;
};

} // namespace orv
