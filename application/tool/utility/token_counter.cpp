#include "tool/utility/token_counter.h"

#include "app_config/environment.h"

#include <QByteArray>

#include <mutex>

namespace orv {

namespace {

// The loaded encoding (TokenEncoding); guarded by encoding_mutex. Loading runs outside
// the lock: two first calls at once may both load, and the later store wins.
std::mutex encoding_mutex;
std::shared_ptr<const TokenEncoding> loaded_encoding;

} // namespace

QString token_encoding_path()
{
    return path_join(SYS_RESOURCES_PATH, QStringLiteral("tokenizer/cl100k_base.json"));
}

std::shared_ptr<const TokenEncoding> token_encoding()
{
    {
        const std::lock_guard lock(encoding_mutex);
        if (loaded_encoding)
            return loaded_encoding;
    }
    std::shared_ptr<const TokenEncoding> encoding = TokenEncoding::from_file(token_encoding_path());
    const std::lock_guard lock(encoding_mutex);
    loaded_encoding = encoding;
    return encoding;
}

qsizetype get_token_count(const QString& text)
{
    const std::shared_ptr<const TokenEncoding> encoding = token_encoding();
    const QByteArray utf8 = text.toUtf8();
    return qsizetype(encoding->count_ordinary(std::string_view(utf8.constData(), std::size_t(utf8.size()))));
}

} // namespace orv
