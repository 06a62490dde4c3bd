/*
 * Reads picture bytes and reports their format, pixel size and resolution. inspectImage lets
 * QImageReader name the format and size, then for PNG and JPEG parses the bytes itself for the
 * resolution. The two resolution readers write to the ImageInfo only when they find a value they
 * can use, so its 72 dpi defaults stand otherwise, as they do for GIF and BMP.
 */
#include "data/export/image_info.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <stdexcept>

namespace orv
{

namespace
{

// The quint8 casts keep a byte above 0x7F from being sign-extended where char is signed.
quint32 bigEndian32(const char* p)
{
    return (quint32(quint8(p[0])) << 24) | (quint32(quint8(p[1])) << 16) | (quint32(quint8(p[2])) << 8) |
           quint32(quint8(p[3]));
}

quint16 bigEndian16(const char* p)
{
    return quint16((quint8(p[0]) << 8) | quint8(p[1]));
}

// Resolution from the pHYs chunk of a PNG, when present and in metres.
void readPngResolution(const QByteArray& bytes, ImageInfo& info)
{
    // Chunks start after the 8-byte signature. Each has a 4-byte length, a 4-byte type, the data
    // and a 4-byte checksum, so a chunk at 8 with 13 data bytes is followed by one at 8 + 12 + 13
    // = 33.
    qsizetype pos = 8;
    while (pos + 12 <= bytes.size()) {
        const quint32 length = bigEndian32(bytes.constData() + pos);
        const QByteArray type = bytes.mid(pos + 4, 4);
        if (type == "pHYs" && length >= 9 && pos + 8 + 9 <= bytes.size()) {
            const char* data = bytes.constData() + pos + 8;
            if (data[8] == 1) {
                const double x = bigEndian32(data), y = bigEndian32(data + 4);
                if (x > 0 && y > 0) {
                    // 11811 dots per metre give 299.9994, rounded to 300.
                    info.dpi_x = std::round(x * 0.0254); // dots per metre come rounded
                    info.dpi_y = std::round(y * 0.0254);
                }
            }
            return;
        }
        // pHYs has to come before the pixel data, so the search can end here.
        if (type == "IDAT" || type == "IEND")
            return;
        pos += 12 + qsizetype(length);
    }
}

// Resolution from the JFIF header of a JPEG, when it gives dots per inch or per cm.
void readJpegResolution(const QByteArray& bytes, ImageInfo& info)
{
    if (bytes.size() < 18 || bytes.mid(6, 5) != QByteArray("JFIF\0", 5))
        return;
    const int unit = quint8(bytes[13]);
    const double x = bigEndian16(bytes.constData() + 14), y = bigEndian16(bytes.constData() + 16);
    if (x <= 0 || y <= 0)
        return;
    // Unit 0 states only an aspect ratio, so the defaults stay.
    if (unit == 1) {
        info.dpi_x = x;
        info.dpi_y = y;
    } else if (unit == 2) {
        info.dpi_x = x * 2.54;
        info.dpi_y = y * 2.54;
    }
}

} // namespace

ImageInfo inspectImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format().toLower();
    const QSize size = reader.size();
    ImageInfo info;
    if (format == "png" || format == "gif" || format == "bmp")
        info.extension = QString::fromLatin1(format);
    else if (format == "jpeg" || format == "jpg")
        info.extension = QStringLiteral("jpeg");
    if (info.extension.isEmpty() || !size.isValid() || size.isEmpty())
        throw std::runtime_error("Unrecognised image data: not a PNG, JPEG, GIF or BMP picture");
    info.width_px = size.width();
    info.height_px = size.height();
    if (info.extension == QLatin1String("png"))
        readPngResolution(bytes, info);
    else if (info.extension == QLatin1String("jpeg"))
        readJpegResolution(bytes, info);
    return info;
}

} // namespace orv
