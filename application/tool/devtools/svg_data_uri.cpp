/*
 * Embeds a file's bytes in a data URI, without checking that they are SVG.
 */
#include "tool/devtools/svg_data_uri.h"

#include <QFile>

#include <stdexcept>

namespace orv::devtools
{

QString svg_to_base64(const QString& svg_path)
{
    QFile file(svg_path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + svg_path.toStdString() + ": " +
                                 file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    // readAll() reports no failure itself and may return only part of the file, so the error state
    // is checked before encoding.
    if (file.error() != QFileDevice::NoError)
        throw std::runtime_error("cannot read " + svg_path.toStdString() + ": " +
                                 file.errorString().toStdString());
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(bytes.toBase64());
}

} // namespace orv::devtools
