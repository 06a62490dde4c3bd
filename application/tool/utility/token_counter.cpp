#include "tool/utility/token_counter.h"

#include "app_config/environment.h"

#include <mutex>
#include <string>

namespace orv {

namespace {

// The loaded encoding (TokenEncoding); guarded by encoding_mutex. Loading runs outside
// the lock: two first calls at once may both load, and the later store wins.
std::mutex encoding_mutex;
std::shared_ptr<const TokenEncoding> loaded_encoding;

// UTF-8 of the text, with U+FFFD for each unpaired surrogate (as text handed to the
// reference tokenizer is encoded; QString::toUtf8 would write "?", which can merge
// with its neighbours into other tokens).
std::string to_utf8(const QString& text)
{
    std::string out(std::size_t(text.size()) * 3, '\0');
    char* o = out.data();
    const char16_t* p = reinterpret_cast<const char16_t*>(text.utf16());
    const char16_t* const end = p + text.size();
    while (p < end) {
        char32_t cp = *p++;
        if (cp < 0x80) {
            *o++ = char(cp);
            continue;
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            if (cp <= 0xDBFF && p < end && *p >= 0xDC00 && *p <= 0xDFFF)
                cp = 0x10000 + ((cp - 0xD800) << 10) + (*p++ - 0xDC00);
            else
                cp = 0xFFFD;
        }
        if (cp < 0x800) {
            *o++ = char(0xC0 | cp >> 6);
        } else if (cp < 0x10000) {
            *o++ = char(0xE0 | cp >> 12);
            *o++ = char(0x80 | (cp >> 6 & 0x3F));
        } else {
            *o++ = char(0xF0 | cp >> 18);
            *o++ = char(0x80 | (cp >> 12 & 0x3F));
            *o++ = char(0x80 | (cp >> 6 & 0x3F));
        }
        *o++ = char(0x80 | (cp & 0x3F));
    }
    out.resize(std::size_t(o - out.data()));
    return out;
}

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
    return qsizetype(encoding->count_ordinary(to_utf8(text)));
}

} // namespace orv
