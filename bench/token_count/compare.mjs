// Counts the tokens of one text file with our program and with the tiktoken package's
// encode_ordinary, in one run, and prints both counts and speeds. Each side counts
// the text three times and keeps its best time; loading the encodings is not timed.
// Run: node compare.mjs <token_count program> <text file>
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { get_encoding } from "tiktoken";

const [program, file] = process.argv.slice(2);
if (!program || !file) {
  console.error("usage: node compare.mjs <token_count program> <text file>");
  process.exit(2);
}
const runs = 3;

const ours = [];
for (let i = 0; i < runs; ++i) {
  const [count, speed] = execFileSync(program, [file], { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] })
    .trim()
    .split("\n");
  ours.push({ count: Number(count), speed: Number(speed) });
}
const oursBest = ours.reduce((a, b) => (b.speed > a.speed ? b : a));

const text = readFileSync(file, "utf8");
const megabytes = Buffer.byteLength(text) / 1e6;
const encoding = get_encoding("cl100k_base");
let reference = { count: 0, speed: 0 };
for (let i = 0; i < runs; ++i) {
  const start = process.hrtime.bigint();
  const count = encoding.encode_ordinary(text).length;
  const seconds = Number(process.hrtime.bigint() - start) / 1e9;
  if (megabytes / seconds > reference.speed) reference = { count, speed: megabytes / seconds };
}
encoding.free();

const same = ours.every((run) => run.count === reference.count);
console.log(`text:      ${file} (${megabytes.toFixed(2)} MB)`);
console.log(`ours:      ${oursBest.count} tokens, ${oursBest.speed.toFixed(2)} MB/s`);
console.log(`tiktoken:  ${reference.count} tokens, ${reference.speed.toFixed(2)} MB/s`);
console.log(`counts ${same ? "equal" : "DIFFER"}; ours is ${(oursBest.speed / reference.speed).toFixed(1)} times as fast`);
process.exit(same ? 0 : 1);
