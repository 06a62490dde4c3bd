// The saved-prompt picker under the chat window's bookmark button: categories
// on the left, the current category's names on the right; a click on a name
// hands that bookmark's text back and hides the picker. One per chat window,
// made on first use with the chat window as parent and kept; it reads the
// store in registered_objects::bookmarks. GUI thread only.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

class QListWidget;
class QListWidgetItem;

namespace orv
{

class BookmarkWindow final : public QWidget
{
    Q_OBJECT

  public:
    // Half the chat window's width and its full height unit: chat_size when
    // given, else the parent's size.
    explicit BookmarkWindow(QWidget* parent = nullptr, QSize chat_size = {});

    // Top-left corner at pos (global), pulled left and up into the available
    // area of the screen that holds pos; then shown.
    void show_at_position(QPoint pos);
    // Refills the category list from the store; no category becomes current.
    void load_categories();

  signals:
    // The chosen bookmark's text (not its name).
    void bookmark_selected(const QString& text);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void init_ui(QSize chat_size);
    void on_category_changed(QListWidgetItem* current, QListWidgetItem* previous);
    void on_bookmark_clicked(QListWidgetItem* item);

    int font_px_size_ = 0;
    QListWidget* category_list_ = nullptr;
    QListWidget* bookmark_list_ = nullptr;
};

} // namespace orv
