// Kept together so that a direction's name is spelt once for review, stats
// and the command line.
#include "review/direction_texts.h"

const DirectionTexts& direction_texts(Direction direction) {
  static const DirectionTexts kChineseToEnglish{
      "看中文写英文", "输入英文后回车，不会可以直接回车，输入0结束", nullptr};
  static const DirectionTexts kEnglishToChinese{
      "看英文想中文", "回车看中文，再输入1忘了 2模糊 3记得 4很熟，输入0结束", nullptr};
  static const DirectionTexts kListen{
      "听读音写英文", "听读音输入英文后回车，直接回车再听一遍，连按两次回车算不会，输入0结束",
      "请听读音"};
  switch (direction) {
    case Direction::kChineseToEnglish:
      break;
    case Direction::kEnglishToChinese:
      return kEnglishToChinese;
    case Direction::kListen:
      return kListen;
  }
  return kChineseToEnglish;
}
