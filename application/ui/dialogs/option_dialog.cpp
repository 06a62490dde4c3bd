/*
 * Shows a row of picture cards and returns the key of the one the user presses. show_option builds
 * the dialog on the stack and runs it; init_ui makes one card per array element, and a card hands
 * its press to the dialog's choose. That resets the row, marks the pressed card, stores its key
 * and closes the dialog after a short delay. Cards read the stored key back to ignore hover once
 * chosen, and all their movement goes through animate_geometry, which lets a newer animation
 * replace the running one.
 */
#include "ui/dialogs/option_dialog.h"

#include "data/window_object/messages.h"
#include "ui/dialogs/dialog_title_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

namespace orv
{

namespace
{

constexpr int card_width = 110;
constexpr int card_height = 160;
constexpr int lift = 4;
constexpr int lift_ms = 150;
constexpr int spring_ms = 100;
// Longer than spring_ms, so the 100 ms shrink can finish and the spring-back has about 20 ms to
// start before the dialog closes.
constexpr int accept_delay_ms = 120;

QString tr_text(const char* key)
{
    return Messages::get_text(QStringLiteral("OptionDialog"), QString::fromLatin1(key));
}

// Options come from callers: a field that is missing or not text reads as empty.
QString text_field(const Json& option, const char* name)
{
    if (!option.is_object())
        return {};
    const auto field = option.find(name);
    return field != option.end() && field->is_string() ? QString::fromStdString(field->get<std::string>())
                                                       : QString();
}

QString card_style(const char* look)
{
    // The id selector keeps the border and background on the card itself; without it the picture
    // and caption labels inside would take them too.
    return QStringLiteral("#optionCard { %1 border-radius: 12px; }").arg(QString::fromLatin1(look));
}

const QString plain_style = card_style("background: transparent;");
const QString hovered_style = card_style("background: #eef6ff; border: 2px solid #5897d1;");
const QString pressed_style = card_style("background: #d0e9ff; border: 2px solid #5897d1;");

} // namespace

OptionCard::OptionCard(const Json& option, OptionDialog* dialog)
    : QWidget(dialog), dialog_(dialog), key_(text_field(option, "key"))
{
    setObjectName(QStringLiteral("optionCard"));
    // A plain QWidget subclass paints its style-sheet background only with this.
    setAttribute(Qt::WA_StyledBackground);
    // Fixed in the row through its size hint, not a fixed size, which would
    // keep the press from shrinking it.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    reset_card_style();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(8);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    picture->setAlignment(Qt::AlignCenter);
    picture->setStyleSheet(QStringLiteral("background: transparent; border-radius: 8px;"));
    const QPixmap pixmap(text_field(option, "pic"));
    // A picture that cannot be read leaves the area empty.
    picture->setPixmap(
        pixmap.isNull() ? QPixmap() : pixmap.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The area keeps its 70 px square even without a picture. A 128 by 64 picture is scaled to 64
    // by 32 and centred in it.
    picture->setFixedSize(70, 70);

    auto* caption = new QLabel(text_field(option, "desc"), this);
    caption->setObjectName(QStringLiteral("captionLabel"));
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignCenter);
    caption->setWordWrap(true);
    caption->setStyleSheet(QStringLiteral("font-size: 13px; color: #444;"));

    layout->addStretch(1);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(caption, 0, Qt::AlignHCenter);
    layout->addStretch(1);
}

QSize OptionCard::sizeHint() const
{
    return {card_width, card_height};
}

bool OptionCard::hasHeightForWidth() const
{
    // The wrapped caption would otherwise size the card's height.
    return false;
}

bool OptionCard::is_selected() const
{
    // Before the first press there is no stored key, so no card matches, not even one with an
    // empty key. Afterwards the comparison is by key, so cards sharing a key all count as
    // selected.
    return dialog_->selected_key_ == key_;
}

void OptionCard::reset_card_style()
{
    setStyleSheet(plain_style);
}

void OptionCard::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The chosen card keeps its pressed look and its running animation when the mouse moves over
    // it.
    if (is_selected())
        return;
    setStyleSheet(hovered_style);
    animate_card_y(lift);
}

void OptionCard::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (is_selected())
        return;
    reset_card_style();
    reset_card_y();
}

void OptionCard::mousePressEvent(QMouseEvent* event)
{
    // Any mouse button chooses.
    event->accept();
    dialog_->choose(this);
}

void OptionCard::animate_geometry(const QRect& from, const QRect& to, int duration, QEasingCurve::Type easing)
{
    // Two animations on one geometry would overwrite each other's values. The stopped one deletes
    // itself, and the QPointer never dangles.
    if (pos_anim_)
        pos_anim_->stop();
    auto* animation = new QPropertyAnimation(this, "geometry", this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(duration);
    animation->setEasingCurve(easing);
    pos_anim_ = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void OptionCard::animate_card_y(int offset)
{
    // From where the card stands now: re-entered while sinking, it rises from there.
    const QRect current = geometry();
    // Recorded only on the first lift, so repeated hovering cannot shift the resting place. A card
    // resting at y 100 lifts to 96; re-entered at 98 while sinking, it rises to 94 but still
    // returns to 100.
    if (!original_geom_)
        original_geom_ = current;
    animate_geometry(current, current.translated(0, -offset), lift_ms, QEasingCurve::InOutCubic);
}

void OptionCard::reset_card_y()
{
    // A card that was never lifted has no recorded place and is already at rest.
    if (original_geom_)
        animate_geometry(geometry(), *original_geom_, lift_ms, QEasingCurve::InOutCubic);
}

void OptionCard::click_shrink_animation()
{
    const QRect current = geometry();
    const int width = static_cast<int>(current.width() * 0.95);
    const int height = static_cast<int>(current.height() * 0.95);
    // Half the lost size goes on each side, so the card shrinks about its centre: 110 by 160
    // becomes 104 by 152, moved 3 px right and 4 px down.
    const QRect shrunk(current.x() + (current.width() - width) / 2,
                       current.y() + (current.height() - height) / 2, width, height);
    // A hovered card springs back to its resting place, not to the lifted one it was pressed in.
    const QRect restored = original_geom_.value_or(current);
    animate_geometry(current, shrunk, spring_ms, QEasingCurve::OutQuad);
    // Only a shrink that runs to its end springs back; stop() does not finish it.
    connect(pos_anim_, &QAbstractAnimation::finished, this,
            [this, shrunk, restored] { start_restore(shrunk, restored); });
}

void OptionCard::start_restore(const QRect& from, const QRect& to)
{
    animate_geometry(from, to, spring_ms, QEasingCurve::InOutQuad);
}

// Only an absent title gets the default; an empty one that was passed stays empty.
OptionDialog::OptionDialog(const Json& options, const std::optional<QString>& title, QWidget* parent)
    : QDialog(parent), options_(options), title_(title.value_or(default_title()))
{
    setObjectName(QStringLiteral("optionDialog"));
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    init_ui();
}

QString OptionDialog::default_title()
{
    return tr_text("title");
}

QString OptionDialog::choose_title()
{
    return tr_text("choose");
}

void OptionDialog::init_ui()
{
    setMinimumSize(min_width, min_height);
    setWindowTitle(title_);
    setStyleSheet(QStringLiteral("background: transparent;"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 20);
    layout->setSpacing(10);

    add_dialog_title_bar(this, layout, title_);

    auto* row = new QHBoxLayout();
    row->setSpacing(24);
    row->setAlignment(Qt::AlignCenter);
    // Anything but an array gives an empty row. An element that is not an object still gets a
    // card, with an empty key, caption and picture.
    if (options_.is_array()) {
        for (const Json& option : options_) {
            auto* card = new OptionCard(option, this);
            row->addWidget(card);
            card_widgets_.push_back(card);
        }
    }
    layout->addLayout(row);
}

void OptionDialog::choose(OptionCard* pressed)
{
    // The reset includes the pressed card, so its new style and shrink must come after the loop;
    // the shrink then replaces the return movement just started.
    for (OptionCard* card : card_widgets_) {
        card->reset_card_style();
        card->reset_card_y();
    }
    pressed->setStyleSheet(pressed_style);
    pressed->click_shrink_animation();
    // A second press before the dialog closes replaces the key: with presses at 0 and 80 ms, the
    // first timer closes the dialog at about 120 ms with the second card's key.
    selected_key_ = pressed->key();
    // Bound to the dialog: a picker already gone is not accepted.
    QTimer::singleShot(accept_delay_ms, this, &QDialog::accept);
}

void OptionDialog::paintEvent(QPaintEvent*)
{
    // The window itself is translucent, so this rectangle is the visible card. At 420 by 260 it
    // covers 400 by 240, leaving a clear 10 px margin.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 249, 253));
    painter.drawRoundedRect(QRect(10, 10, width() - 20, height() - 20), 10, 10);
}

std::optional<QString> OptionDialog::show_option(const Json& options, const std::optional<QString>& title,
                                                 QWidget* parent)
{
    OptionDialog dialog(options, title, parent);
    dialog.exec();
    return dialog.selected_key();
}

} // namespace orv
