// The document types that the file dialogs know: display name, file patterns and
// the Qt file-dialog filter of each. Constant.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace orv
{

class WindowConstants
{
  public:
    WindowConstants() = delete;

    struct FileType {
        QString name;
        QString file_ext;
        QString file_filter;
    };

    // "word", "excel", "ppt", "pdf", in this order.
    static const std::vector<std::pair<QString, FileType>>& FILE_TYPES();

    // The named field ("name", "file_ext" or "file_filter") of the type, or nothing.
    static std::optional<QString> get_file_property(const QString& file_type,
                                                    const QString& property = QStringLiteral("file_filter"));
};

} // namespace orv
