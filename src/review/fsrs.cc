// FSRS-6 as ts-fsrs computes it, rounding included, so intervals agree with
// the reference to the day. Replaying a long history runs this for every
// answer, so what all four grades share is computed once.
#include "review/fsrs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr std::array<double, 21> kWeights = {
    0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194, 0.001,  1.8722, 0.1666, 0.796,
    1.4835, 0.0614, 0.2629, 1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
constexpr double kMinStability = 1e-3;
constexpr double kMaxStability = 36500;
constexpr int kMaxIntervalDays = 36500;
constexpr double kDecay = -kWeights[20];

// ts-fsrs rounds most intermediate results to 8 decimals; doing the same keeps
// interval rounding on the same side of .5.
double round8(double value) { return std::floor(value * 1e8 + 0.5) / 1e8; }

double initial_difficulty(Grade grade) {
  return round8(kWeights[4] - std::exp((grade - 1) * kWeights[5]) + 1);
}

// What the formulas take from the weights alone.
struct Constants {
  double factor = round8(std::exp(std::log(0.9) / kDecay) - 1);
  double growth_scale = std::exp(kWeights[8]);
  // Mean reversion pulls towards the difficulty of a first Easy.
  double reversion_target = kWeights[7] * initial_difficulty(kEasy);
};

const Constants& constants() {
  static const Constants values;
  return values;
}

// x to the power y for x > 0: replaying a long history calls this a few times
// an answer, and exp and log together take half the time pow does, well
// within the precision the rounding to 8 decimals keeps.
double power(double x, double y) { return std::exp(y * std::log(x)); }

double retrievability(double elapsed_days, double stability) {
  if (elapsed_days == 0) return 1;
  return round8(power(1 + constants().factor * elapsed_days / stability, kDecay));
}

double next_difficulty(double difficulty, Grade grade) {
  const double delta = -kWeights[6] * (grade - 3);
  // Linear damping: changes shrink as the difficulty nears 10.
  const double damped = difficulty + round8(delta * (10 - difficulty) / 9);
  const double reverted = round8(constants().reversion_target + (1 - kWeights[7]) * damped);
  return std::clamp(reverted, 1.0, 10.0);
}

double forget_stability(double difficulty, double stability, double recall) {
  const double after = kWeights[11] * power(difficulty, -kWeights[12]) *
                       (power(stability + 1, kWeights[13]) - 1) *
                       std::exp((1 - recall) * kWeights[14]);
  const double clamped = round8(std::clamp(after, kMinStability, kMaxStability));
  // Forgetting leaves a word at most as stable as a same-day Again would.
  const double ceiling = round8(stability / std::exp(kWeights[17] * kWeights[18]));
  return std::min(std::max(ceiling, kMinStability), clamped);
}

// FSRS-6's stability after an answer on the day of the previous one: grows
// less the more stable the word is already, and a recall never lowers it.
double short_term_stability(double stability, Grade grade) {
  const double growth =
      power(stability, -kWeights[19]) * std::exp(kWeights[17] * (grade - 3 + kWeights[18]));
  const double kept = grade >= kHard ? std::max(growth, 1.0) : growth;
  return round8(std::clamp(stability * kept, kMinStability, kMaxStability));
}

}  // namespace

Scheduler::Scheduler(double desired_retention)
    : interval_modifier_(
          round8((std::pow(desired_retention, 1 / kDecay) - 1) / constants().factor)) {}

int Scheduler::interval(double stability) const {
  const double ideal = std::floor(stability * interval_modifier_ + 0.5);
  return static_cast<int>(std::clamp(ideal, 1.0, static_cast<double>(kMaxIntervalDays)));
}

Card Scheduler::answer(const Card& card, Grade grade, Seconds now, Day today) const {
  double stability;
  double difficulty;
  int days;
  if (!card.reviewed) {
    stability = std::max(kWeights[grade - 1], 0.1);
    difficulty = std::clamp(initial_difficulty(grade), 1.0, 10.0);
    days = interval(stability);
  } else {
    const Day elapsed = std::max<Day>(0, today - card.last_day);
    difficulty = next_difficulty(card.difficulty, grade);
    if (grade == kAgain) {
      stability = elapsed == 0 ? short_term_stability(card.stability, kAgain)
                               : forget_stability(card.difficulty, card.stability,
                                                  retrievability(elapsed, card.stability));
      days = interval(stability);
    } else {
      // Hard, Good and Easy keep their intervals in order (Hard <= Good <
      // Easy), so the one given depends on the others.
      std::array<double, 5> recalled{};
      if (elapsed == 0) {
        for (int g = kHard; g <= kEasy; ++g) {
          recalled[g] = short_term_stability(card.stability, static_cast<Grade>(g));
        }
      } else {
        const double recall = retrievability(static_cast<double>(elapsed), card.stability);
        const double growth = constants().growth_scale * (11 - card.difficulty) *
                              power(card.stability, -kWeights[9]) *
                              (std::exp((1 - recall) * kWeights[10]) - 1);
        const std::array<double, 5> bonus = {0, 0, kWeights[15], 1, kWeights[16]};
        for (int g = kHard; g <= kEasy; ++g) {
          recalled[g] = round8(
              std::clamp(card.stability * (1 + growth * bonus[g]), kMinStability, kMaxStability));
        }
      }
      std::array<int, 5> ordered{};
      const int good = interval(recalled[kGood]);
      ordered[kHard] = std::min(interval(recalled[kHard]), good);
      ordered[kGood] = std::max(good, ordered[kHard] + 1);
      ordered[kEasy] = std::max(interval(recalled[kEasy]), ordered[kGood] + 1);
      stability = recalled[grade];
      days = ordered[grade];
      // Failed and then recalled today: asked tomorrow, as a word failed and
      // left would be, not on the day a word known at once would.
      if (elapsed == 0 && card.failed_on_last_day) days = 1;
    }
  }

  Card next;
  next.reviewed = true;
  next.stability = stability;
  next.difficulty = difficulty;
  next.last_review = now;
  next.last_day = today;
  next.interval_days = days;
  next.due_day = today + days;
  next.failed_on_last_day =
      grade == kAgain || (card.reviewed && card.failed_on_last_day && today <= card.last_day);
  return next;
}
