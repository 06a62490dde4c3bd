/*
 * Compresses a file to gzip through zlib or to xz through liblzma. The two functions that return
 * bytes hold the whole input and output in memory, while the one that writes a file passes pieces
 * through a single XzEncoder. Each error goes through fail, which throws, so encoders and files
 * are released by their destructors or by a guard.
 */
#include "tool/utility/compression.h"

#include <QFile>
#include <QSaveFile>

#include <lzma.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace orv
{

namespace
{

constexpr qsizetype kChunkSize = 64 * 1024;

[[noreturn]] void fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

QByteArray read_whole_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()));
    QByteArray data = file.readAll();
    // readAll returns whatever it got before an error, so a short result shows up only here.
    if (file.error() != QFileDevice::NoError)
        fail(QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()));
    return data;
}

// One xz encoder, freed however the compression ends.
class XzEncoder final
{
  public:
    XzEncoder()
    {
        // Preset 9 works with a 64 MiB dictionary, so each encoder needs several hundred megabytes
        // of memory.
        if (const lzma_ret ret = lzma_easy_encoder(&stream_, 9, LZMA_CHECK_CRC64); ret != LZMA_OK)
            fail(QStringLiteral("Cannot start the xz compressor (error %1)").arg(int(ret)));
    }
    ~XzEncoder() { lzma_end(&stream_); }
    XzEncoder(const XzEncoder&) = delete;
    XzEncoder& operator=(const XzEncoder&) = delete;

    // Compresses input (finishing the stream when finish is set) and appends the
    // output produced so far to out.
    void feed(const QByteArray& input, bool finish, QByteArray& out)
    {
        // The stream only borrows the input. feed returns after all of it has been consumed, so
        // the caller may then free or reuse the array.
        stream_.next_in = reinterpret_cast<const uint8_t*>(input.constData());
        stream_.avail_in = static_cast<size_t>(input.size());
        const lzma_action action = finish ? LZMA_FINISH : LZMA_RUN;
        uint8_t buffer[kChunkSize];
        for (;;) {
            stream_.next_out = buffer;
            stream_.avail_out = sizeof buffer;
            const lzma_ret ret = lzma_code(&stream_, action);
            // Appended before the result is checked, because the call that ends the stream can
            // also deliver output.
            out.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - stream_.avail_out));
            if (ret == LZMA_STREAM_END)
                return;
            if (ret != LZMA_OK)
                fail(QStringLiteral("xz compression failed (error %1)").arg(int(ret)));
            // Without finish, using up the input is enough; output the encoder still holds back
            // comes with a later call. With finish, only LZMA_STREAM_END ends the loop.
            if (!finish && stream_.avail_in == 0)
                return;
        }
    }

  private:
    lzma_stream stream_ = LZMA_STREAM_INIT;
};

} // namespace

QByteArray compress_file(const QString& input_file_path)
{
    const QByteArray input = read_whole_file(input_file_path);

    z_stream stream{};
    // 15 window bits plus 16 selects the gzip wrapper.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        fail(QStringLiteral("Cannot start the gzip compressor"));
    // Set up only after deflateInit2 succeeded; it frees the zlib state on return and when fail
    // throws.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, deflateEnd);

    // zlib keeps a pointer to this header and reads it during deflate, so it must outlive the loop
    // and be set before the first call.
    gz_header header{};
    header.time = static_cast<uLong>(std::time(nullptr));
    header.os = 255; // operating system: unknown
    if (deflateSetHeader(&stream, &header) != Z_OK)
        fail(QStringLiteral("Cannot start the gzip compressor"));

    QByteArray out;
    const char* next = input.constData();
    qsizetype remaining = input.size();
    unsigned char buffer[kChunkSize];
    int ret = Z_OK;
    while (ret != Z_STREAM_END) {
        // avail_in is 32 bits wide: hand over large inputs in slices.
        const qsizetype slice = std::min<qsizetype>(remaining, UINT_MAX);
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
        stream.avail_in = static_cast<uInt>(slice);
        // Only the slice that takes all the rest finishes the stream. 5 GiB go in as 4294967295
        // bytes without flush, then 1073741825 with Z_FINISH. An empty file finishes at once and
        // still gives a valid gzip member.
        const int flush = slice == remaining ? Z_FINISH : Z_NO_FLUSH;
        do {
            stream.next_out = buffer;
            stream.avail_out = sizeof buffer;
            ret = deflate(&stream, flush);
            // Z_BUF_ERROR is tolerated: it only says that no progress was possible, as when the
            // previous call exactly filled the buffer and nothing was left.
            if (ret == Z_STREAM_ERROR)
                fail(QStringLiteral("gzip compression failed"));
            out.append(reinterpret_cast<const char*>(buffer), qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0 || (flush == Z_FINISH && ret != Z_STREAM_END));
        next += slice;
        remaining -= slice;
    }
    return out;
}

QByteArray compress_file_lzma(const QString& input_file_path)
{
    const QByteArray input = read_whole_file(input_file_path);
    QByteArray out;
    XzEncoder encoder;
    encoder.feed(input, true, out);
    return out;
}

void compress_file_lzma(const QString& input_file_path, const QString& output_file)
{
    QFile input(input_file_path);
    if (!input.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Cannot open %1: %2").arg(input_file_path, input.errorString()));
    // QSaveFile writes to a temporary file and replaces the target on commit; if an exception
    // destroys it first, the temporary file is dropped.
    QSaveFile output(output_file);
    if (!output.open(QIODevice::WriteOnly))
        fail(QStringLiteral("Cannot create %1: %2").arg(output_file, output.errorString()));

    XzEncoder encoder;
    QByteArray compressed;
    for (;;) {
        const QByteArray piece = input.read(kChunkSize);
        // read returns an empty array both on error and at the end, so errors must be ruled out
        // before an empty piece counts as the last.
        if (input.error() != QFileDevice::NoError)
            fail(QStringLiteral("Cannot read %1: %2").arg(input_file_path, input.errorString()));
        const bool last = piece.isEmpty();
        // The last call passes no input and only finishes the stream, which also covers an empty
        // file.
        encoder.feed(piece, last, compressed);
        // The encoder often yields nothing for a piece, as it gathers input first.
        if (!compressed.isEmpty() && output.write(compressed) != compressed.size())
            fail(QStringLiteral("Cannot write %1: %2").arg(output_file, output.errorString()));
        compressed.clear();
        if (last)
            break;
    }
    if (!output.commit())
        fail(QStringLiteral("Cannot write %1: %2").arg(output_file, output.errorString()));
}

} // namespace orv
