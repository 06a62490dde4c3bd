// The captcha picture of the account forms: a fixed 120 x 40 label that shows
// the service's captcha picture and fetches a new one when pressed with any
// mouse button. The fetch runs on the thread pool; only the newest answer is
// shown. A fetch that fails shows a short text in place of the picture and the
// form stays usable.
#pragma once

#include <QLabel>

namespace orv
{

class CaptchaLabel : public QLabel
{
    Q_OBJECT

  public:
    explicit CaptchaLabel(QWidget* parent = nullptr);

    // Fetches a new picture; the previous one stays until it arrives.
    void refresh();

  signals:
    // After each fetch this label shows the answer of: whether a picture came.
    void refreshed(bool ok);

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    void show_picture(const QByteArray& bytes);

    int latest_request_ = 0;
};

} // namespace orv
