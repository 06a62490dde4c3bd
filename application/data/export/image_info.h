// What a document writer needs to know of picture bytes before placing them:
// their format (file extension), pixel size and the resolution they record.
#pragma once

#include <QByteArray>
#include <QString>

namespace orv
{

struct ImageInfo {
    QString extension; // "png", "jpeg", "gif" or "bmp"
    int width_px = 0;
    int height_px = 0;
    double dpi_x = 72.0; // 72 when the picture records no resolution
    double dpi_y = 72.0;

    double widthInches() const { return width_px / dpi_x; }
    double heightInches() const { return height_px / dpi_y; }
};

// Throws std::runtime_error when the bytes are not a picture of a known kind.
ImageInfo inspectImage(const QByteArray& bytes);

} // namespace orv
