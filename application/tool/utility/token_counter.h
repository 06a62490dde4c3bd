// Token counting in the cl100k_base encoding, the measure that the token budgets of
// service requests are compared with. The encoding loads from the resources on the
// first count and then serves every later count for the life of the process.
#pragma once

#include "tool/utility/token_encoding.h"

#include <QString>

#include <memory>

namespace orv {

// Where the shipped encoding lives: "tokenizer/cl100k_base.json" in the resources.
QString token_encoding_path();

// The process-wide encoding, loaded on the first call. A failed load throws
// TokenEncodingError and leaves nothing stored, so the next call tries again.
std::shared_ptr<const TokenEncoding> token_encoding();

// Number of tokens of text in cl100k_base, 0 for an empty text. Texts of special
// tokens ("<|endoftext|>", ...) count as the ordinary characters they are made of,
// so text taken from a workbook never makes the count fail. Throws TokenEncodingError
// when the encoding cannot be loaded.
qsizetype get_token_count(const QString& text);

} // namespace orv
