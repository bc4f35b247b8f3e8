/*
 * Builds the achievements window: a scrolling two-column list of plates, and a bar with the share
 * already won. Init fills the list in the order of its input and then adds the tally, while each
 * plate picks its colours and medal by unLock alone. Nothing is refreshed later, so the window
 * shows the state at the time of Init.
 */
#include "screens/achievements/ui_achieve_panel.h"

#include <fmt/format.h>

#include "engine/draw/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "run/score/achieve.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

constexpr int kColumns = 2;
constexpr Vec2 kStep = UIAchieve::kSize + Vec2{12, 12};
constexpr float kMedalWidth = 152;
constexpr Vec2 kTallySize{600, 20};

void AddLine(Node& entry, std::string name, const TextKey& key, const theme::TextStyle& style, float top,
             float height) {
  Text& line = AddLabel(entry, std::move(name), key, style, {UIAchieve::kSize.x - kMedalWidth - 24, height});
  line.style.align = kLeft;
  // Offsets grow upwards, so a distance from the top goes in negated.
  line.GetNode().Pin(kTopLeft, {kMedalWidth, -top});
}

}  // namespace

void UIAchieve::Init(const Achieve& achieve) {
  Node& entry = GetNode().Sized(kSize);
  const bool won = achieve.unLock;
  AddPicture(entry, "Ground", won ? theme::kPlate : theme::kWell, kSize);
  AddPicture(entry, "Medal", won ? achieve.icon : achieve.lockIcon, {124, 124}).GetNode().Pin(kLeft, {16, 0});
  AddLine(entry, "Name", achieve.name, theme::kCaption.In(won ? theme::kGold : theme::kMuted), 18, 44);
  AddLine(entry, "Desc", achieve.desc, theme::kNote.In(won ? theme::kParchment : theme::kDisabled), 62, 68);
}

void UIAchievePanel::Init(const std::vector<Achieve>& achieves) {
  Node& body = AddWindow(GetNode(), TextKey{"MenuAchievements"}, {1660, 940}, [this] { Return(); }).body;
  ScrollView& list = AddScrollList(body, "List", {kColumns * kStep.x + 36, 736});
  list.GetNode().Pin(kBottom, {0, 8});

  const int count = static_cast<int>(achieves.size());
  for (int index = 0; index < count; ++index) {
    const auto [row, column] = std::div(index, kColumns);
    // Index 5 is row 2, column 1, which puts the corner at 752, -320.
    const Vec2 corner = kStep * Vec2{static_cast<float>(column), static_cast<float>(-row)};
    list.Content().AddChild("Achievement").Pin(kTopLeft, corner).Add<UIAchieve>().Init(achieves[index]);
    // Each entry sets the height down to its own bottom edge, so the last one decides: 148 + 320 =
    // 468 for six.
    list.SetContentHeight(UIAchieve::kSize.y - corner.y);
  }
  AddTally(body, static_cast<int>(std::ranges::count_if(achieves, &Achieve::unLock)), count);
}

void UIAchievePanel::AddTally(Node& body, int won, int count) {
  Node& bar = AddPicture(body, "Tally", Sprite{"ui/track"}, kTallySize).GetNode().Pin(kTop, {-60, -14});
  // The divisor is at least 1, so an empty list gives an empty bar instead of a division by zero.
  AddPicture(bar, "Won", Sprite{"ui/track_fill"}, kTallySize).fillAmount =
      static_cast<float>(won) / static_cast<float>(std::max(count, 1));
  precentT = &AddText(bar, "Count", fmt::format("{}/{}", won, count), theme::kNumber);
  precentT->GetNode().At({kTallySize.x / 2 + 76, 0});
}

}  // namespace tavrin
