/*
 * Builds one chat bubble: avatar, text and buttons in a row, with an optional result table below.
 * The constructor stores its arguments, reads the table and origin settings out of options and
 * then lets initUI create the widgets from those fields, so they have to be set before it runs.
 * make_content turns the message into a document, removes refused links and sends clicks to
 * open_link with the chat window as host. A later language change repeats only retranslate.
 */
#include "ui/chat/message_widget.h"

#include "ui/chat/bubble_host.h"
#include "ui/chat/hover_fade_widget.h"
#include "ui/chat/in_app_links.h"
#include "ui/widgets/pixmap_helpers.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace orv
{

namespace
{

const char* const tooltip_style = "QToolTip { background-color: #FFFFFF; color: #333333; border: 1px solid "
                                  "#d0dce7; border-radius: 4px; padding: 4px 8px; font-size: 12px; }";
const char* const right_content_style =
    "QTextBrowser { background-color: #f5f9fd; border-radius: 10px; padding: 1px; border: 1px solid gray; }";
const char* const left_content_style = "QTextBrowser { background-color: #f3f3f3; border-radius: 10px; "
                                       "padding: 1px; border: 1px solid silver; }";
const char* const document_style = "body, p, div { margin: 2px; padding: 2px; white-space: pre-wrap; }";

// The whole picture inside the avatar square: nothing cut off, corners square.
QPixmap fitted_avatar_pixmap(const QString& path)
{
    const QPixmap picture(path);
    // scaled() on a null pixmap prints a warning, so a picture that failed to load is returned as
    // it is.
    if (picture.isNull())
        return picture;
    return picture.scaled(MessageWidget::avatar_size, MessageWidget::avatar_size, Qt::KeepAspectRatio);
}

// Absent, non-string and non-object input all give an empty string, so callers see one kind of
// nothing.
QString option_text(const Json& options, const char* key)
{
    if (!options.is_object())
        return {};
    const auto found = options.find(key);
    if (found == options.end() || !found->is_string())
        return {};
    return QString::fromStdString(found->get<std::string>());
}

} // namespace

// The text column gets 80 percent of the chat area: a width of 1000 gives content_max_width_ 800
// and a browser 790 wide. program_text_ is true only for the exact origin "program", so a message
// without an origin loses its in-app links.
MessageWidget::MessageWidget(const QString& sender, const QString& message, const QString& align,
                             const QString& avatar_path, QWidget* chat_window, int chat_area_width,
                             int /*chat_area_height*/, const Json& table_data, const Json& options,
                             const BubbleOptions& bubble_options)
    : QWidget(nullptr), sender_(sender), message_(message), align_(align), avatar_path_(avatar_path),
      chat_window_(chat_window), content_max_width_(static_cast<int>(chat_area_width * 0.8)),
      table_data_(table_data), table_type_(option_text(options, "table_type")),
      request_id_(option_text(options, "request_id")), method_(option_text(options, "method")),
      program_text_(option_text(options, "origin") == QLatin1String("program")),
      bubble_options_(bubble_options),
      right_aligned_(align.compare(QStringLiteral("right"), Qt::CaseInsensitive) == 0)
{
    if (table_type_.isEmpty())
        table_type_ = QStringLiteral("table");
    setObjectName(QStringLiteral("messageWidget"));
    initUI();
}

// The user's text is returned as typed; for others the browser's text is taken, which has the
// markup already resolved.
QString MessageWidget::plain_text() const
{
    if (sender_.compare(QStringLiteral("user"), Qt::CaseInsensitive) == 0)
        return message_;
    return content_->toPlainText();
}

void MessageWidget::initUI()
{
    main_layout = new QVBoxLayout(this);
    main_layout->setContentsMargins(2, 2, 2, 2);
    main_layout->setSpacing(2);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::MinimumExpanding);
    setStyleSheet(QString::fromLatin1(tooltip_style));

    horizontal_layout = new QHBoxLayout();
    horizontal_layout->setContentsMargins(0, 0, 0, 0);
    horizontal_layout->setSpacing(2);

    QLabel* avatar = make_avatar();
    // The order of adding decides the side: the avatar goes in before the container on the left
    // and after it on the right.
    if (right_aligned_) {
        horizontal_layout->setAlignment(Qt::AlignRight);
    } else {
        horizontal_layout->setAlignment(Qt::AlignLeft);
        horizontal_layout->addWidget(avatar, 0, Qt::AlignTop);
    }

    auto* container = new QWidget(this);
    container->setObjectName(QStringLiteral("messageContainer"));
    container->setStyleSheet(QStringLiteral("border: none;"));
    auto* container_layout = new QVBoxLayout(container);
    container_layout->setContentsMargins(0, 0, 0, 0);
    container_layout->setSpacing(bubble_options_.column_spacing);

    make_content();
    container_layout->addWidget(content_);
    add_buttons();
    if (button_container_)
        container_layout->addWidget(button_container_);

    horizontal_layout->addWidget(container, 0, Qt::AlignTop);
    if (right_aligned_)
        horizontal_layout->addWidget(avatar, 0, Qt::AlignTop);
    main_layout->addLayout(horizontal_layout);

    // The table joins main_layout, not the bubble's column, so it stands below the avatar row and
    // is not held to the bubble's width.
    if (!table_data_.is_null() && !table_data_.empty()) {
        table_ = table_type_ == QStringLiteral("check_all") ? create_check_all_table() : create_table();
        if (table_)
            main_layout->addWidget(table_);
    }

    // Last, when the widgets exist; changeEvent calls it again after a language change.
    retranslate();
}

QLabel* MessageWidget::make_avatar()
{
    auto* avatar = new QLabel(this);
    avatar->setObjectName(QStringLiteral("avatar"));
    // Without a path the label gets no fixed size or picture but still takes its place in the row.
    if (avatar_path_.isEmpty())
        return avatar;
    avatar->setFixedSize(avatar_size, avatar_size);
    avatar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    avatar->setPixmap(bubble_options_.rounded_avatar
                          ? rounded_avatar_pixmap(avatar_path_, avatar_size, avatar_size, 8)
                          : fitted_avatar_pixmap(avatar_path_));
    avatar->setStyleSheet(QStringLiteral("border: none; padding: 0px; background: transparent;"));
    return avatar;
}

void MessageWidget::make_content()
{
    content_ = new QTextBrowser(this);
    content_->setObjectName(QStringLiteral("content"));
    content_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    content_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    content_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    content_->setStyleSheet(QString::fromLatin1(right_aligned_ ? right_content_style : left_content_style));
    content_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    content_->setFixedWidth(content_max_width_ - 10);
    content_->setContentsMargins(2, 2, 2, 2);
    content_->document()->setDocumentMargin(5);
    // A default style sheet affects only HTML set afterwards, so this must precede setHtml.
    content_->document()->setDefaultStyleSheet(QString::fromLatin1(document_style));

    // The user's words are shown as typed, never as markup. Other messages are
    // HTML; the service's words carry no in-app link, the program's only its
    // own. Who wrote the text decides, not the sender shown: the program also
    // speaks as "ai", and a "sys" note may carry the service's words.
    // Text directly in the body keeps no line breaks: a block around it takes
    // the document's pre-wrap.
    if (sender_.compare(QStringLiteral("user"), Qt::CaseInsensitive) == 0) {
        content_->setHtml(QStringLiteral("<p>") + message_.toHtmlEscaped() + QStringLiteral("</p>"));
    } else {
        content_->setHtml(QStringLiteral("<div>") + message_ + QStringLiteral("</div>"));
        // Runs on the parsed document, so links are found by their character format and not by
        // searching the markup.
        remove_refused_links(content_->document(), program_text_);
    }
    content_->document()->adjustSize();
    // Overrides the width adjustSize chose, so lines wrap at the visible width; with both scroll
    // bars off, wider lines would be cut.
    content_->document()->setTextWidth(content_->viewport()->width());

    // Keeps QTextBrowser from following a link itself and replacing the bubble's content;
    // anchorClicked is still emitted.
    content_->setOpenLinks(false);
    content_->setOpenExternalLinks(false);
    connect(content_, &QTextBrowser::anchorClicked, this, &MessageWidget::on_link_clicked);
}

BubbleHost* MessageWidget::host() const
{
    // A null chat window, or one that does not implement BubbleHost, gives null; open_link then
    // refuses in-app links, while web and file links do not need a host.
    return dynamic_cast<BubbleHost*>(chat_window_.data());
}

void MessageWidget::on_link_clicked(const QUrl& url)
{
    open_link(url, host());
}

void MessageWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace orv
