// Small ZIP archives for the updater's tests, made with libzip: plain members,
// folders, symbolic links and members whose stored bytes are damaged.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <string>
#include <vector>

namespace orv::test
{

struct ZipMember {
    enum Kind { Plain, Link, Damaged };
    std::string name; // a trailing "/" makes a folder
    std::string content;
    Kind kind = Plain;
};

inline void write_zip(const QString& path, const std::vector<ZipMember>& members)
{
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(zip, nullptr);
    for (const ZipMember& m : members) {
        if (!m.name.empty() && m.name.back() == '/') {
            zip_dir_add(zip, m.name.c_str(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        zip_source_t* source = zip_source_buffer(zip, m.content.data(), m.content.size(), 0);
        const zip_int64_t index = zip_file_add(zip, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(index, 0) << m.name;
        // Stored, so a damaged member's bytes can be found and changed below.
        zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_STORE, 0);
        if (m.kind == ZipMember::Link)
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    ASSERT_EQ(zip_close(zip), 0);

    for (const ZipMember& m : members) {
        if (m.kind != ZipMember::Damaged)
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        const qsizetype at = bytes.indexOf(QByteArray::fromStdString(m.content));
        ASSERT_GE(at, 0);
        bytes[at] = char(bytes[at] ^ 0x20);
        file.seek(0);
        file.write(bytes);
    }
}

inline QByteArray zip_bytes(const QString& path, const std::vector<ZipMember>& members)
{
    write_zip(path, members);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace orv::test
