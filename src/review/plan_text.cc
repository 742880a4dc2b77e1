// The plan's text: the pace and what each week costs, or why no plan to the
// date can be kept and the earliest that can.
#include "review/plan_text.h"

#include <string>

namespace {

// Rounds half up by adding 0.5 and truncating: 2.5 gives "3" and 2.49 gives "2".
std::string rounded(double value) { return std::to_string(static_cast<long long>(value + 0.5)); }

}  // namespace

void show_plan(Screen& screen, const StudyPlan& plan, const PlanLearner& learner, Day today,
               Day until, int review_days) {
  screen.say("计划：到");
  screen.say(day_date(until));
  screen.say("还有");
  screen.say_number(static_cast<int>(until - today));
  screen.say("天");
  // The review-only remark appears only when some days are kept for review.
  if (review_days > 0) {
    screen.say("，最后");
    screen.say_number(review_days);
    screen.say("天只复习");
  }
  screen.say("；还有");
  screen.say_number(learner.unlearned);
  screen.say("个新词要学，每天学");
  screen.say_number(plan.new_per_day);
  screen.say("个");
  screen.line_end();
  // Which estimate line is shown follows own_shares, which plan_learner sets once the history
  // holds enough answers.
  if (learner.own_shares) {
    screen.say("按你的记录估计（每次回答约");
  } else {
    screen.say("回答还不到100次，按一般学习者估计（每次回答约");
  }
  screen.say(rounded(learner.seconds_per_answer));
  screen.say("秒）：");
  screen.line_end();
  for (std::size_t i = 0; i < plan.weeks.size(); ++i) {
    const PlanWeek& week = plan.weeks[i];
    screen.say("  第");
    screen.say_number(static_cast<int>(i + 1));
    screen.say("周（");
    // substr(5) drops the first five characters of the week's first date.
    screen.say(day_date(week.first).substr(5));
    screen.say("起）：新词");
    screen.say(rounded(week.new_per_day));
    screen.say("个，复习");
    screen.say(rounded(week.reviews_per_day));
    screen.say("个，约");
    screen.say(rounded(week.minutes_per_day));
    screen.say("分钟/天");
    screen.line_end();
  }
}

void show_unkeepable_plan(Screen& screen, const StudyPlan& plan, const PlanLearner& learner,
                          Day today, Day until, int review_days, std::optional<Day> earliest) {
  screen.say("到");
  screen.say(day_date(until));
  // No day is left for new words when the review-only days reach back to today: today 100, until
  // 107 and review_days 7 give 100 <= 100.
  if (until - review_days <= today) {
    screen.say("不够留出最后");
    screen.say_number(review_days);
    screen.say("天只复习，没有学新词的日子");
  } else if (plan.reviews_left) {
    screen.say("学完");
    screen.say_number(learner.unlearned);
    screen.say("个新词，每天最多复习");
    screen.say_number(learner.max_due);
    screen.say("个，到那天还有复习不完的单词");
  } else {
    screen.say("学完");
    screen.say_number(learner.unlearned);
    screen.say("个新词，每天新词加复习要超过");
    screen.say_number(kMostAnswersADay);
    screen.say("个，很难坚持");
  }
  screen.line_end();
  // earliest is empty when no date within ten years can be kept.
  if (earliest) {
    screen.say("最早可以定在");
    screen.say(day_date(*earliest));
    screen.say("：quillbee plan --until ");
    screen.say(day_date(*earliest));
    // The command offered plans for the same days kept for review.
    if (review_days != kDefaultReviewDays) {
      screen.say(" --review-days ");
      screen.say_number(review_days);
    }
  } else {
    screen.say("十年内都没有能坚持的进度");
  }
  screen.line_end();
}
