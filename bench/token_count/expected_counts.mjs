// Prints the tables of (text, expected count) of tests/config/test_token_counter.cpp: each
// case's name, its text as a C++ literal and the count that the tiktoken package's
// encode_ordinary gives in cl100k_base. Run once when cases change; paste the rows.
// The second table holds texts with unpaired surrogates, as UTF-16 literals.
// Run: node expected_counts.mjs
import { get_encoding } from "tiktoken";

const longChinese =
  "在这个季度中，我们公司的销售额比去年同期增长了百分之十二点五，其中华东地区的增长最为明显" +
  "客户满意度调查结果显示大多数用户对新版本的数据分析功能表示满意并希望增加更多的图表类型";
const cases = [
  ["empty", ""],
  ["english", "Hello world, this is a simple sentence."],
  ["contractions", "I'm sure you're right: they've said he'll go, it's fine, we'd DON'T CAN'T I'LL."],
  ["apostrophe_folds", "'s 'S 'ſ 'ſome 'Sir 'tis 're 'Re 'llama 'd'd' ' '"],
  ["chinese", "今年第一季度的销售数据已经更新，请检查工作表中的公式是否正确。"],
  ["chinese_long_run", longChinese],
  ["japanese", "東京の売上データを分析してください。カタカナとひらがなも含みます。"],
  ["korean", "안녕하세요, 데이터 분석 결과입니다."],
  ["emoji", "Great job 👍🏽🎉 family 👨‍👩‍👧‍👦 flags 🇨🇳🇺🇸 heart ❤️ rocket🚀"],
  ["whitespace_runs", "a  b   c    d\t\te \t f   "],
  ["line_breaks", "first\n\nsecond\r\nthird\n   \n  fourth  \n\n\n"],
  ["trailing_space_before_word", "word   \n   next"],
  ["only_spaces", "      "],
  ["only_newlines", "\n\n\n\r\n"],
  ["unicode_spaces", "a\u00a0b\u3000中文\u2028c\u0085d\u202fe  \u3000 f"],
  ["numbers", "1234567 3.14159 1,000,000 -42 +7 2023-12-31 12:30:45 0.000001"],
  ["number_kinds", "１２３４ ²³ ½ Ⅻ ٣٤٥ ໒໓ 𝟙𝟚𝟛"],
  ["code", "def total(rows):\n    return sum(r['amount'] for r in rows if r)  # sum\n\nint main() {\n\treturn x->y != 0;\n}\n"],
  ["vba", "Sub Report()\r\n    Range(\"A1:D10\").Value = \"销售\"\r\n    MsgBox \"Done!\"\r\nEnd Sub\r\n"],
  ["mixed_scripts", "Excel表格中的数据2023年growth率为12.5%，Ελληνικά русский עברית العربية हिन्दी ไทย"],
  ["spreadsheet_row", "North 2023-01-05 12.5 True None 客户A 1234.56 nan"],
  ["special_token_texts", "<|endoftext|>Hello<|endofprompt|> world <|fim_prefix|><|fim_middle|><|fim_suffix|>"],
  ["endoftext_alone", "<|endoftext|>"],
  ["long_word", "Pneumonoultramicroscopicsilicovolcanoconiosis antidisestablishmentarianism"],
  ["repeated_letter", "a".repeat(61)],
  ["repeated_punctuation", "=".repeat(80) + "\n" + "-*".repeat(30)],
  ["base64_blob", "data:image/png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="],
  ["url_and_email", "See https://example.com/path?q=1&lang=zh_CN#top or mail me@example.org."],
  ["combining_marks", "e\u0301te\u0301 Zalgo: Z\u0351\u036b\u0343a\u0310l\u0352g\u0300o"],
  ["controls_and_nul", "a\u0000b\u0001c\u007f\u009fd"],
  ["unassigned_and_private", "\u0378 \ue000\uf8ff \u{10ffff} \u{e0001}"],
];

const surrogateCases = [
  ["lone_high", "a\ud800z"],
  ["lone_low_then_high", "\udc00\ud800 x"],
  ["pair_then_cut_pair", "x\ud83d\ude00\ud83d"],
  ["lone_before_question_mark", "\ud800?"],
  ["lone_after_question_mark", "?\ud800"],
];

const encoding = get_encoding("cl100k_base");
const literal = (text) => {
  let out = "";
  for (const ch of text) {
    if (ch === "\\" || ch === '"') out += "\\" + ch;
    else if (ch === "\n") out += "\\n";
    else if (ch === "\r") out += "\\r";
    else if (ch === "\t") out += "\\t";
    else if (ch !== " " && /[\p{White_Space}\p{M}\p{Cc}\p{Cf}\p{Co}\p{Cn}]/u.test(ch)) {
      // Invisible, combining or unassigned characters as octal escapes of their UTF-8 bytes.
      for (const byte of Buffer.from(ch)) out += "\\" + byte.toString(8).padStart(3, "0");
    } else out += ch;
  }
  return `"${out}"sv`;
};
for (const [name, text] of cases)
  console.log(`    {"${name}", ${literal(text)}, ${encoding.encode_ordinary(text).length}},`);

// UTF-16 literals: each unpaired surrogate as a hex escape, closing the literal when a
// hex digit follows (it would extend the escape).
const utf16Literal = (text) => {
  let out = 'u"';
  for (let i = 0; i < text.length; ++i) {
    const unit = text.charCodeAt(i);
    const paired =
      (unit >= 0xd800 && unit <= 0xdbff && (text.charCodeAt(i + 1) & 0xfc00) === 0xdc00) ||
      (unit >= 0xdc00 && unit <= 0xdfff && (text.charCodeAt(i - 1) & 0xfc00) === 0xd800);
    if (unit >= 0xd800 && unit <= 0xdfff && !paired) {
      out += `\\x${unit.toString(16).toUpperCase()}`;
      if (/[0-9a-fA-F]/.test(text[i + 1] ?? "")) out += '" u"';
    } else out += text[i];
  }
  return out + '"';
};
console.log();
for (const [name, text] of surrogateCases)
  console.log(`    {"${name}", ${utf16Literal(text)}, ${encoding.encode_ordinary(text).length}},`);
encoding.free();
