/*
 * Pairs two checkable buttons in a gapless row and keeps their checked flags opposite, so those
 * flags are the only record of the selection. Clicks and set_selected_index() both end in
 * _on_left() or _on_right(), which set the two flags, rebuild the style sheets and then emit
 * option_changed(). Since the look comes from style sheets made out of the flags and font_size,
 * _apply_styles() has to run after either of them changes.
 */
#include "ui/widgets/option_toggle.h"

#include <QHBoxLayout>

namespace orv
{

OptionToggle::OptionToggle(const QString& left_text, const QString& right_text, int font_size, int height,
                           QWidget* parent)
    : QWidget(parent), font_size(font_size), btn_height(height)
{
    // Both buttons start without a parent; adding them to this widget's layout below hands their
    // ownership to this widget.
    left_btn = new QPushButton(left_text);
    right_btn = new QPushButton(right_text);
    left_btn->setObjectName(QStringLiteral("optionToggleLeft"));
    right_btn->setObjectName(QStringLiteral("optionToggleRight"));
    for (QPushButton* button : {left_btn, right_btn}) {
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(btn_height);
    }

    // Set directly and not through _on_left(), so construction emits nothing. It must come before
    // _apply_styles(), which reads the checked flags.
    left_btn->setChecked(true);
    _apply_styles();

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(left_btn);
    layout->addWidget(right_btn);

    // No button group: a click first flips the clicked button itself, then the
    // handler sets both states, so the selected half stays selected.
    connect(left_btn, &QPushButton::clicked, this, &OptionToggle::_on_left);
    connect(right_btn, &QPushButton::clicked, this, &OptionToggle::_on_right);
}

void OptionToggle::set_labels(const QString& left, const QString& right)
{
    left_btn->setText(left);
    right_btn->setText(right);
}

void OptionToggle::set_selected_index(int index)
{
    if (index == 0)
        _on_left();
    else
        _on_right();
}

int OptionToggle::selected_index() const
{
    return left_btn->isChecked() ? 0 : 1;
}

void OptionToggle::set_font_size(int size)
{
    // The size takes effect only through the style sheet text, hence the rebuild.
    font_size = size;
    _apply_styles();
}

void OptionToggle::set_height(int height)
{
    btn_height = height;
    left_btn->setMinimumHeight(height);
    right_btn->setMinimumHeight(height);
    _apply_styles();
}

void OptionToggle::_on_left()
{
    // setChecked() does not emit clicked(), so setting the flags here cannot call the handlers
    // again. The signal goes last, so a listener that calls selected_index() already gets the new
    // value.
    left_btn->setChecked(true);
    right_btn->setChecked(false);
    _apply_styles();
    emit option_changed(0);
}

void OptionToggle::_on_right()
{
    left_btn->setChecked(false);
    right_btn->setChecked(true);
    _apply_styles();
    emit option_changed(1);
}

void OptionToggle::_apply_styles()
{
    left_btn->setStyleSheet(_button_style(left_btn->isChecked(), true));
    right_btn->setStyleSheet(_button_style(right_btn->isChecked(), false));
}

QString OptionToggle::_button_style(bool checked, bool left) const
{
    const QString outer = QStringLiteral("8px");
    const QString inner = QStringLiteral("0");
    // Order matters, because a later declaration overrides an earlier one: the full border comes
    // before the side that drops it, and the zero radius before the single corners. For the left
    // half this gives no right border, 8px on the left corners and 0 on the right ones, so the
    // halves meet in a single line, the right half dropping its left border too.
    const QList<std::pair<QString, QString>> declarations = {
        {QStringLiteral("background-color"), checked ? QStringLiteral("#0078D4") : QStringLiteral("#e0e0e0")},
        {QStringLiteral("color"), checked ? QStringLiteral("#ffffff") : QStringLiteral("#333333")},
        {QStringLiteral("border"), QStringLiteral("1px solid #0078D4")},
        {QStringLiteral("padding"), QStringLiteral("2px 2px")},
        {QStringLiteral("font-size"), QString::number(font_size) + QStringLiteral("px")},
        {QStringLiteral("border-radius"), QStringLiteral("0")},
        {left ? QStringLiteral("border-right") : QStringLiteral("border-left"), QStringLiteral("none")},
        {QStringLiteral("border-top-left-radius"), left ? outer : inner},
        {QStringLiteral("border-bottom-left-radius"), left ? outer : inner},
        {QStringLiteral("border-top-right-radius"), left ? inner : outer},
        {QStringLiteral("border-bottom-right-radius"), left ? inner : outer},
    };
    QString style = QStringLiteral("\n            QPushButton {\n");
    for (const auto& [property, value] : declarations)
        style += QStringLiteral("                %1: %2;\n").arg(property, value);
    style += QStringLiteral("            }\n        ");
    return style;
}

} // namespace orv
