// The picture of a styled sheet: what the theme gallery shows for a theme.
#include "controller/excel_ops/excel_handler.h"

#include "app_config/environment.h"
#include "app_config/logger.h"
#include "tool/excel_utility/sheet_themes.h"

#include <QDir>
#include <QImage>

namespace orv
{

// Returns the path of the PNG, or an empty string on failure: a step that fails throws, and the
// catch at the end logs it. The theme is applied to the live sheet and is not taken off again
// here.
QString ExcelHandler::save_sheet_as_image(const QString& theme_name, const QString& output_dir)
{
    try {
        const auto styled = beautify_sheet(theme_name);
        if (!styled)
            throw std::runtime_error("the sheet could not be styled");
        const QString& key = styled->second;
        // The key becomes the file name below, so it is tested before a picture is made or a
        // folder created.
        if (!excel_utility::is_file_safe_key(key))
            throw std::runtime_error("the theme key cannot name a file: " + key.toStdString());
        // Rendered straight from the engine: the user's clipboard stays as it was.
        const QImage picture = current_sheet().usedRange().picture();
        if (picture.isNull())
            throw std::runtime_error("the engine gave no picture of the used range");
        // The picture is stretched to exactly 600 by 200 whatever its proportions: a square one of
        // 1200 by 1200 is halved in width but cut to a sixth in height.
        const QImage scaled = picture.scaled(600, 200, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QString folder = output_dir.isEmpty() ? TMP_FOLDER : output_dir;
        if (!QDir().mkpath(folder))
            throw std::runtime_error("cannot create the folder " + folder.toStdString());
        const QString path = QDir(folder).filePath(key + QStringLiteral(".png"));
        if (!scaled.save(path, "PNG"))
            throw std::runtime_error("cannot write " + path.toStdString());
        setupLogger().info(QStringLiteral("已将工作表保存为图片: ") + path);
        return path;
    } catch (const std::exception& e) {
        setupLogger().error(QStringLiteral("保存工作表为图片时出错: ") + QString::fromUtf8(e.what()));
    }
    return {};
}

} // namespace orv
