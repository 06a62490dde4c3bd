// The bubble's button bar: which buttons a bubble carries and what they do.
#include "ui/chat/message_widget.h"

#include "app_config/environment.h"
#include "data/window_object/messages.h"
#include "ui/chat/hover_fade_widget.h"
#include "ui/widgets/style_manager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>

namespace orv
{

namespace
{

// Dynamic property that holds a button's message key: add_button stores it and retranslate reads
// it, so the tooltips can be rebuilt without a list of buttons and keys.
const char* const tooltip_key_property = "tooltip_key";

// The name is joined straight onto the picture folder, so it has to begin with a slash.
QIcon pic(const char* name)
{
    return QIcon(SYS_RESOURCES_PIC_PATH + QString::fromLatin1(name));
}

bool same_text(const QString& text, const char* expected)
{
    return text.compare(QString::fromLatin1(expected), Qt::CaseInsensitive) == 0;
}

} // namespace

// Decides by side and sender. A right-aligned bubble gets the user's buttons, a left-aligned one
// only when its sender is "ai" in any letter case. A left-aligned "sys" message gets no bar, so
// button_container_ and the button pointers stay null, which the other methods test for.
void MessageWidget::add_buttons()
{
    const bool answer = same_text(align_, "left") && same_text(sender_, "ai");
    if (!right_aligned_ && !answer)
        return;

    button_container_ = new HoverFadeWidget(this);
    button_container_->setObjectName(QStringLiteral("buttonBar"));
    button_layout = new QHBoxLayout(button_container_);
    button_layout->setSpacing(10);
    button_layout->setContentsMargins(2, bubble_options_.bar_top_margin, 0, 0);
    button_container_->setFixedHeight(bar_height);
    button_container_->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    // Read before the first add_button call, which puts this style on the button it makes. A
    // stylesheet that is not found becomes an empty string.
    mini_button_style =
        StyleManager::get_stylesheet(QStringLiteral("mini_button"), QStringLiteral("MessageWidget"))
            .value_or(QString());

    if (right_aligned_) {
        button_layout->setAlignment(Qt::AlignRight);
        // When the button is left out, bookmarks_button stays null; add_bookmark and
        // mark_bookmark_saved then do nothing.
        if (!is_prd() || bubble_options_.bookmark_in_released_build)
            bookmarks_button = add_button("bookmarkButton", "/bookmark_add.svg", "add_bookmark",
                                          &MessageWidget::add_bookmark);
        copy_button =
            add_button("copyButton", "/copy_content.svg", "copy_content", &MessageWidget::copy_content);
        // No pointer is kept for this button: edit_content goes by right_aligned_ instead, which
        // is true exactly where the button exists.
        add_button("editButton", "/edit_content.svg", "edit_content", &MessageWidget::edit_content);
    } else {
        button_layout->setAlignment(Qt::AlignLeft);
        copy_button =
            add_button("copyButton", "/copy_content.svg", "copy_content", &MessageWidget::copy_content);
        // Like and dislike are made together, so a bubble has both or neither; their slots test
        // one pointer and then use both.
        like_button =
            add_button("likeButton", "/like_content.svg", "like_content", &MessageWidget::like_content, true);
        dislike_button = add_button("dislikeButton", "/dislike_content.svg", "dislike_content",
                                    &MessageWidget::dislike_content, true);
        retry_button =
            add_button("retryButton", "/retry_content.svg", "retry_content", &MessageWidget::retry_content);
    }
}

// Needs button_layout and mini_button_style to be set. The tooltip is not set here, only its key;
// retranslate fills in the text.
QToolButton* MessageWidget::add_button(const char* name, const char* icon, const char* tooltip_key,
                                       void (MessageWidget::*slot)(), bool checkable)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(pic(icon));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(20, 20);
    button->setStyleSheet(mini_button_style);
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty(tooltip_key_property, QString::fromLatin1(tooltip_key));
    connect(button, &QToolButton::clicked, this, slot);
    button->setCheckable(checkable);
    // Adding the button to the layout also moves it from the bubble to button_container_, which is
    // where retranslate searches for it.
    button_layout->addWidget(button);
    return button;
}

void MessageWidget::retranslate()
{
    if (!button_container_)
        return;
    for (auto* button : button_container_->findChildren<QToolButton*>()) {
        const QString key = button->property(tooltip_key_property).toString();
        button->setToolTip(Messages::get_text(QStringLiteral("MessageWidget"), key));
    }
}

void MessageWidget::copy_content()
{
    if (!copy_button)
        return;
    copy_button->setIcon(pic("/check_mark.svg"));
    // The bubble is the timer's context: a bubble removed before it fires is left alone.
    QTimer::singleShot(copy_ack_ms, this, [this] { copy_button->setIcon(pic("/copy_content.svg")); });
    QGuiApplication::clipboard()->setText(plain_text());
}

// Only passes the text on by signal; the message shown in this bubble stays as it is.
void MessageWidget::edit_content()
{
    if (!right_aligned_)
        return;
    emit editRequested(plain_text());
}

// The icon does not change here, because the request may still fail; mark_bookmark_saved changes
// it later. An empty text asks for nothing.
void MessageWidget::add_bookmark()
{
    const QString text = plain_text();
    if (bookmarks_button && !text.isEmpty())
        emit bookmarkRequested(text);
}

void MessageWidget::mark_bookmark_saved()
{
    if (bookmarks_button)
        bookmarks_button->setIcon(pic("/bookmark_added.svg"));
}

// Qt flips a checkable button before it emits clicked, so isChecked() already gives the new state.
// Unchecked means the user took the like back: the icon is reset and no signal goes out.
void MessageWidget::like_content()
{
    if (!like_button)
        return;
    if (!like_button->isChecked()) {
        like_button->setIcon(pic("/like_content.svg"));
        return;
    }
    // The two exclude each other. setChecked does not emit clicked, so the other slot is called by
    // hand: with dislike on, a click on like unchecks dislike, dislike_content sees it unchecked,
    // resets its icon and returns, and only likeClicked is emitted. Unchecking before the call is
    // what keeps the two slots from calling each other without end.
    if (dislike_button->isChecked()) {
        dislike_button->setChecked(false);
        dislike_content();
    }
    like_button->setIcon(pic("/like_content_done.svg"));
    emit likeClicked();
}

void MessageWidget::dislike_content()
{
    if (!dislike_button)
        return;
    if (!dislike_button->isChecked()) {
        dislike_button->setIcon(pic("/dislike_content.svg"));
        return;
    }
    if (like_button->isChecked()) {
        like_button->setChecked(false);
        like_content();
    }
    dislike_button->setIcon(pic("/dislike_content_done.svg"));
    emit dislikeClicked();
}

void MessageWidget::retry_content()
{
    if (!retry_button)
        return;
    emit retryClicked();
}

} // namespace orv
