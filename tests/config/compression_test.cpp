/*
 * Checks gzip and xz compression of files by decoding the results with zlib and liblzma directly
 * and comparing them with the input. Each parameterised test runs on an empty, a short and a large
 * input that the fixture writes to a temporary folder. Header bytes are checked as well, and xz
 * output is compared byte for byte with a reference stream. The failure tests then cover missing
 * files, folders given as files and unwritable targets, and what remains on disk afterwards.
 */
#include "tool/utility/compression.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <lzma.h>
#include <zlib.h>

#include <ctime>
#include <stdexcept>

namespace
{

// Standard decoders, independent of the code under test. Each also checks that
// the data is exactly one stream with nothing after it.
QByteArray gunzip(const QByteArray& data)
{
    // Zeroed fields make zlib use its default allocator, and leave no input set while the header
    // mode is chosen.
    z_stream stream{};
    // 15 is the largest window size, and adding 16 makes zlib accept only the gzip wrapper, so a
    // zlib or raw deflate stream fails.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    unsigned char buffer[16384];
    int ret = Z_OK;
    // All input is supplied at once. A truncated stream leaves the loop with an error code once
    // inflate can make no progress, so it cannot run forever.
    while (ret == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        ret = inflate(&stream, Z_NO_FLUSH);
        // Only the filled part of the buffer is added: its size less the space inflate left over.
        out.append(reinterpret_cast<char*>(buffer), qsizetype(sizeof buffer - stream.avail_out));
    }
    EXPECT_EQ(ret, Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "data after the gzip member";
    inflateEnd(&stream);
    return out;
}

QByteArray unxz(const QByteArray& data)
{
    lzma_stream stream = LZMA_STREAM_INIT;
    // The limit switches off the memory check, and flags of 0 leave out support for concatenated
    // streams, so decoding stops after the first one.
    EXPECT_EQ(lzma_stream_decoder(&stream, UINT64_MAX, 0), LZMA_OK);
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = static_cast<size_t>(data.size());
    QByteArray out;
    uint8_t buffer[16384];
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        // LZMA_FINISH is right from the first call because the whole input is already in place.
        ret = lzma_code(&stream, LZMA_FINISH);
        out.append(reinterpret_cast<char*>(buffer), qsizetype(sizeof buffer - stream.avail_out));
    }
    EXPECT_EQ(ret, LZMA_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "data after the xz stream";
    lzma_end(&stream);
    return out;
}

// The expected stream, built through the explicit filter chain: the .xz container,
// one LZMA2 filter with the options of preset 9 (not extreme), CRC64 check.
QByteArray xz_reference(const QByteArray& data)
{
    lzma_options_lzma options;
    // This liblzma function returns true on failure, hence the check for false.
    EXPECT_FALSE(lzma_lzma_preset(&options, 9));
    // The second entry is the end marker that liblzma needs to know where the filter chain stops.
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA2, &options}, {LZMA_VLI_UNKNOWN, nullptr}};
    lzma_stream stream = LZMA_STREAM_INIT;
    EXPECT_EQ(lzma_stream_encoder(&stream, filters, LZMA_CHECK_CRC64), LZMA_OK);
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = static_cast<size_t>(data.size());
    QByteArray out;
    uint8_t buffer[16384];
    lzma_ret ret = LZMA_OK;
    while (ret == LZMA_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        ret = lzma_code(&stream, LZMA_FINISH);
        out.append(reinterpret_cast<char*>(buffer), qsizetype(sizeof buffer - stream.avail_out));
    }
    EXPECT_EQ(ret, LZMA_STREAM_END);
    lzma_end(&stream);
    return out;
}

// Holds a function rather than the bytes, so the content is made in SetUp when a test runs.
struct Input {
    const char* name;
    QByteArray (*make)();
};

QByteArray empty_input()
{
    return {};
}
// Mixes multi-byte characters with both kinds of line end, which would expose any text-mode
// conversion while reading.
QByteArray text_input()
{
    return QStringLiteral("地区,销售额\nNorth,12.5\r\nSouth,7\n").toUtf8();
}
// Several read pieces long, with long stretches without a line end.
QByteArray mixed_input()
{
    QByteArray data;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator random(42);
    // 300 rounds add 400 random bytes each, 120000 in all besides the text lines. That is well
    // over the 16384-byte buffers of the decoders, so their loops run several times.
    for (int i = 0; i < 300; ++i) {
        data += QByteArray("row ") + QByteArray::number(i) + ",alpha,beta,gamma\n";
        for (int j = 0; j < 400; ++j)
            data += char(random.bounded(256));
    }
    return data;
}

// Writes the parameter's content to a file for each test and keeps a copy in memory for
// comparison. The folder and its files disappear with the fixture.
class Compression : public ::testing::TestWithParam<Input>
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        content_ = GetParam().make();
        input_ = dir_.filePath(QStringLiteral("input data.bin"));
        // The local file object closes at the end of SetUp, which flushes the data before the test
        // compresses the file.
        QFile file(input_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content_), content_.size());
    }

    QTemporaryDir dir_;
    QByteArray content_;
    QString input_;
};

TEST_P(Compression, GzipIsOneLevelNineMemberWithoutName)
{
    // Taken on both sides of the call, because the header stores whole seconds and the clock may
    // tick in between.
    const auto before = static_cast<uint32_t>(std::time(nullptr));
    const QByteArray gz = orv::compress_file(input_);
    const auto after = static_cast<uint32_t>(std::time(nullptr));

    // A gzip member has at least a 10-byte header and an 8-byte trailer. The check also protects
    // the indexing below.
    ASSERT_GE(gz.size(), 18);
    EXPECT_EQ(uint8_t(gz[0]), 0x1f);
    EXPECT_EQ(uint8_t(gz[1]), 0x8b);
    EXPECT_EQ(uint8_t(gz[2]), 8) << "deflate";
    EXPECT_EQ(uint8_t(gz[3]), 0) << "no file name or other optional fields";
    // The time is stored with the lowest byte first. The top byte is widened to unsigned before
    // the shift by 24, which could otherwise reach the sign bit of an int.
    const uint32_t mtime =
        uint8_t(gz[4]) | uint8_t(gz[5]) << 8 | uint8_t(gz[6]) << 16 | uint32_t(uint8_t(gz[7])) << 24;
    EXPECT_GE(mtime, before);
    EXPECT_LE(mtime, after);
    EXPECT_EQ(uint8_t(gz[8]), 2) << "maximum compression";
    EXPECT_EQ(gunzip(gz), content_);
}

TEST_P(Compression, XzInMemoryIsPresetNineWithCrc64)
{
    const QByteArray xz = orv::compress_file_lzma(input_);
    // The literal is split because 7 would otherwise be read as part of the hex escape. The length
    // of 8 is given explicitly since the zero bytes would end the string early.
    EXPECT_TRUE(xz.startsWith(QByteArray("\xFD"
                                         "7zXZ\0\0\x04",
                                         8)))
        << "the xz container, CRC64";
    EXPECT_EQ(unxz(xz), content_);
    // Decoding alone would accept any preset. Equal bytes also pin the compression settings.
    EXPECT_EQ(xz, xz_reference(content_));
}

TEST_P(Compression, XzFileFormWritesTheSameStream)
{
    const QString output = dir_.filePath(QStringLiteral("out.xz"));
    // The target already holds text that is longer than the xz stream of an empty input, so a
    // write that did not truncate would leave bytes behind and fail in unxz.
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("previous content that must be replaced entirely");
    old.close();

    orv::compress_file_lzma(input_, output);

    QFile written(output);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray xz = written.readAll();
    EXPECT_EQ(unxz(xz), content_);
    EXPECT_EQ(xz, xz_reference(content_));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Compression,
                         ::testing::Values(Input{"Empty", empty_input}, Input{"Text", text_input},
                                           Input{"Mixed", mixed_input}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three forms must throw, and the one with a target must not leave even an empty file there.
TEST(CompressionFailure, MissingInputFailsAndCreatesNoOutput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("missing.xlsx"));
    const QString output = dir.filePath(QStringLiteral("out.xz"));

    EXPECT_THROW(orv::compress_file(missing), std::runtime_error);
    EXPECT_THROW(orv::compress_file_lzma(missing), std::runtime_error);
    EXPECT_THROW(orv::compress_file_lzma(missing, output), std::runtime_error);
    EXPECT_FALSE(QFile::exists(output));
}

// The output may be replaced only once the input has proved readable. Both failing calls must
// leave the old content in place.
TEST(CompressionFailure, FailedFileFormLeavesAnExistingOutputAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString output = dir.filePath(QStringLiteral("out.xz"));
    QFile existing(output);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("earlier upload");
    existing.close();

    EXPECT_THROW(orv::compress_file_lzma(dir.filePath(QStringLiteral("missing.xlsx")), output),
                 std::runtime_error);
    // A folder cannot be read as a file.
    EXPECT_THROW(orv::compress_file_lzma(dir.path(), output), std::runtime_error);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("earlier upload"));
    // The folder listing also shows that no temporary or partial file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("out.xz")});
}

TEST(CompressionFailure, UnreadableInputOrUnwritableOutputFails)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("in.txt"));
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("data");
    file.close();

    // The input is fine here, so the failure must come from the target, whose parent folders do
    // not exist and are not created.
    EXPECT_THROW(orv::compress_file_lzma(input, dir.filePath(QStringLiteral("no/such/folder/out.xz"))),
                 std::runtime_error);
    // A folder exists as a path but has no readable content, so a mere existence test would not be
    // enough.
    EXPECT_THROW(orv::compress_file(dir.path()), std::runtime_error);
    EXPECT_THROW(orv::compress_file_lzma(dir.path()), std::runtime_error);
}

} // namespace
