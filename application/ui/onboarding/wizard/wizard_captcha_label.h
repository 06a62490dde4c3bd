// A picture label that reports every mouse press, so a captcha can be fetched
// anew by clicking its picture.
#pragma once

#include <QLabel>

namespace orv
{

class WizardCaptchaLabel : public QLabel
{
    Q_OBJECT
  public:
    explicit WizardCaptchaLabel(QWidget* parent = nullptr);

    // Shows bytes as a picture fitted to the label; unreadable bytes leave it white.
    void show_picture(const QByteArray& bytes);

  signals:
    void pressed();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace orv
