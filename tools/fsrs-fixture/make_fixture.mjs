// Writes the review histories that Quillbee's scheduler (src/review/fsrs.cc)
// is checked against, with the numbers ts-fsrs gives for each answer.
//
//   cd tools/fsrs-fixture && npm install && npm run fixture
//
// ts-fsrs is set up the way Quillbee schedules:
// - FSRS-6 with its default 21 weights, no fuzz, the case's desired retention;
// - no learning steps (enable_short_term: false, which picks ts-fsrs's
//   long-term scheduler): every answer, the first one too, schedules the word
//   a whole number of days ahead, at least one;
// - days between answers are counted as UTC calendar days, so an answer at
//   23:59 and one at 00:01 are a day apart, and two on one UTC day are 0 days
//   apart: a word asked again the same day (after Again, or reviewed early)
//   goes through the same formulas with no time elapsed, which leaves its
//   stability as it was unless it was forgotten;
// - the next review is due that many days after the answer, to the second.
//
// Output: a header line, then one line per answer, tab-separated: case,
// desired retention, time of the answer (ISO 8601 UTC), grade (1 Again,
// 2 Hard, 3 Good, 4 Easy), then the stability, difficulty and interval in
// days that follow it.
import { createEmptyCard, fsrs, default_w } from "ts-fsrs";

const DAY = 86400 * 1000;

// A small fixed generator, so the fixture is the same on every run.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

// Hand-made histories: [seconds after the start, grade] pairs.
const start = Date.UTC(2026, 0, 1, 8, 0, 0);
const handMade = [
  { name: "first-again", answers: [[0, 1]] },
  { name: "first-hard", answers: [[0, 2]] },
  { name: "first-good", answers: [[0, 3]] },
  { name: "first-easy", answers: [[0, 4]] },
  {
    name: "good-on-time",
    answers: [[0, 3], [3 * 86400, 3], [13 * 86400, 3], [50 * 86400, 3], [200 * 86400, 3]],
  },
  { name: "again-then-same-day", answers: [[0, 1], [600, 1], [1200, 3], [86400, 3]] },
  { name: "lapse-after-long-gap", answers: [[0, 4], [20 * 86400, 3], [400 * 86400, 1], [400 * 86400 + 60, 3]] },
  { name: "early-review", answers: [[0, 3], [3600, 3], [86400, 2], [86400 + 7200, 4]] },
  // 08:00 to 23:59 is the same day; to 00:01 the next day is one day later.
  { name: "utc-midnight", answers: [[0, 3], [16 * 3600 - 60, 3], [16 * 3600 + 60, 3]] },
  { name: "hard-streak", answers: [[0, 2], [86400, 2], [3 * 86400, 2], [7 * 86400, 2], [15 * 86400, 2]] },
  { name: "easy-streak", answers: [[0, 4], [15 * 86400, 4], [80 * 86400, 4], [400 * 86400, 4]] },
  { name: "again-streak", answers: [[0, 1], [86400, 1], [2 * 86400, 1], [3 * 86400, 1], [4 * 86400, 1]] },
  { name: "very-long", answers: [[0, 4], [100 * 86400, 4], [2000 * 86400, 4], [20000 * 86400, 4], [60000 * 86400, 4]] },
];

// Random histories: each answer comes some days after the previous one,
// around when it was due, sometimes the same day.
function randomHistory(index) {
  const next = generator(index + 1);
  const answers = [];
  let at = Math.floor(next() * 86400);
  const count = 2 + Math.floor(next() * 12);
  let interval = 1;
  for (let i = 0; i < count; ++i) {
    const grade = 1 + Math.floor(next() * 4);
    answers.push([at, grade]);
    const roll = next();
    const days = roll < 0.15 ? 0 : Math.max(1, Math.round(interval * (0.3 + 2 * next())));
    at += days * 86400 + Math.floor(next() * 7200) - 3600;
    interval = Math.min(days === 0 ? interval : days * 2, 3000);
  }
  return { name: `random-${index}`, answers };
}

const cases = [];
for (const retention of [0.9, 0.8, 0.97]) {
  for (const history of handMade) cases.push({ ...history, retention });
}
for (let i = 0; i < 60; ++i) {
  const retentions = [0.9, 0.9, 0.85, 0.7, 0.95];
  cases.push({ ...randomHistory(i), retention: retentions[i % retentions.length] });
}

const iso = (ms) => new Date(ms).toISOString().replace(".000Z", "Z");
const lines = ["case\tretention\ttime\tgrade\tstability\tdifficulty\tinterval_days"];
for (const { name, answers, retention } of cases) {
  const scheduler = fsrs({
    w: [...default_w],
    request_retention: retention,
    enable_fuzz: false,
    enable_short_term: false,
    learning_steps: [],
    relearning_steps: [],
  });
  let card = createEmptyCard(new Date(start));
  for (const [offset, grade] of answers) {
    const now = new Date(start + offset * 1000);
    card = scheduler.next(card, now, grade).card;
    const days = Math.round((card.due.getTime() - now.getTime()) / DAY);
    lines.push(
      [name, retention, iso(now.getTime()), grade, card.stability.toFixed(8), card.difficulty.toFixed(8), days].join("\t"),
    );
  }
}
process.stdout.write(lines.join("\n") + "\n");
