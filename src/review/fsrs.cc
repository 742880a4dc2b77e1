// FSRS-6 as ts-fsrs computes it, rounding included, so intervals agree with
// the reference to the day.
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

// ts-fsrs rounds most intermediate results to 8 decimals; doing the same keeps
// interval rounding on the same side of .5.
double round8(double value) { return std::floor(value * 1e8 + 0.5) / 1e8; }

double decay() { return -kWeights[20]; }
double factor() { return round8(std::exp(std::log(0.9) / decay()) - 1); }

double retrievability(double elapsed_days, double stability) {
  return round8(std::pow(1 + factor() * elapsed_days / stability, decay()));
}

double initial_stability(Grade grade) { return std::max(kWeights[grade - 1], 0.1); }

double initial_difficulty(Grade grade) {
  return round8(kWeights[4] - std::exp((grade - 1) * kWeights[5]) + 1);
}

double next_difficulty(double difficulty, Grade grade) {
  const double delta = -kWeights[6] * (grade - 3);
  // Linear damping: changes shrink as the difficulty nears 10.
  const double damped = difficulty + round8(delta * (10 - difficulty) / 9);
  // Mean reversion towards the difficulty of a first Easy.
  const double reverted =
      round8(kWeights[7] * initial_difficulty(kEasy) + (1 - kWeights[7]) * damped);
  return std::clamp(reverted, 1.0, 10.0);
}

double recall_stability(double difficulty, double stability, double recall, Grade grade) {
  const double hard_penalty = grade == kHard ? kWeights[15] : 1;
  const double easy_bonus = grade == kEasy ? kWeights[16] : 1;
  const double growth = std::exp(kWeights[8]) * (11 - difficulty) *
                        std::pow(stability, -kWeights[9]) *
                        (std::exp((1 - recall) * kWeights[10]) - 1) * hard_penalty * easy_bonus;
  return round8(std::clamp(stability * (1 + growth), kMinStability, kMaxStability));
}

double forget_stability(double difficulty, double stability, double recall) {
  const double after = kWeights[11] * std::pow(difficulty, -kWeights[12]) *
                       (std::pow(stability + 1, kWeights[13]) - 1) *
                       std::exp((1 - recall) * kWeights[14]);
  const double clamped = round8(std::clamp(after, kMinStability, kMaxStability));
  // Forgetting never leaves a word more stable than it was.
  return std::clamp(round8(stability), kMinStability, clamped);
}

struct Memory {
  double stability;
  double difficulty;
};

Memory next_memory(const Card& card, double recall, Grade grade) {
  if (!card.reviewed) {
    return {initial_stability(grade), std::clamp(initial_difficulty(grade), 1.0, 10.0)};
  }
  const double stability = grade == kAgain
                               ? forget_stability(card.difficulty, card.stability, recall)
                               : recall_stability(card.difficulty, card.stability, recall, grade);
  return {stability, next_difficulty(card.difficulty, grade)};
}

}  // namespace

Scheduler::Scheduler(double desired_retention)
    : interval_modifier_(round8((std::pow(desired_retention, 1 / decay()) - 1) / factor())) {}

Card Scheduler::answer(const Card& card, Grade grade, Seconds now) const {
  const Seconds days_between =
      (start_of_utc_day(now) - start_of_utc_day(card.last_review)) / kDaySeconds;
  const double elapsed_days = static_cast<double>(std::max<Seconds>(0, days_between));
  const double recall = card.reviewed ? retrievability(elapsed_days, card.stability) : 1;

  // The four possible answers' intervals are kept in order (Again <= Hard <
  // Good < Easy), so the one given depends on all four.
  std::array<Memory, 5> memory{};
  std::array<int, 5> days{};
  for (int g = kAgain; g <= kEasy; ++g) {
    memory[g] = next_memory(card, recall, static_cast<Grade>(g));
    const double ideal = std::floor(memory[g].stability * interval_modifier_ + 0.5);
    days[g] = static_cast<int>(std::clamp(ideal, 1.0, static_cast<double>(kMaxIntervalDays)));
  }
  days[kAgain] = std::min(days[kAgain], days[kHard]);
  days[kHard] = std::max(days[kHard], days[kAgain] + 1);
  days[kGood] = std::max(days[kGood], days[kHard] + 1);
  days[kEasy] = std::max(days[kEasy], days[kGood] + 1);

  Card next;
  next.reviewed = true;
  next.stability = memory[grade].stability;
  next.difficulty = memory[grade].difficulty;
  next.last_review = now;
  next.interval_days = days[grade];
  next.due = now + static_cast<Seconds>(days[grade]) * kDaySeconds;
  return next;
}
