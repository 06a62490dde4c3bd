// OptionToggle: a two-way selector made of two checkable push buttons styled
// as one pill whose selected half is blue. Exactly one half is selected at any
// time; every choice, also of the half already selected, emits option_changed().
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace orv
{

class OptionToggle : public QWidget
{
    Q_OBJECT
  public:
    explicit OptionToggle(const QString& left_text = QStringLiteral("选项1"),
                          const QString& right_text = QStringLiteral("选项2"), int font_size = 16,
                          int height = 36, QWidget* parent = nullptr);

    void set_labels(const QString& left, const QString& right);
    // 0 selects the left option, any other value the right one; emits like a click.
    void set_selected_index(int index);
    int selected_index() const;
    void set_font_size(int font_size);
    void set_height(int height);

    int font_size;
    int btn_height;
    QPushButton* left_btn;
    QPushButton* right_btn;

  signals:
    void option_changed(int index);

  private:
    void _on_left();
    void _on_right();
    void _apply_styles();
    QString _button_style(bool checked, bool left) const;
};

} // namespace orv
