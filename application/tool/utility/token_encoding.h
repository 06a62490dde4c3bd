// The cl100k_base byte-pair encoding, loaded from its published form: a JSON document
// with the split pattern ("pat_str"), the special tokens and the merge table
// ("bpe_ranks": base64 byte sequences numbered from an offset). Read-only once
// loaded, so one instance serves every thread.
#pragma once

#include "tool/utility/bpe_ranks.h"
#include "tool/utility/token_splitter.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace orv {

// The encoding file is missing, unreadable or not the encoding this tokenizer implements.
class TokenEncodingError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class TokenEncoding
{
  public:
    // Throws TokenEncodingError.
    static std::shared_ptr<const TokenEncoding> from_file(const QString& path);

    // Number of tokens of UTF-8 text encoded as ordinary text: the texts of special
    // tokens such as "<|endoftext|>" are plain characters here.
    std::size_t count_ordinary(std::string_view utf8) const;

    explicit TokenEncoding(BpeRanks ranks);

  private:
    struct Scratch;

    std::size_t count_piece(const std::uint8_t* piece, std::size_t size, Scratch& scratch) const;
    std::size_t merge_short(const std::uint8_t* piece, std::size_t size) const;
    std::size_t merge_long(const std::uint8_t* piece, std::size_t size, Scratch& scratch) const;

    BpeRanks ranks_;
    TokenSplitter splitter_;
};

} // namespace orv
