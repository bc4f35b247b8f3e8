#include "battle_screen/units/speech_bubble.h"

#include "battle_screen/battle_theme.h"
#include "core/text/local_text.h"
#include "engine/clock.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr float kLineSeconds = 2;
// A line that another waits for gives way when this much of its time is left.
constexpr float kYieldSeconds = 1;
constexpr Vec2 kTextRoom{480, 104};
constexpr float kSmallestType = 36;
constexpr Vec2 kPadding{42, 30};
constexpr Vec2 kTailSize{60, 50};
// How far the bubble reaches back beyond the tail's tip, and how far it overlaps the tail.
constexpr Vec2 kOverlap{26, 19};

}  // namespace

SpeechBubble& SpeechBubble::AddTo(Node& parent) {
  Node& node = parent.AddChild("Speech");
  node.SetActive(false);
  node.Add<FadeIn>();
  return node.Add<SpeechBubble>(node);
}

SpeechBubble::SpeechBubble(Node& node)
    : bubble_(AddPicture(node, "Bubble", {"battle/bubble"}).GetNode()),
      tail_(AddPicture(node, "Tail", {"battle/bubble_tail"}, kTailSize)),
      bubbleDialog_(AddText(bubble_, "Line", {}, theme::kSpeech)) {
  bubble_.Pin(kBottomRight, {kOverlap.x, kTailSize.y - kOverlap.y});
  tail_.GetNode().Pin(kBottomRight);
  tail_.flipX = true;
  bubbleDialog_.style.wrap = true;
  FitFontSize(bubbleDialog_, kSmallestType);
  bubbleDialog_.GetNode().Pin(kCenter, {0, 3});
}

void SpeechBubble::FaceRight() {
  // Most of it hangs back over the speaker, clear of whoever he faces.
  bubble_.Pin({0.65f, 0}, {kTailSize.x * 0.6f, kTailSize.y - kOverlap.y});
  tail_.GetNode().Pin(kBottomLeft);
  tail_.flipX = false;
}

void SpeechBubble::ShowDialog(const std::string& line) {
  if (dialogStrs_.empty() || dialogStrs_.back() != line) dialogStrs_.push_back(line);
  if (GetNode().IsActive()) return;
  SetBubbleDialog(line);
  GetNode().SetActive(true);
}

Rect SpeechBubble::Bounds() const {
  const Rect tail = tail_.GetNode().GlobalRect();
  return bubble_.GlobalRect().Including(tail.min).Including(tail.max);
}

void SpeechBubble::Update() {
  if (bubbleTime_ <= 0) return HideDialog();
  bubbleTime_ -= Time::Delta();
  if (bubbleTime_ < kYieldSeconds && dialogStrs_.size() > 1) {
    dialogStrs_.pop_front();
    SetBubbleDialog(dialogStrs_.front());
  }
}

void SpeechBubble::SetBubbleDialog(const std::string& line) {
  bubbleTime_ = kLineSeconds;
  bubbleDialog_.SetText(line);
  bubbleDialog_.GetNode().size = kTextRoom;
  const Vec2 needed = bubbleDialog_.FittedSize();
  bubbleDialog_.GetNode().size = {kTextRoom.x, needed.y};
  bubble_.size = Vec2{std::max(needed.x, kTailSize.x * 1.5f), needed.y} + kPadding * 2;
}

}  // namespace tavrin
