// Writes a deterministic mixed text of the given size in bytes (default 10 MB) for the
// token count benchmark: English prose, Chinese and Japanese prose, program code,
// spreadsheet rows as the row-size estimate joins them, emoji, numbers and runs of
// white space and line breaks (LF and CRLF).
// Run: node make_text.mjs <output file> [size in bytes]
import { writeFileSync } from "node:fs";

const [output, sizeArg] = process.argv.slice(2);
if (!output) {
  console.error("usage: node make_text.mjs <output file> [size in bytes]");
  process.exit(2);
}
const target = Number(sizeArg ?? 10_000_000);

// mulberry32: small, fast and the same on every machine.
let seed = 0x5eed1234;
const random = () => {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
const repeat = (count, make, sep = "") => Array.from({ length: count }, make).join(sep);

const english = (
  "the of and to in is that for it as was with be by on not he this are or his from at which " +
  "but have an they you were her she there been one all we their has would when if so no will " +
  "more can out up about into than them some could time these two may then do first any my now " +
  "such like our over man me even most made after also did many before must through back years " +
  "where much your way well down should because each just those people how too little state good " +
  "very make world still own see men work long get here between both life being under never day " +
  "same another know while last might us great old year off come since against go came right " +
  "used take three revenue quarter sales region customer invoice total average formula workbook " +
  "spreadsheet column row cell chart pivot table filter sort sum percent growth forecast budget " +
  "however nevertheless internationalization responsibilities straightforward"
).split(" ");
const contractions = ["don't", "it's", "we're", "they've", "I'm", "you'll", "he'd", "can't", "WON'T", "She's"];
const chinese = (
  "我们 数据 表格 销售 地区 客户 发票 总计 平均 公式 工作簿 图表 透视表 筛选 排序 求和 百分比 增长 预测 预算 " +
  "今年 第一季度 第二季度 公司 市场 产品 价格 数量 分析 报告 结果 问题 需要 可以 没有 已经 因为 所以 但是 " +
  "如果 这个 那个 一个 什么 时候 自己 现在 知道 进行 发展 经济 社会 国家 人民 工作 学习 生活 技术 系统 " +
  "信息 管理 服务 用户 功能 设置 文件 保存 打开 关闭 修改 删除 添加 计算 统计 显示 检查 错误 成功 失败"
).split(" ");
const chinesePunctuation = ["，", "。", "、", "；", "：", "？", "！", "“", "”", "（", "）"];
const japanese = (
  "私 は データ を 分析 します 売上 の 表 が あります 今日 明日 会社 の 報告書 です ね よろしく " +
  "お願い いたします カタカナ ひらがな 東京 大阪 時間 月曜日 確認 して ください ファイル 保存"
).split(" ");
const emoji = ["😀", "🎉", "👍🏽", "👨‍👩‍👧‍👦", "🇨🇳", "🇺🇸", "❤️", "✅", "📊", "🚀", "🤖", "☕"];
const identifiers = [
  "value", "rowIndex", "col_count", "wsData", "total_sum", "ExcelHandler", "getRange", "i", "j", "result",
  "cell", "sheetName", "ActiveWorkbook", "Worksheets", "lastRow", "buffer", "self", "config", "items",
];

function englishSentence() {
  let words = repeat(between(4, 22), () => (random() < 0.06 ? pick(contractions) : pick(english)), " ");
  if (random() < 0.3) words += ` ${between(1, 99999)}`;
  if (random() < 0.15) words += ` ${between(0, 999)}.${between(0, 99)}%`;
  if (random() < 0.1) words += ` "${pick(english)}"`;
  if (random() < 0.05) words += ` ${pick(emoji)}`;
  return words[0].toUpperCase() + words.slice(1) + pick([".", ".", ".", "?", "!", ";", ","]);
}

function chineseSentence() {
  let text = repeat(between(3, 16), () => {
    const roll = random();
    if (roll < 0.08) return String(between(1, 2025));
    if (roll < 0.12) return ` ${pick(english)} `;
    if (roll < 0.2) return pick(chinesePunctuation);
    return pick(chinese);
  });
  if (random() < 0.05) text += pick(emoji);
  return text + pick(["。", "！", "？", "；"]);
}

function japaneseSentence() {
  return repeat(between(4, 14), () => pick(japanese)) + pick(["。", "、", "！"]);
}

function codeBlock() {
  const lines = [];
  let depth = 0;
  for (let n = between(4, 20); n > 0; --n) {
    const indent = " ".repeat(depth * 4);
    const roll = random();
    if (roll < 0.2) {
      lines.push(`${indent}if (${pick(identifiers)} >= ${between(0, 1000)}) {`);
      ++depth;
    } else if (roll < 0.35 && depth > 0) {
      --depth;
      lines.push(`${" ".repeat(depth * 4)}}`);
    } else if (roll < 0.5) {
      lines.push(`${indent}${pick(identifiers)} = ${pick(identifiers)}.${pick(identifiers)}("${pick(english)}", ${between(0, 99)});`);
    } else if (roll < 0.6) {
      lines.push(`${indent}// ${englishSentence()}`);
    } else if (roll < 0.7) {
      lines.push(`${indent}for (int ${pick(identifiers)} = 0; i < ${between(1, 500)}; ++i) total += data[i] * 0.${between(1, 999)};`);
    } else if (roll < 0.8) {
      lines.push(`${indent}Range("A${between(1, 99)}:D${between(100, 9999)}").Value = "${pick(chinese)}"  ' ${pick(english)}`);
    } else {
      lines.push(`${indent}return ${pick(identifiers)}[${between(0, 9)}] + ${pick(identifiers)};${" ".repeat(between(0, 3))}`);
    }
  }
  while (depth-- > 0) lines.push(`${" ".repeat(depth * 4)}}`);
  return lines.join(random() < 0.2 ? "\r\n" : "\n");
}

function spreadsheetRows() {
  const cell = () => {
    const roll = random();
    if (roll < 0.25) return String(between(0, 99999));
    if (roll < 0.45) return `${between(0, 9999)}.${between(0, 99)}`;
    if (roll < 0.55) return `2023-${String(between(1, 12)).padStart(2, "0")}-${String(between(1, 28)).padStart(2, "0")}`;
    if (roll < 0.62) return pick(["True", "False", "None"]);
    if (roll < 0.8) return pick(english);
    return pick(chinese);
  };
  const width = between(3, 10);
  return repeat(between(3, 30), () => repeat(width, cell, " "), "\n");
}

function whitespaceRun() {
  return pick(["\n\n\n", "   \n", "\t\t", "\r\n\r\n", "    ", "\n \n  \n", " \u3000 ", "\u00a0"]);
}

const kinds = [
  [0.35, () => repeat(between(2, 8), englishSentence, " ")],
  [0.2, () => repeat(between(2, 6), chineseSentence)],
  [0.05, () => repeat(between(1, 4), japaneseSentence)],
  [0.2, codeBlock],
  [0.15, spreadsheetRows],
  [0.05, () => repeat(between(3, 12), () => pick([...emoji, ...contractions, String(between(0, 1e9))]), " ")],
];

const parts = [];
let size = 0;
while (size < target) {
  let roll = random();
  let make = kinds[kinds.length - 1][1];
  for (const [weight, kind] of kinds) {
    if (roll < weight) {
      make = kind;
      break;
    }
    roll -= weight;
  }
  const part = make() + (random() < 0.15 ? whitespaceRun() : "\n\n");
  parts.push(part);
  size += Buffer.byteLength(part);
}
let text = parts.join("");
// Cut to the size at a character boundary.
const bytes = Buffer.from(text);
let end = Math.min(target, bytes.length);
while (end > 0 && (bytes[end] & 0xc0) === 0x80) --end;
writeFileSync(output, bytes.subarray(0, end));
console.log(`${end} bytes written to ${output}`);
