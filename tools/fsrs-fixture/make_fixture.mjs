// Writes the review histories that Quillbee's scheduler (src/review/fsrs.cc)
// is checked against, with the numbers ts-fsrs gives for each answer.
//
//   cd tools/fsrs-fixture && npm install && npm run fixture
//
// ts-fsrs is set up the way Quillbee schedules:
// - FSRS-6 with its default 21 weights, no fuzz, the case's desired retention;
// - ts-fsrs's short-term scheduler (enable_short_term: true) with no learning
//   or relearning steps: every answer, the first one too, schedules the word
//   a whole number of days ahead, at least one, and an answer on the day of
//   the one before changes stability by FSRS-6's short-term formula;
// - days between answers are the learner's days: local calendar days (in the
//   case's time zone) that start at 04:00, so an answer at 03:59 and one at
//   04:01 are a day apart, and two on one learner's day are 0 days apart (a
//   word asked again the same day, after Again or reviewed early, takes the
//   short-term formula). ts-fsrs counts UTC calendar
//   days, so it is given each answer's local clock moved back 4 hours and read
//   as UTC: its calendar days are then exactly the learner's days;
// - the next review is due on the day that many days later, from its 04:00.
// The intervals written are ts-fsrs's own. Quillbee departs from them in one
// place, which its test applies: a word graded Again and then recalled on the
// same learner's day is due the next day (ts-fsrs may give it more).
//
// Output: a header line, then one line per answer, tab-separated: case, time
// zone, desired retention, time of the answer (ISO 8601 UTC), the learner's
// day it falls on (its local date), grade (1 Again, 2 Hard, 3 Good, 4 Easy),
// then the stability, difficulty and interval in days that follow it.
import { createEmptyCard, fsrs, default_w } from "ts-fsrs";

const HOUR = 3600 * 1000;
const DAY = 24 * HOUR;

// The local wall clock of a moment in a zone, as milliseconds since its
// 1970-01-01 00:00.
function wallClock(ms, zone) {
  const format = new Intl.DateTimeFormat("en-US", {
    timeZone: zone, hourCycle: "h23", year: "numeric", month: "numeric", day: "numeric",
    hour: "numeric", minute: "numeric", second: "numeric",
  });
  const part = Object.fromEntries(format.formatToParts(new Date(ms)).map((p) => [p.type, p.value]));
  return Date.UTC(+part.year, +part.month - 1, +part.day, +part.hour, +part.minute, +part.second);
}

// What ts-fsrs is given for an answer: the local clock 4 hours back, as UTC.
const learnerStamp = (ms, zone) => wallClock(ms, zone) - 4 * HOUR;

// The first moment at or after ms whose local clock shows 04:00.
function nextFourOClock(ms, zone) {
  let at = Math.ceil(ms / 60000) * 60000;
  while (new Date(wallClock(at, zone)).getUTCHours() !== 4) at += 60000;
  return at;
}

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
  { name: "new-again-then-good", answers: [[0, 1], [300, 3], [86400, 3]] },
  { name: "lapse-then-each-grade", answers: [[0, 3], [3 * 86400, 1], [3 * 86400 + 300, 2], [3 * 86400 + 600, 4], [4 * 86400, 3]] },
  { name: "same-day-grades", answers: [[0, 2], [60, 3], [120, 4], [180, 2], [240, 1], [300, 4]] },
  { name: "again-then-same-day", answers: [[0, 1], [600, 1], [1200, 3], [86400, 3]] },
  { name: "lapse-after-long-gap", answers: [[0, 4], [20 * 86400, 3], [400 * 86400, 1], [400 * 86400 + 60, 3]] },
  { name: "early-review", answers: [[0, 3], [3600, 3], [86400, 2], [86400 + 7200, 4]] },
  // Midnight is no boundary: these answers are a day apart only where a
  // local 04:00 lies between them.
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

// Histories around the start of a learner's day: one minute before a local
// 04:00 is the day before, one minute after is the next day; and days that
// daylight saving makes 23 or 25 hours long.
function zoneMade(zone) {
  const four = (nextFourOClock(start, zone) - start) / 1000;
  const spring = (nextFourOClock(Date.UTC(2026, 2, 8, 0, 0, 0), zone) - start) / 1000;
  const autumn = (nextFourOClock(Date.UTC(2026, 10, 1, 0, 0, 0), zone) - start) / 1000;
  return [
    { name: "day-start", answers: [[four - 7200, 3], [four - 60, 3], [four + 60, 3], [four + 86400 - 60, 3], [four + 86400, 2]] },
    { name: "spring-forward", answers: [[spring - 86400 - 60, 3], [spring - 60, 3], [spring + 60, 3], [spring + 3 * 86400 + 60, 4]] },
    { name: "fall-back", answers: [[autumn - 3 * 86400, 3], [autumn - 60, 3], [autumn + 60, 3], [autumn + 86400 - 3600, 1], [autumn + 86400 + 60, 3]] },
  ];
}

const zones = ["Asia/Shanghai", "America/New_York", "UTC"];
const cases = [];
[0.9, 0.8, 0.97].forEach((retention, i) => {
  for (const history of handMade) cases.push({ ...history, retention, zone: zones[i] });
});
for (const zone of ["Asia/Shanghai", "America/New_York", "Europe/London", "Australia/Sydney"]) {
  for (const history of zoneMade(zone)) cases.push({ ...history, retention: 0.9, zone });
}
for (let i = 0; i < 60; ++i) {
  const retentions = [0.9, 0.9, 0.85, 0.7, 0.95];
  const randomZones = ["Asia/Shanghai", "America/New_York", "Europe/Berlin", "UTC", "Pacific/Auckland", "America/Los_Angeles"];
  cases.push({ ...randomHistory(i), retention: retentions[i % retentions.length], zone: randomZones[i % randomZones.length] });
}

const iso = (ms) => new Date(ms).toISOString().replace(".000Z", "Z");
const lines = ["case\tzone\tretention\ttime\tday\tgrade\tstability\tdifficulty\tinterval_days"];
for (const { name, answers, retention, zone } of cases) {
  const scheduler = fsrs({
    w: [...default_w],
    request_retention: retention,
    enable_fuzz: false,
    enable_short_term: true,
    learning_steps: [],
    relearning_steps: [],
  });
  let card = createEmptyCard(new Date(learnerStamp(start, zone)));
  for (const [offset, grade] of answers) {
    const time = start + offset * 1000;
    const now = new Date(learnerStamp(time, zone));
    card = scheduler.next(card, now, grade).card;
    const days = Math.round((card.due.getTime() - now.getTime()) / DAY);
    const day = iso(now.getTime()).slice(0, 10);
    lines.push(
      [name, zone, retention, iso(time), day, grade, card.stability.toFixed(8), card.difficulty.toFixed(8), days].join("\t"),
    );
  }
}
process.stdout.write(lines.join("\n") + "\n");
