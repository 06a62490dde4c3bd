/*
 * Builds a fixed-size window of theme cards in the constructor and turns mouse events on its
 * labels into previews and picks. init_ui cuts the theme table into runs of equal category and has
 * create_theme_card make one label per theme. A label carries its theme name, description and
 * picture path as dynamic properties, and the window is its event filter, so eventFilter reads
 * from the label itself what to preview or run. The popup is made at the first successful request
 * and reused.
 */
#include "ui/dialogs/theme_preview_window.h"

#include "data/window_object/messages.h"
#include "ui/dialogs/theme_preview_picture.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <stdexcept>

namespace orv
{

namespace
{

QString tr_text(const char* key)
{
    return Messages::get_text(QStringLiteral("ThemePreviewWindow"), QString::fromUtf8(key));
}

// A theme record's text field; missing or not text reads as none.
std::optional<QString> record_text(const Json& record, const char* name)
{
    if (!record.is_object())
        return std::nullopt;
    const auto field = record.find(name);
    // The type is checked before the read, so a number or null reads as none. An empty string is
    // still a value, so init_ui treats an empty category as different from a missing one.
    if (field == record.end() || !field->is_string())
        return std::nullopt;
    return QString::fromStdString(field->get<std::string>());
}

// Written by create_picture_label and read back by eventFilter; both sides must use the same
// names.
const char* const theme_property = "theme";
const char* const preview_path_property = "previewPath";
const char* const desc_property = "desc";

// Set on the card and applied to everything inside it, so the QWidget border also reaches slots
// and labels unless a more specific rule, such as the one for themePlaceholder, overrides it.
const QString card_style = QStringLiteral(
    "QWidget { background: white; border: 1px solid #ddd; border-radius: 8px; }"
    "QWidget:hover { border: 1px solid #999; background: #f8f8f8; }"
    "QLabel { font-family: \"Microsoft YaHei\", \"Noto Sans CJK SC\", sans-serif; }"
    "QLabel[class=\"desc\"] { font-size: 12px; color: #666; padding: 2px 0px; }"
    "QLabel#themePlaceholder { background: #f4f6f9; color: #7b8794; border: 1px dashed #d5dbe3; "
    "font-size: 12px; }"
    "QLabel#themePlaceholder:hover { background: #eaf1f9; border: 1px dashed #9fb6cf; }");

const QString close_style = QStringLiteral(
    "QPushButton { background: #f5f9fd; color: #3c78b4; border: 1px solid #3c78b4; border-radius: 4px; "
    "font-size: 14px; font-weight: bold; padding: 5px 15px; }"
    "QPushButton:hover { background: #e6f2ff; color: #2466e0; border-color: #2466e0; }"
    "QPushButton:pressed { background: #d0e9ff; color: #2466e0; border-color: #2466e0; }");

} // namespace

// Card sizes come from integer division: at 1200 by 800 a card is (1200 - 60) / 3 = 380 wide and
// (800 - 60 - 45) / 3 = 231 high. They must be set before init_ui runs, which sizes cards and
// pictures from them.
ThemePreviewWindow::ThemePreviewWindow(const QString& action, const Json& themes,
                                       const QString& preview_folder, int window_width, int window_height,
                                       const ThemeGalleryOptions& options)
    : QDialog(nullptr), window_width_(window_width), window_height_(window_height),
      card_width_((window_width - 60) / 3), card_height_((window_height - 60 - 45) / 3), options_(options),
      action_(action), runner_([](const Json&, const Json&) {
          // In force until set_operation_runner replaces it; a call throws instead of silently
          // doing nothing.
          throw std::runtime_error("the gallery was opened without a way to the orchestrator");
      })
{
    setObjectName(QStringLiteral("themePreviewWindow"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    init_ui(themes, preview_folder);
}

ThemePreviewWindow::~ThemePreviewWindow()
{
    // A gallery gone in the middle of a run must not leave the busy cursor behind.
    if (cursor_pushed_)
        QApplication::restoreOverrideCursor();
}

void ThemePreviewWindow::init_ui(const Json& themes, const QString& preview_folder)
{
    setFixedSize(window_width_, window_height_);

    auto* scroll_area = new QScrollArea(this);
    scroll_area->setObjectName(QStringLiteral("themeScroll"));
    scroll_area->setWidgetResizable(true);
    scroll_area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* grid_widget = new QWidget(scroll_area);
    grid_widget->setObjectName(QStringLiteral("themeGrid"));
    auto* grid = new QGridLayout(grid_widget);
    grid->setSpacing(5);
    grid->setContentsMargins(5, 5, 5, 5);
    scroll_area->setWidget(grid_widget);

    // One card per run of equal categories, in table order; a theme without
    // a category joins the card of the theme after it.
    int row = 0;
    int col = 0;
    // Category of the previous theme. None means no theme yet or a theme without a category;
    // either way the next theme joins the open card.
    std::optional<QString> category;
    CardList card_list;
    // The list must not be empty here, because create_theme_card reads its last entry.
    const auto add_card = [&] {
        grid->addWidget(create_theme_card(card_list, preview_folder), row, col);
        card_list.clear();
    };
    if (themes.is_object()) {
        for (const auto& [name, record] : themes.items()) {
            const std::optional<QString> theme_category = record_text(record, "category");
            // With categories A, A, none, B the third theme closes the card of the first two; B
            // then joins the third theme's card, which gets the caption B.
            if (category && category != theme_category) {
                add_card();
                // The position moves on only after a card is placed, so it is the free cell for
                // the next one: the fourth card goes to row 1, column 0.
                if (++col == columns) {
                    col = 0;
                    ++row;
                }
            }
            category = theme_category;
            card_list.emplace_back(QString::fromStdString(name), record);
        }
    }
    // The loop places a card only when the category changes, so the last run is still waiting
    // here. An empty table leaves nothing to place.
    if (!card_list.empty())
        add_card();
    // Cards keep to the top-left when there are few.
    grid->setRowStretch(grid->rowCount(), 1);
    grid->setColumnStretch(columns, 1);

    close_button_ = new QPushButton(this);
    close_button_->setObjectName(QStringLiteral("closeButton"));
    close_button_->setFixedSize(120, 30);
    close_button_->setCursor(Qt::PointingHandCursor);
    close_button_->setStyleSheet(close_style);
    connect(close_button_, &QPushButton::clicked, this, &QWidget::hide);

    auto* button_bar = new QHBoxLayout();
    button_bar->setContentsMargins(0, 5, 0, 5);
    button_bar->addStretch();
    button_bar->addWidget(close_button_);
    button_bar->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The run shrinks the window below what its content asks for.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scroll_area);
    layout->addLayout(button_bar);
    // Writes to close_button_, so it must come after the button is made.
    retranslate();
}

void ThemePreviewWindow::retranslate()
{
    setWindowTitle(tr_text("title"));
    close_button_->setText(tr_text("关闭"));
}

void ThemePreviewWindow::changeEvent(QEvent* event)
{
    // Only the title and the button text are fetched again; captions and tiles show text from the
    // theme records and stay as they are.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// card_list must hold at least one theme: the caption is the category of the last entry, since
// earlier ones may have none. The card starts without a parent and gets one when init_ui adds it
// to the grid.
QWidget* ThemePreviewWindow::create_theme_card(const CardList& card_list, const QString& preview_folder)
{
    auto* card = new QWidget();
    card->setObjectName(QStringLiteral("themeCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setFixedSize(card_width_, card_height_);
    card->setStyleSheet(card_style);
    auto* layout = new QVBoxLayout(card);
    layout->setSpacing(5);
    layout->setContentsMargins(5, 5, 5, 5);
    for (const auto& [name, record] : card_list) {
        if (options_.strips_fill_card)
            layout->addWidget(create_picture_label(card, name, record, preview_folder));
        else
            layout->addWidget(create_picture_slot(card, name, record, preview_folder));
    }
    // Fixed slots from the top, the caption at the foot of the card.
    if (!options_.strips_fill_card)
        layout->addStretch();

    // Outside text (the bundle's category) shows as plain text.
    auto* caption = new QLabel(record_text(card_list.back().second, "category").value_or(QString()), card);
    caption->setObjectName(QStringLiteral("themeCaption"));
    caption->setTextFormat(Qt::PlainText);
    caption->setAlignment(Qt::AlignCenter);
    caption->setProperty("class", QStringLiteral("desc"));
    layout->addWidget(caption);
    return card;
}

QWidget* ThemePreviewWindow::create_picture_slot(QWidget* card, const QString& theme_name, const Json& record,
                                                 const QString& preview_folder)
{
    auto* slot = new QWidget(card);
    slot->setObjectName(QStringLiteral("themeSlot"));
    // At the default window size a slot is 380 - 10 = 370 wide, which leaves room for the card's 5
    // px side margins, and (231 - 40) / 3 = 63 high. create_picture_label asks for a picture of
    // the same box.
    slot->setFixedSize(card_width_ - 10, (card_height_ - 40) / 3);
    QLabel* label = create_picture_label(slot, theme_name, record, preview_folder);
    // Without a layout: the picture at the slot's top-left, a tile over the whole slot.
    label->resize(label->pixmap().isNull() ? slot->size() : label->pixmap().size());
    return slot;
}

QLabel* ThemePreviewWindow::create_picture_label(QWidget* parent, const QString& theme_name,
                                                 const Json& record, const QString& preview_folder)
{
    const QString desc = record_text(record, "desc").value_or(QString());
    const std::optional<QString> path = theme_preview_path(preview_folder, theme_name);
    // A theme without a path gets a null pixmap, so the one check below chooses between picture
    // and tile.
    const QPixmap picture = path ? card_picture(*path, card_width_ - 10, (card_height_ - 40) / 3) : QPixmap();
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setCursor(Qt::PointingHandCursor);
    // The presence of this property makes eventFilter treat the label as a theme; its value is the
    // name passed on by a press.
    label->setProperty(theme_property, theme_name);
    label->setProperty(desc_property, desc);
    if (!picture.isNull()) {
        label->setObjectName(QStringLiteral("themePicture"));
        label->setPixmap(picture);
        // Set for pictures only, so hovering a tile opens no popup.
        label->setProperty(preview_path_property, *path);
    } else {
        // No picture yet (or one that cannot be read): a plain tile naming the
        // theme, still pressable, without a large preview.
        label->setObjectName(QStringLiteral("themePlaceholder"));
        label->setText(desc.isEmpty() ? theme_name : desc);
        label->setToolTip(desc.isEmpty() ? theme_name : desc);
    }
    label->installEventFilter(this);
    return label;
}

bool ThemePreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A property that was never set comes back invalid, which sends objects other than theme
    // labels to the base class.
    const QVariant theme = watched->property(theme_property);
    if (!theme.isValid())
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Enter: {
        const QString path = watched->property(preview_path_property).toString();
        if (!path.isEmpty())
            show_preview(path, watched->property(desc_property).toString());
        break;
    }
    case QEvent::Leave:
        hide_preview();
        break;
    case QEvent::MouseButtonPress:
        // Any mouse button picks the theme.
        on_theme_selected(theme.toString());
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void ThemePreviewWindow::show_preview(const QString& preview_path, const QString& theme_desc)
{
    if (block_preview_)
        return;
    if (!preview_window_) {
        // The popup has no Qt parent: the unique_ptr owns it, and the two labels are its children
        // and are deleted with it.
        preview_window_ = std::make_unique<QWidget>(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
        preview_window_->setObjectName(QStringLiteral("themePreviewPopup"));
        preview_window_->setStyleSheet(
            QStringLiteral("background: white; border: 1px solid #999; border-radius: 5px; padding: 5px;"));
        auto* layout = new QVBoxLayout(preview_window_.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        preview_label_ = new QLabel(preview_window_.get());
        preview_label_->setObjectName(QStringLiteral("previewLabel"));
        preview_label_->setAlignment(Qt::AlignCenter);
        desc_label_ = new QLabel(preview_window_.get());
        desc_label_->setObjectName(QStringLiteral("previewDescLabel"));
        desc_label_->setTextFormat(Qt::PlainText);
        desc_label_->setAlignment(Qt::AlignCenter);
        desc_label_->setStyleSheet(QStringLiteral("font-size: 12px; color: #666;"));
        layout->addWidget(preview_label_);
        layout->addWidget(desc_label_);
    }
    // Read again at each hover: a picture removed or broken since shows nothing.
    const QPixmap picture(preview_path);
    if (picture.isNull())
        return;
    // Fitted into 800 by 600 with its proportions kept; small pictures grow too, so 400 by 200
    // becomes 800 by 400.
    preview_label_->setPixmap(picture.scaled(800, 600, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    desc_label_->setText(theme_desc);
    // The popup may still have the size of the previous picture, so it is fitted to the new
    // content before it is shown.
    preview_window_->adjustSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    preview_window_->move(preview_position(QCursor::pos(), screen ? screen->geometry() : QRect()));
    preview_window_->show();
}

void ThemePreviewWindow::hide_preview()
{
    // Null until a popup has been made. It is only hidden, so the next hover can reuse it.
    if (preview_window_)
        preview_window_->hide();
}

void ThemePreviewWindow::set_params(const Json& params)
{
    params_ = params;
}

void ThemePreviewWindow::closeEvent(QCloseEvent* event)
{
    // Kept for the next opening.
    event->ignore();
    // An ignored close event leaves the window open, so it has to be hidden explicitly.
    hide();
}

} // namespace orv
