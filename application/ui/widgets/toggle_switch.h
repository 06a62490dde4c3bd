// ToggleSwitch: a self-painted on/off switch, a pill-shaped track and a round
// knob with a light gradient that slides linearly when the state changes.
// Every state change, from a click or from code, emits toggled().
#pragma once

#include <QColor>
#include <QPropertyAnimation>
#include <QString>
#include <QWidget>

namespace orv
{

class ToggleSwitch : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double circle_position READ get_circle_position WRITE set_circle_position)
  public:
    explicit ToggleSwitch(QWidget* parent = nullptr, int width = 60, int height = 30,
                          const QString& on_color = QStringLiteral("#4cd964"),
                          const QString& off_color = QStringLiteral("#ccc"),
                          const QString& knob_color = QStringLiteral("#ffffff"), int duration = 200);

    void toggle();
    // Changes the state with a slide and emits toggled(); nothing when unchanged.
    void setChecked(bool checked);
    bool isChecked() const { return _checked; }

    double get_circle_position() const { return _circle_position; }
    void set_circle_position(double pos);

    void setColors(const QString& on_color, const QString& off_color, const QString& knob_color);
    void setAnimationDuration(int ms);

    QPropertyAnimation* animation() const { return _anim; }

  signals:
    void toggled(bool checked);

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool _checked = false;
    double _circle_position = 2;
    QColor _on_color;
    QColor _off_color;
    QColor _knob_color;
    int _duration;
    QPropertyAnimation* _anim;
};

} // namespace orv
