#pragma once

#include <string>
#include <vector>

#include "engine/node.h"

namespace tavrin {

class ScrollView;
class Text;
struct Condition;
struct Conditions;
struct Task;
struct TextKey;

// What a task asks for, in words.
std::string DescribeCondition(const Condition& condition);

// One condition of a task, and whether it holds.
struct UITaskCondition {
  Ref<Text> conditionText;
  Ref<Node> finishMark;
};

// The details of a task: what it takes to begin or to finish it or, once it is over, its story.
class UITaskInfo : public Component {
 public:
  static UITaskInfo& AddTo(Node& parent, Vec2 size);

  std::vector<UITaskCondition> uiTaskConditions;
  // Null unless the story is shown.
  Ref<Text> taskDesc;

  void Init(const Task& task);
  void CleanAll();

 private:
  void CreateConditionList(const TextKey& heading, const Conditions& conditions);
  void AddCondition(const Condition& condition);
  void AddDescription(const Task& task);
  // Puts a node beneath what is there already.
  void Append(Node& node);

  Ref<ScrollView> view_;
  float depth_ = 0;
};

}  // namespace tavrin
