// An Office Open XML package (a .xlsx file) read and rewritten part by part
// over libzip. Parts are addressed by their names inside the package
// ("xl/workbook.xml"); relationships are resolved to such names.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace xl::ooxml
{

class Package
{
  public:
    // Opens the package at `path` (to rewrite it when `writable`); nothing when
    // it is not a zip file.
    static std::optional<Package> open(const QString& path, bool writable = false);
    ~Package();
    Package(Package&&) noexcept;
    Package& operator=(Package&&) noexcept;

    QStringList partNames() const;
    // The part's bytes; nothing when the package has no such part.
    std::optional<QByteArray> part(const QString& name) const;
    // Relationship id -> target part name, from the part's ".rels" (internal
    // targets resolved against the part's folder, external ones as written).
    QMap<QString, QString> relationships(const QString& partName) const;
    // Relationship id -> whether its target mode is external.
    QMap<QString, bool> externalRelationships(const QString& partName) const;
    // The sheets in order: name -> part name.
    QList<QPair<QString, QString>> sheets() const;

    // Replaces a part's bytes, packed at once; written by commit(), which fails
    // when a part could not be replaced.
    void replace(const QString& name, const QByteArray& data);
    // Takes a part out of the package (written by commit()); nothing when it has none.
    void remove(const QString& name);
    // Writes the replaced parts into the file (whole or not at all); false on failure.
    bool commit();

  private:
    struct State;
    explicit Package(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

// "xl/worksheets/sheet1.xml" -> "xl/worksheets/_rels/sheet1.xml.rels".
QString relationshipsPartOf(const QString& partName);

// The drawing part of a sheet part (its pictures, shapes and charts), or "".
QString drawingPartOf(const Package& package, const QString& sheetPart);

} // namespace xl::ooxml
