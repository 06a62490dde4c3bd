#include "controller/service/service_support.h"

#include <QFile>

#include <lzma.h>

#include <mutex>
#include <stdexcept>

namespace orv::llm_ops {

namespace {

Json failure(const char* message, int code, const char* desc, const char* category)
{
    return Json{{"status", "failure"},
                {"message", message},
                {"code", code},
                {"desc", desc},
                {"category", category},
                {"source", std::string(category) + "_service"}};
}

std::mutex stored_mutex;
std::optional<QString> stored_token; // guarded by stored_mutex

} // namespace

Json service_unavailable_failure()
{
    return failure("LLM Service Unaviable", 3001, "Please check service status", "llm");
}

Json server_connect_failure()
{
    return failure("Application Server connection error", 6004, "Please check your network/firewall setting", "sys");
}

QString invalid_token_text()
{
    return QStringLiteral("Invalid API token (code: 1001, category: auth, source: auth_service)");
}

void raise_invalid_token()
{
    throw std::runtime_error(invalid_token_text().toStdString());
}

std::optional<QString> load_stored_token()
{
    std::lock_guard lock(stored_mutex);
    return stored_token;
}

void save_stored_token(const QString& token)
{
    std::lock_guard lock(stored_mutex);
    stored_token = token;
}

QByteArray compress_attachment(const QString& file_path)
{
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("[Errno 2] No such file or directory: '%1'").arg(file_path).toStdString());
    const QByteArray input = file.readAll();
    QByteArray output(qsizetype(lzma_stream_buffer_bound(std::size_t(input.size()))), '\0');
    std::size_t written = 0;
    const lzma_ret ret = lzma_easy_buffer_encode(9, LZMA_CHECK_CRC64, nullptr,
                                                 reinterpret_cast<const uint8_t*>(input.constData()),
                                                 std::size_t(input.size()),
                                                 reinterpret_cast<uint8_t*>(output.data()), &written,
                                                 std::size_t(output.size()));
    if (ret != LZMA_OK)
        throw std::runtime_error("xz compression failed");
    output.truncate(qsizetype(written));
    return output;
}

} // namespace orv::llm_ops
