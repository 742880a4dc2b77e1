// One answer to a review question, or what came instead of one (the end of
// the session, a word marked known), each kind made by a constructor named
// for it.
#pragma once

#include <cstddef>
#include <string>

#include "review/clock.h"
#include "review/typed_grading.h"

// One answer to a question, or what came instead of one: each kind is made
// by its own constructor below.
struct Answer {
  enum class Kind {
    kGraded,
    kEnded,  // 0 or the end of input: the session ends, every earlier answer kept
    kKnown,  // `!` instead of an answer: not graded, never asked again
  };
  Kind kind = Kind::kGraded;
  Grade grade = kAgain;
  Seconds time = 0;
  TypedGrade grading{kAgain, Miss::kNone, 0, ""};  // for a typed answer: how it was graded
  // What was typed (UTF-8), kept in the history when it was not right.
  std::string text;
  // Another word of the list that was typed, a confusion; -1 for none.
  long long confused = -1;
  bool gave_up = false;  // in listen: Enter twice instead of an answer

  static Answer ended() { return with_kind(Kind::kEnded); }
  static Answer known() { return with_kind(Kind::kKnown); }
  // Self-graded, in ec.
  static Answer recalled(Grade grade, Seconds time) {
    Answer answer = at(time);
    answer.grade = grade;
    answer.grading = {grade, Miss::kNone, 0, ""};
    return answer;
  }
  // A typed word graded against the right one; kept when not right.
  static Answer typed(const TypedGrade& grading, Seconds time, const std::string& text) {
    Answer answer = at(time);
    answer.grade = grading.grade;
    answer.grading = grading;
    if (grading.grade != kGood) answer.text = text;
    return answer;
  }
  // Another word of the list typed for the one asked.
  static Answer confused_with(std::size_t word, Seconds time, const std::string& text) {
    Answer answer = at(time);
    answer.text = text;
    answer.confused = static_cast<long long>(word);
    return answer;
  }
  // Wrong with nothing to keep: a line too long to be a word.
  static Answer wrong(Seconds time) { return at(time); }
  static Answer given_up(Seconds time) {
    Answer answer = at(time);
    answer.gave_up = true;
    return answer;
  }

 private:
  static Answer with_kind(Kind kind) {
    Answer answer;
    answer.kind = kind;
    return answer;
  }
  static Answer at(Seconds time) {
    Answer answer;
    answer.time = time;
    return answer;
  }
};
