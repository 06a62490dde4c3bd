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
#include <QVBoxLayout>

namespace orv
{

namespace
{

QString tr_text(const char* key)
{
    return Messages::get_text(QStringLiteral("ConfirmDialog"), QString::fromLatin1(key));
}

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
}

void ConfirmDialog::create_ui()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 20);
    layout->setSpacing(10);

    title_label_ = add_dialog_title_bar(this, layout, tr_text("title"));

    auto* content = new QWidget(this);
    auto* content_layout = new QVBoxLayout(content);
    content_layout->setContentsMargins(0, 10, 0, 10);
    content_layout->addWidget(label_);
    layout->addWidget(content);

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

void ConfirmDialog::changeEvent(QEvent* event)
{
    // The one dialog lives across a language change in the first-run wizard.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ConfirmDialog::answer(std::optional<bool> value)
{
    result_ = value;
    accept();
}

std::optional<bool> ConfirmDialog::show_dialog(const QString& text, const QString& title,
                                               const std::optional<QPoint>& position, const QString& type,
                                               bool modal)
{
    // One question at a time: the waiting one keeps its buttons and its answer.
    if (waiting_)
        return std::nullopt;
    result_.reset();
    setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    adjust_size_to_text(text);
    title_label_->setText(title.isEmpty() ? tr_text("title") : title);
    const auto [x, y] = center_on_screen();
    move(position.value_or(QPoint(x, y)));
    if (type == QLatin1String("single")) {
        cancel_button_->hide();
        abort_button_->hide();
    } else if (type == QLatin1String("dual")) {
        cancel_button_->show();
        abort_button_->hide();
    } else if (type == QLatin1String("triple")) {
        cancel_button_->show();
        abort_button_->show();
    }
    confirm_button_->show();

    show();
    fade_in();
    QEventLoop loop;
    connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    waiting_ = true;
    loop.exec();
    waiting_ = false;
    return result_;
}

void ConfirmDialog::adjust_size_to_text(const QString& text)
{
    label_->setText(text);
    const QSize preferred = label_->sizeHint();
    resize(std::max(preferred.width() + 40, min_width), std::max(preferred.height() + 100, min_height));
}

std::pair<int, int> ConfirmDialog::center_on_screen() const
{
    const QScreen* current = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = current->availableGeometry();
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
