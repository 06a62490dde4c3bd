#include "platform/excel/ooxml/package.h"

#include "platform/excel/ooxml/in_parallel.h"

#include <QFile>
#include <QMap>
#include <QXmlStreamReader>

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <vector>

namespace xl::ooxml
{

struct Package::State {
    zip_t* archive = nullptr;
    bool failed = false; // a part could not be replaced: commit() writes nothing
    // The replaced parts' bytes: libzip cannot read an entry it has not written yet.
    QMap<QString, QByteArray> replaced;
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

QString drawingPartOf(const Package& package, const QString& sheetPart)
{
    for (const QString& target : package.relationships(sheetPart))
        if (target.startsWith(QLatin1String("xl/drawings/drawing")) && target.endsWith(QLatin1String(".xml")))
            return target;
    return {};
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
        return *it;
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

namespace
{

// A part packed ahead of the archive's writing, which copies it as it is.
struct Packed {
    QByteArray data; // a raw deflate stream
    zip_uint64_t size = 0;
    uLong crc = 0;
    zip_uint64_t offset = 0;
    zip_error_t error{};
};

// Packs `data` slice by slice on several threads (each slice compressed on its
// own, all but the last ended on a byte boundary, so that the slices join into
// one stream): a large sheet would otherwise cost more to pack than the whole
// save. Nothing when the compressor fails.
std::optional<Packed> packInSlices(const QByteArray& data)
{
    constexpr qsizetype kSlice = 4 << 20;
    const qsizetype count = std::max<qsizetype>(1, (data.size() + kSlice - 1) / kSlice);
    std::vector<QByteArray> slices(static_cast<std::size_t>(count));
    std::vector<uLong> crcs(static_cast<std::size_t>(count));
    std::atomic<bool> failed{false};
    inParallel(count, [&](qsizetype i) {
        const qsizetype start = i * kSlice;
        const qsizetype length = std::min(kSlice, data.size() - start);
        const auto* in = reinterpret_cast<const Bytef*>(data.constData() + start);
        crcs[std::size_t(i)] = crc32(0, in, uInt(length));
        z_stream stream{};
        if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
            failed = true;
            return;
        }
        QByteArray& out = slices[std::size_t(i)];
        out.resize(qsizetype(deflateBound(&stream, uLong(length))) + 16);
        stream.next_in = const_cast<Bytef*>(in);
        stream.avail_in = uInt(length);
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        const bool last = i == count - 1;
        const int result = deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
        if ((last ? result != Z_STREAM_END : result != Z_OK) || stream.avail_in != 0)
            failed = true;
        out.resize(qsizetype(stream.total_out));
        deflateEnd(&stream);
    });
    if (failed)
        return std::nullopt;
    Packed packed;
    packed.size = zip_uint64_t(data.size());
    qsizetype total = 0;
    for (const auto& slice : slices)
        total += slice.size();
    packed.data.reserve(total);
    for (qsizetype i = 0; i < count; ++i) {
        packed.data += slices[std::size_t(i)];
        packed.crc = crc32_combine(packed.crc, crcs[std::size_t(i)],
                                   z_off_t(std::min(kSlice, data.size() - i * kSlice)));
    }
    zip_error_init(&packed.error);
    return packed;
}

// A libzip source over packed data that states its compression, so that the
// archive copies the bytes without packing them again.
zip_int64_t packedSource(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* packed = static_cast<Packed*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        packed->offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t n = std::min(length, zip_uint64_t(packed->data.size()) - packed->offset);
        std::copy_n(packed->data.constData() + packed->offset, n, static_cast<char*>(data));
        packed->offset += n;
        return zip_int64_t(n);
    }
    case ZIP_SOURCE_CLOSE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = packed->size;
        stat->comp_size = zip_uint64_t(packed->data.size());
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->encryption_method = ZIP_EM_NONE;
        stat->crc = zip_uint32_t(packed->crc);
        stat->mtime = std::time(nullptr);
        stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_ENCRYPTION_METHOD |
                      ZIP_STAT_CRC | ZIP_STAT_MTIME;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&packed->error, data, length);
    case ZIP_SOURCE_FREE:
        zip_error_fini(&packed->error);
        delete packed;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&packed->error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

} // namespace

void Package::replace(const QString& name, const QByteArray& data)
{
    auto packed = packInSlices(data);
    state_->failed = state_->failed || !packed;
    if (!packed)
        return;
    auto* state = new Packed(std::move(*packed));
    zip_source_t* source = zip_source_function(state_->archive, packedSource, state);
    if (!source) {
        delete state;
        state_->failed = true;
        return;
    }
    const QByteArray key = name.toUtf8();
    // A part is removed and added again rather than replaced: libzip keeps a
    // replaced entry's compression whatever is asked.
    const zip_int64_t old = zip_name_locate(state_->archive, key.constData(), 0);
    if (old >= 0)
        zip_delete(state_->archive, zip_uint64_t(old));
    const zip_int64_t index = zip_file_add(state_->archive, key.constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        state_->failed = true;
        return;
    }
    zip_set_file_compression(state_->archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    state_->replaced.insert(name, data);
}

void Package::remove(const QString& name)
{
    state_->replaced.remove(name);
    const zip_int64_t index = zip_name_locate(state_->archive, name.toUtf8().constData(), 0);
    if (index >= 0 && zip_delete(state_->archive, zip_uint64_t(index)) != 0)
        state_->failed = true;
}

bool Package::commit()
{
    // libzip writes a temporary file beside the package and renames it over.
    if (state_->failed || zip_close(state_->archive) != 0)
        return false;
    state_->archive = nullptr;
    return true;
}

} // namespace xl::ooxml
