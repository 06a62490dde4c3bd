// Small helpers the wizard's pages share.
#pragma once

#include <QString>

#include <optional>

#include "app_config/config_keys.h"
#include "app_config/json.h"

class QComboBox;
class QLabel;
class QWidget;

namespace orv
{

// The stored text of key, or fallback when it is missing or not a text.
QString config_text(const ConfigKey& key, const QString& fallback = {});
// saveConfig(), a failure logged: the wizard goes on with what memory holds.
void save_configuration();
// One item per entry of a code -> label map, in stored order, the code as item
// data; the item of current (a code) becomes current when there is one.
void fill_languages(QComboBox* combo, const Json& labels, const Json& current);
// Selects the item whose data is code; leaves the selection otherwise.
void select_by_data(QComboBox* combo, const Json& code);

// The text, or null for none (an absent region).
Json json_text(const std::optional<QString>& text);

// The picture side of the register and settings pages: the small picture, the
// greeting label and the localized welcome picture, top to bottom.
QWidget* build_picture_side(QLabel*& greeting, QLabel*& welcome_picture);
// A page split into the picture side and the form side (435 and 365 pixels at first).
QWidget* split_page(QWidget* left, QWidget* right, const QString& name);

} // namespace orv
