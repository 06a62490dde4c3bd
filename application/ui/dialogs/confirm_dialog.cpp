#include "ui/dialogs/confirm_dialog.h"

#include "data/window_object/messages.h"
#include "ui/dialogs/dialog_title_bar.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace orv
{

namespace
{

QString tr_text(const char* key)
{
    return Messages::get_text(QStringLiteral("ConfirmDialog"), QString::fromLatin1(key));
}

// The part of the available area a message may take before it scrolls.
constexpr int screen_margin = 20;
constexpr int least_message_height = 60;
// A short message wraps at this width at the narrowest, not in a narrow column.
constexpr int message_width = 420;

QString button_style(const char* colours)
{
    return QString::fromLatin1(colours) +
           QStringLiteral("border-radius: 5px; padding: 8px 15px; font-size: 14px; min-width: 60px; }");
}

} // namespace

QPointer<ConfirmDialog> ConfirmDialog::instance_;

ConfirmDialog* ConfirmDialog::instance(const QString& message)
{
    if (!instance_)
        instance_ = new ConfirmDialog(message);
    return instance_;
}

ConfirmDialog::ConfirmDialog(const QString& message) : QDialog(nullptr)
{
    setObjectName(QStringLiteral("confirmDialog"));

    label_ = new QLabel(message, this);
    label_->setObjectName(QStringLiteral("messageLabel"));
    // Messages come from anywhere, service texts included: never rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    label_->setStyleSheet(
        QStringLiteral("color: rgb(51, 51, 51); font-size: 14px; padding: 10px; line-height: 1.5em;"));

    create_ui();
    retranslate();

    setWindowFlags(Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    installEventFilter(this);
    connect(this, &QDialog::finished, this, &ConfirmDialog::on_finished);
}

ConfirmDialog::~ConfirmDialog()
{
    for (Question* question : questions_)
        question->loop->quit();
}

void ConfirmDialog::create_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 20);
    layout->setSpacing(10);
    // The size is fitted to the message and the screen, not to the contents' minimum.
    layout->setSizeConstraint(QLayout::SetNoConstraint);

    title_label_ = add_dialog_title_bar(this, layout, tr_text("title"));

    // A message longer than the screen scrolls inside the dialog.
    content_ = new QWidget(this);
    auto* content_layout = new QVBoxLayout(content_);
    content_layout->setContentsMargins(0, 10, 0, 10);
    scroll_area_ = new QScrollArea(content_);
    scroll_area_->setObjectName(QStringLiteral("messageScroll"));
    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_area_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll_area_->viewport()->setAutoFillBackground(false);
    scroll_area_->setWidget(label_);
    // setWidget fills the message's background; the card shows through instead.
    label_->setAutoFillBackground(false);
    content_layout->addWidget(scroll_area_);
    layout->addWidget(content_);

    auto* buttons = new QWidget(this);
    auto* button_layout = new QHBoxLayout(buttons);
    button_layout->setContentsMargins(0, 10, 0, 0);
    button_layout->addStretch();
    confirm_button_ = new QPushButton(buttons);
    confirm_button_->setObjectName(QStringLiteral("confirmButton"));
    confirm_button_->setStyleSheet(
        button_style("QPushButton { background: rgb(88, 151, 209); color: white; border: none; ") +
        QStringLiteral(" QPushButton:hover { background: rgb(60, 120, 180); }"));
    cancel_button_ = new QPushButton(buttons);
    cancel_button_->setObjectName(QStringLiteral("cancelButton"));
    cancel_button_->setStyleSheet(
        button_style("QPushButton { background: rgb(245, 249, 253); "
                     "color: rgb(60, 120, 180); border: 1px solid rgb(60, 120, 180); ") +
        QStringLiteral(" QPushButton:hover { background: rgb(228, 242, 254); }"));
    abort_button_ = new QPushButton(buttons);
    abort_button_->setObjectName(QStringLiteral("abortButton"));
    abort_button_->setStyleSheet(
        button_style("QPushButton { background: rgb(245, 249, 253); "
                     "color: rgb(180, 60, 60); border: 1px solid rgb(180, 60, 60); ") +
        QStringLiteral(" QPushButton:hover { background: rgb(254, 228, 228); }"));
    abort_button_->hide();
    connect(confirm_button_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(cancel_button_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(abort_button_, &QPushButton::clicked, this, [this] { answer(std::nullopt); });
    button_layout->addWidget(confirm_button_);
    button_layout->addWidget(cancel_button_);
    button_layout->addWidget(abort_button_);
    layout->addWidget(buttons);
}

void ConfirmDialog::retranslate()
{
    setWindowTitle(tr_text("title"));
    confirm_button_->setText(tr_text("Confirm"));
    cancel_button_->setText(tr_text("Cancel"));
    abort_button_->setText(tr_text("Abort"));
}

void ConfirmDialog::show_texts(const Question& question)
{
    retranslate();
    if (!question.texts.confirm.isEmpty())
        confirm_button_->setText(question.texts.confirm);
    if (!question.texts.cancel.isEmpty())
        cancel_button_->setText(question.texts.cancel);
    if (!question.texts.abort.isEmpty())
        abort_button_->setText(question.texts.abort);
    title_label_->setText(question.title.isEmpty() ? tr_text("title") : question.title);
}

void ConfirmDialog::changeEvent(QEvent* event)
{
    // The one dialog lives across a language change in the first-run wizard.
    // A question on screen keeps the answers it names, fitted to their new width.
    if (event->type() == QEvent::LanguageChange) {
        if (isVisible() && !questions_.empty()) {
            const Question& shown = *questions_.front();
            show_texts(shown);
            adjust_size_to_text(shown.text, screen_area(shown.position));
        } else {
            retranslate();
        }
    }
    QDialog::changeEvent(event);
}

void ConfirmDialog::answer(std::optional<bool> value)
{
    result_ = value;
    accept();
}

std::optional<bool> ConfirmDialog::show_dialog(const QString& text, const QString& title,
                                               const std::optional<QPoint>& position, const QString& type,
                                               bool modal, const ConfirmTexts& texts)
{
    // Each call waits for its own answer; a question asked while another is
    // open (from a timer or a signal served by that one's wait) waits its turn.
    QEventLoop loop;
    Question question{text, title, position, type, modal, texts, std::nullopt, &loop};
    questions_.push_back(&question);
    if (questions_.size() == 1)
        present(question);
    loop.exec();
    return question.answer;
}

void ConfirmDialog::present(const Question& question)
{
    result_.reset();
    setWindowModality(question.modal ? Qt::WindowModal : Qt::NonModal);
    // Buttons and their texts first: the fitted size makes room for them.
    if (question.type == QLatin1String("single")) {
        cancel_button_->hide();
        abort_button_->hide();
    } else if (question.type == QLatin1String("dual")) {
        cancel_button_->show();
        abort_button_->hide();
    } else if (question.type == QLatin1String("triple")) {
        cancel_button_->show();
        abort_button_->show();
    }
    confirm_button_->show();
    show_texts(question);

    const QRect area = screen_area(question.position);
    adjust_size_to_text(question.text, area);
    QPoint place = question.position.value_or(QPoint());
    if (!question.position) {
        const auto [x, y] = center_on_screen();
        place = QPoint(x, y);
    }
    // Kept on the screen, also at a given position near its edge.
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
    place.setY(std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - height())));
    move(place);

    show();
    fade_in();
}

void ConfirmDialog::on_finished()
{
    if (questions_.empty())
        return;
    Question* answered = questions_.front();
    questions_.pop_front();
    answered->answer = result_;
    answered->loop->quit();
    // A question's own button texts end with it.
    retranslate();
    // On the next turn: a close in progress hides the dialog after this signal.
    if (!questions_.empty())
        QTimer::singleShot(0, this, [this] {
            if (!questions_.empty() && !isVisible())
                present(*questions_.front());
        });
}

void ConfirmDialog::adjust_size_to_text(const QString& text, const QRect& area)
{
    // The message's style sheet font counts: before the first showing it is not applied yet.
    ensurePolished();
    // The previous message's height is no floor for this one.
    label_->setMinimumHeight(0);
    label_->setText(text);
    scroll_area_->verticalScrollBar()->setValue(0);
    // Buttons shown or hidden while the dialog is hidden leave stale sizes behind.
    QWidget* button_row = confirm_button_->parentWidget();
    button_row->layout()->invalidate();
    button_row->updateGeometry();
    layout()->invalidate();
    QSize preferred = label_->sizeHint();
    const QMargins padding = label_->contentsMargins();
    const int one_line = label_->fontMetrics().horizontalAdvance(text) + padding.left() + padding.right() + 1;
    preferred.setWidth(std::max(preferred.width(), std::min(one_line, message_width)));
    // At most two thirds of the screen's width and its height less a margin:
    // beyond that the message wraps narrower and scrolls. At least as wide as
    // the title bar and the buttons need.
    const int max_width = std::max(min_width, area.width() * 2 / 3);
    const int max_height = std::max(min_height, area.height() - 2 * screen_margin);
    // The buttons at their full width: their style's minimum would cut a long answer short.
    const QMargins margins = layout()->contentsMargins();
    const int buttons_width = button_row->sizeHint().width() + margins.left() + margins.right();
    const int width = std::min(
        std::max({preferred.width() + 40, min_width, layout()->minimumSize().width(), buttons_width}),
        max_width);
    const int fitted_height = label_->heightForWidth(width - 40);
    const int label_height = fitted_height > 0 ? fitted_height : preferred.height();
    const int chrome = chrome_height();
    const int height =
        std::min(std::max({label_height + 100, min_height, label_height + chrome}), max_height);
    scroll_area_->setMinimumHeight(std::min(label_height, std::max(least_message_height, height - chrome)));
    // The scroll area would hold the message at its narrowest form's height,
    // which for a short text is taller than the wrapped text and scrolls.
    label_->setMinimumHeight(label_height);
    resize(width, height);
}

int ConfirmDialog::chrome_height() const
{
    // Everything but the message: margins, spacing, title bar, separator, buttons.
    const auto* box = static_cast<QVBoxLayout*>(layout());
    const QMargins margins = box->contentsMargins();
    int height = margins.top() + margins.bottom() + box->spacing() * (box->count() - 1);
    for (int i = 0; i < box->count(); ++i) {
        const QWidget* widget = box->itemAt(i)->widget();
        if (widget == content_) {
            const QMargins inner = content_->layout()->contentsMargins();
            height += inner.top() + inner.bottom();
        } else {
            height += box->itemAt(i)->sizeHint().height();
        }
    }
    return height;
}

QRect ConfirmDialog::screen_area(const std::optional<QPoint>& position) const
{
    const QScreen* target = position ? QGuiApplication::screenAt(*position) : nullptr;
    if (!target)
        target = screen() ? screen() : QGuiApplication::primaryScreen();
    return target->availableGeometry();
}

std::pair<int, int> ConfirmDialog::center_on_screen() const
{
    const QRect area = screen_area(std::nullopt);
    // Offset by the area's origin so the dialog lands on its own screen.
    return {area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2};
}

void ConfirmDialog::fade_in(int duration)
{
    setWindowOpacity(0.0);
    delete animation_;
    animation_ = new QPropertyAnimation(this, "windowOpacity", this);
    animation_->setDuration(duration);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->start();
}

bool ConfirmDialog::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != this)
        return QDialog::eventFilter(obj, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || mouse->position().y() > 40)
            break;
        dragging_ = true;
        drag_position_ = mouse->globalPosition().toPoint() - frameGeometry().topLeft();
        return true;
    }
    case QEvent::MouseMove:
        if (!dragging_)
            break;
        move(static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - drag_position_);
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        dragging_ = false;
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(obj, event);
}

void ConfirmDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(245, 249, 253));
    const int w = width();
    const int h = height();
    painter.drawRoundedRect(QRect(10, 10, w - 20, h - 20), 10, 10);
    painter.setPen(QPen(QColor(200, 200, 200), 1));
    painter.drawLine(w - 11, 10, w - 11, h - 10);
    painter.drawLine(10, h - 11, w - 10, h - 11);
}

} // namespace orv
