/*
 * Holds a fixed table of document types and answers questions about single fields of it.
 * get_file_property scans the table that FILE_TYPES builds, comparing keys exactly, including
 * case.
 */
#include "data/window_object/window_constants.h"

namespace orv
{

const std::vector<std::pair<QString, WindowConstants::FileType>>& WindowConstants::FILE_TYPES()
{
    // Built once on the first call, then shared; callers get a reference that stays valid for the
    // rest of the run.
    static const std::vector<std::pair<QString, FileType>> types{
        {QStringLiteral("word"), {"Word Document", "*.docx;*.doc", "word(*.docx *.doc)"}},
        {QStringLiteral("excel"), {"Excel Document", "*.xlsx;*.xls", "excel(*.xlsx *.xls)"}},
        {QStringLiteral("ppt"), {"PowerPoint Document", "*.pptx;*.ppt", "ppt(*.pptx *.ppt)"}},
        {QStringLiteral("pdf"), {"PDF Document", "*.pdf", "pdf(*.pdf)"}},
    };
    return types;
}

std::optional<QString> WindowConstants::get_file_property(const QString& file_type, const QString& property)
{
    for (const auto& [key, type] : FILE_TYPES()) {
        if (key != file_type)
            continue;
        if (property == QLatin1String("name"))
            return type.name;
        if (property == QLatin1String("file_ext"))
            return type.file_ext;
        if (property == QLatin1String("file_filter"))
            return type.file_filter;
        // The type was found but the field name is unknown. Keys are unique, so searching further
        // can't help.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace orv
