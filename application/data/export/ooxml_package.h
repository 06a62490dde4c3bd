// An Office Open XML package held in memory: every part of a template folder,
// the XML parts parsed on first use, relationships and content types kept
// consistent, and the whole package written as one zip in a single save.
#pragma once

#include "data/export/xml_node.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

namespace orv::ooxml
{

namespace rel
{
inline const QString kOfficeDocument =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
inline const QString kImage =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");
inline const QString kHyperlink =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink");
inline const QString kSlide =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/slide");
inline const QString kSlideLayout =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/slideLayout");
} // namespace rel

class Package
{
  public:
    // Reads every file below the folder as a part named by its relative path.
    // Throws std::runtime_error when the folder holds no package.
    static Package fromFolder(const QString& folder);
    // Reads a saved package. Throws std::runtime_error when it is not a zip.
    static Package fromZip(const QString& path);

    bool has(const QString& part) const;
    // The part as parsed XML (parsed once, then edited in place).
    XmlNode* xml(const QString& part);
    void setXml(const QString& part, std::unique_ptr<XmlNode> root, const QString& content_type);
    void setBytes(const QString& part, const QByteArray& bytes);

    // Id of the relationship of `type` from `source` to `target`, reusing an
    // equal one; `target` is relative to the source's folder unless external.
    QString relate(const QString& source, const QString& type, const QString& target, bool external = false);
    // Targets of the source's relationships of that type, by id.
    std::map<QString, QString> relationships(const QString& source, const QString& type);

    // A new media part "<folder>/<stem>N.<ext>" holding the bytes; returns its name.
    QString addMedia(const QString& folder, const QString& stem, const QString& ext, const QByteArray& bytes);
    // The first "<prefix>N<suffix>" not yet in the package, N from 1.
    QString freePartName(const QString& prefix, const QString& suffix) const;

    // Writes the zip, replacing the file only once it is complete. Throws
    // std::runtime_error on failure; an earlier file at `path` stays as it was.
    void save(const QString& path) const;

  private:
    struct Part {
        QByteArray bytes;
        std::unique_ptr<XmlNode> xml;
    };
    // The whole package as zip bytes.
    QByteArray zipped() const;
    static QString relsPathOf(const QString& part);
    XmlNode* contentTypes();
    void ensureDefault(const QString& ext, const QString& content_type);

    std::map<QString, Part> parts_;
};

} // namespace orv::ooxml
