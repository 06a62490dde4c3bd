// Compression of files for sending to the remote service: a gzip member or an xz
// stream. Failures (a missing or unreadable input, an output that cannot be
// written, the compressor itself) throw std::runtime_error with the reason;
// nothing is logged. Stateless; safe on any thread.
#pragma once

#include <QByteArray>
#include <QString>

namespace orv
{

// The whole file as one gzip member: deflate level 9, no file name, the time of
// compression as modification time. Uploads use compress_file_lzma.
QByteArray compress_file(const QString& input_file_path);

// The whole file as one xz stream (LZMA2 preset 9, CRC64 check): the form of
// every upload, which the service receives as "<name>.lzma".
QByteArray compress_file_lzma(const QString& input_file_path);

// The same xz stream written to output_file, replacing it, while the input is
// read piece by piece. The output appears only once it is complete: when the
// input cannot be opened or anything fails, no output file is created and an
// existing one is left as it was.
void compress_file_lzma(const QString& input_file_path, const QString& output_file);

} // namespace orv
