// Writes random texts that stress the split pattern, one JSON line each with the count
// that the tiktoken package gives: {"text": ..., "count": ...}. token_count_check then
// compares our counts with them. The texts mix the classes the pattern tells apart:
// letters of many scripts, numbers of all kinds, white space of all kinds, line breaks,
// apostrophes and contractions (with "ſ"), special-token texts, emoji sequences and
// random code points of every plane.
// With "all" as the number of texts, writes one text per code point instead, with the
// code point between characters of each class, to check the class of every code point.
// Run: node fuzz.mjs <output file> [number of texts | all] [seed]
import { writeFileSync } from "node:fs";
import { get_encoding } from "tiktoken";

const [output, countArg, seedArg] = process.argv.slice(2);
if (!output) {
  console.error("usage: node fuzz.mjs <output file> [number of texts] [seed]");
  process.exit(2);
}
const total = countArg === "all" ? 0 : Number(countArg ?? 20000);
let seed = Number(seedArg ?? 1);
const random = () => {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const between = (low, high) => low + Math.floor(random() * (high - low + 1));

const fragments = [
  "a", "Z", "hello", " world", "The", "ab", "aaaa", "'", "'s", "'S", "'t", "'re", "'VE", "'m", "'ll", "'LL", "'d",
  "'ſ", "ſ", "K", "0", "7", "123", "4567", "3.14", "1,000", "１２３", "²", "½", "Ⅻ", "٣", "೬",
  " ", "  ", "   ", "\t", "\n", "\r", "\r\n", "\n\n", " \n", "\u000b", "\u000c", "\u0085", "\u00a0", "\u1680",
  "\u2000", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000", "\u200b", "\ufeff",
  "!", "?", ".", ",", "...", "--", "==", "+=", "->", "(", ")", "{", "}", "[", "]", "\"", "`", "#", "$", "%", "&",
  "*", "/", "\\", "<", ">", "@", "^", "_", "|", "~", "，", "。", "「", "」", "・", "…", "—", "€", "£",
  "中文", "数据表格", "分析", "日本語", "ひらがな", "カタカナ", "한국어", "Ελληνικά", "русский", "עברית", "العربية",
  "हिन्दी", "ไทย", "Ærø", "straße", "İstanbul", "ǅ", "ʰ", "ˈ", "\u0301", "e\u0301", "\u0903",
  "😀", "👍🏽", "👨‍👩‍👧‍👦", "🇨🇳", "❤️", "\u200d", "🏳️‍🌈", "𝔘𝔫𝔦", "𝟙𝟚", "🄰",
  "<|endoftext|>", "<|fim_prefix|>", "<|fim_middle|>", "<|fim_suffix|>", "<|endofprompt|>", "<|", "|>",
  "\u0000", "\u0001", "\u007f", "\u0080", "\u009f",
];

function randomCodePoint() {
  const planes = [0x0, 0x0, 0x0, 0x1, 0x1, 0x2, 0x3, 0xe, 0x10];
  for (;;) {
    const cp = pick(planes) * 0x10000 + between(0, 0xffff);
    if (cp < 0xd800 || cp > 0xdfff) return String.fromCodePoint(cp);
  }
}

function randomText() {
  const length = random() < 0.9 ? between(1, 12) : between(12, 120);
  let text = "";
  for (let i = 0; i < length; ++i) {
    const roll = random();
    if (roll < 0.08) text += randomCodePoint();
    else if (roll < 0.1) text += pick(fragments).repeat(between(2, 40));
    else text += pick(fragments);
  }
  return text;
}

function* texts() {
  if (countArg !== "all") {
    for (let i = 0; i < total; ++i) yield randomText();
    return;
  }
  for (let cp = 0; cp <= 0x10ffff; ++cp) {
    if (cp >= 0xd800 && cp <= 0xdfff) continue;
    const c = String.fromCodePoint(cp);
    yield `a${c}b ${c}${c}1${c}!${c}\n${c} ${c}'s${c}${c}  ${c}\t${c}123 ${c}123`;
  }
}

const encoding = get_encoding("cl100k_base");
const lines = [];
for (const text of texts()) lines.push(JSON.stringify({ text, count: encoding.encode_ordinary(text).length }));
encoding.free();
writeFileSync(output, lines.join("\n") + "\n");
console.log(`${lines.length} texts written to ${output}`);
