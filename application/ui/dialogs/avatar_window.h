// The avatar picker: a frameless pop-up with up to twelve avatar pictures,
// four to a row, that gives back the avatar the user clicks. Made anew for
// each choice through show_avatar_selector, which runs it modally; the
// account pages put the chosen picture on their avatar button. GUI thread only.
#pragma once

#include "data/window_object/app_avatar.h"

#include <QDialog>
#include <QPoint>

#include <optional>
#include <vector>

namespace orv
{

class AvatarWindow final : public QDialog
{
    Q_OBJECT

  public:
    explicit AvatarWindow(const std::vector<AvatarPtr>& avatars, int size = 80, QWidget* parent = nullptr);

    // Places a new picker at pos (global), runs it and gives the clicked
    // avatar, or none when it closed without a click.
    static AvatarPtr show_avatar_selector(const std::vector<AvatarPtr>& avatars, int size = 80,
                                          QWidget* parent = nullptr,
                                          const std::optional<QPoint>& pos = std::nullopt);

    // Top-left corner at pos, pulled back inside the available area of the
    // screen that holds pos, and shown; nothing when no screen holds pos.
    void show_at_position(const QPoint& pos);

    const AvatarPtr& selected_avatar() const { return selected_avatar_; }

    static constexpr int columns = 4;
    static constexpr int rows = 3;

  signals:
    void avatar_selected(const orv::AvatarPtr& avatar);

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void init_ui();
    void on_avatar_clicked(const AvatarPtr& avatar);

    std::vector<AvatarPtr> avatars_;
    AvatarPtr selected_avatar_;
    int size_;
};

} // namespace orv
