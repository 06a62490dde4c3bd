/*
 * A fixed-size label starts out white, takes over picture bytes handed to it, and turns a mouse
 * press into a signal, so fetching the picture is left to whoever connects to that signal.
 */
#include "ui/onboarding/wizard/wizard_captcha_label.h"

#include <QPixmap>

namespace orv
{

namespace
{
constexpr int WIDTH = 120;
constexpr int HEIGHT = 50;
} // namespace

WizardCaptchaLabel::WizardCaptchaLabel(QWidget* parent) : QLabel(parent)
{
    setFixedSize(WIDTH, HEIGHT);
    setStyleSheet(QStringLiteral("border: 1px solid #ccc; background-color: white;"));
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
    QPixmap blank(WIDTH, HEIGHT);
    blank.fill(Qt::white);
    setPixmap(blank);
}

void WizardCaptchaLabel::show_picture(const QByteArray& bytes)
{
    QPixmap picture;
    if (!picture.loadFromData(bytes)) {
        picture = QPixmap(WIDTH, HEIGHT);
        picture.fill(Qt::white);
    }
    // Proportions are kept: a 240 by 50 picture becomes 120 by 25.
    setPixmap(picture.scaled(WIDTH, HEIGHT, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void WizardCaptchaLabel::mousePressEvent(QMouseEvent*)
{
    emit pressed();
}

} // namespace orv
