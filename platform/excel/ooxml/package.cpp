#include "platform/excel/ooxml/package.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

#include <vector>

namespace xl::ooxml
{

struct Package::State {
    zip_t* archive = nullptr;
    // Buffers handed to libzip live until the archive is closed.
    std::vector<std::unique_ptr<QByteArray>> pending;
    // The replaced parts' bytes: libzip cannot read an entry it has not written yet.
    QMap<QString, const QByteArray*> replaced;
    ~State()
    {
        if (archive)
            zip_discard(archive);
    }
};

namespace
{

QString resolve(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = base.split(QLatin1Char('/'));
    parts.removeLast();
    for (const QString& piece : target.split(QLatin1Char('/'))) {
        if (piece == QLatin1String(".."))
            parts.removeLast();
        else if (piece != QLatin1String("."))
            parts << piece;
    }
    return parts.join(QLatin1Char('/'));
}

} // namespace

QString relationshipsPartOf(const QString& partName)
{
    const int slash = partName.lastIndexOf(QLatin1Char('/'));
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) +
           QStringLiteral(".rels");
}

Package::Package(std::unique_ptr<State> state) : state_(std::move(state)) {}
Package::~Package() = default;
Package::Package(Package&&) noexcept = default;
Package& Package::operator=(Package&&) noexcept = default;

std::optional<Package> Package::open(const QString& path, bool writable)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), writable ? 0 : ZIP_RDONLY, &error);
    if (!archive)
        return std::nullopt;
    auto state = std::make_unique<State>();
    state->archive = archive;
    return Package(std::move(state));
}

QStringList Package::partNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(state_->archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(state_->archive, zip_uint64_t(i), 0))
            names << QString::fromUtf8(name);
    return names;
}

std::optional<QByteArray> Package::part(const QString& name) const
{
    if (const auto it = state_->replaced.constFind(name); it != state_->replaced.constEnd())
        return **it;
    const QByteArray key = name.toUtf8();
    zip_stat_t stat;
    if (zip_stat(state_->archive, key.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        stat.size > (512u << 20))
        return std::nullopt;
    zip_file_t* file = zip_fopen(state_->archive, key.constData(), 0);
    if (!file)
        return std::nullopt;
    QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
    const bool complete = zip_fread(file, data.data(), stat.size) == zip_int64_t(stat.size);
    zip_fclose(file);
    if (!complete)
        return std::nullopt;
    return data;
}

namespace
{

template <typename Visit> void readRelationships(const Package& package, const QString& partName, Visit visit)
{
    const auto rels = package.part(relationshipsPartOf(partName));
    if (!rels)
        return;
    QXmlStreamReader xml(*rels);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Relationship")) {
            const auto a = xml.attributes();
            visit(a.value(QLatin1String("Id")).toString(), a.value(QLatin1String("Target")).toString(),
                  a.value(QLatin1String("TargetMode")) == QLatin1String("External"));
        }
}

} // namespace

QMap<QString, QString> Package::relationships(const QString& partName) const
{
    QMap<QString, QString> map;
    readRelationships(*this, partName, [&](const QString& id, const QString& target, bool external) {
        map.insert(id, external ? target : resolve(partName, target));
    });
    return map;
}

QMap<QString, bool> Package::externalRelationships(const QString& partName) const
{
    QMap<QString, bool> map;
    readRelationships(*this, partName,
                      [&](const QString& id, const QString&, bool external) { map.insert(id, external); });
    return map;
}

QList<QPair<QString, QString>> Package::sheets() const
{
    QList<QPair<QString, QString>> list;
    const auto workbook = part(QStringLiteral("xl/workbook.xml"));
    if (!workbook)
        return list;
    const auto rels = relationships(QStringLiteral("xl/workbook.xml"));
    QXmlStreamReader xml(*workbook);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("sheet")) {
            const auto a = xml.attributes();
            QString id;
            for (const auto& attribute : a)
                if (attribute.name() == QLatin1String("id"))
                    id = attribute.value().toString();
            list.append({a.value(QLatin1String("name")).toString(), rels.value(id)});
        }
    return list;
}

void Package::replace(const QString& name, const QByteArray& data)
{
    state_->pending.push_back(std::make_unique<QByteArray>(data));
    const QByteArray& kept = *state_->pending.back();
    zip_source_t* source = zip_source_buffer(state_->archive, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!source)
        return;
    const QByteArray key = name.toUtf8();
    // A part is removed and added again rather than replaced: libzip keeps a
    // replaced entry's slow default compression whatever is asked.
    const zip_int64_t old = zip_name_locate(state_->archive, key.constData(), 0);
    if (old >= 0)
        zip_delete(state_->archive, zip_uint64_t(old));
    const zip_int64_t index = zip_file_add(state_->archive, key.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return;
    }
    // Rewritten parts are compressed quickly: a large sheet would otherwise
    // cost more to pack than the whole save.
    zip_set_file_compression(state_->archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    state_->replaced.insert(name, &kept);
}

bool Package::commit()
{
    // libzip writes a temporary file beside the package and renames it over.
    if (zip_close(state_->archive) != 0)
        return false;
    state_->archive = nullptr;
    state_->pending.clear();
    return true;
}

} // namespace xl::ooxml
