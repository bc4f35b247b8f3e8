/*
 * Builds the button that stands for one kind of room on the path. LookOf gives the icon and the
 * name for a level type; AddTo puts them on a row button together with a line for the count, which
 * stays empty until ShowCount fills it.
 */
#include "screens/path/ui_choose_button.h"

#include <fmt/format.h>

#include "core/text/lang.h"
#include "core/text/text_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

struct RoomLook {
  const char* icon;
  const char* nameKey;
};

// Unknow and Event look alike, so the button does not give away which it is. A boss has an icon
// but no name key. None leaves the switch and gets the plain step, as would a value outside the
// enum.
RoomLook LookOf(LevelType levelType) {
  switch (levelType) {
    case LevelType::NormalMonster: return {"ui/room/fight", "UI169"};
    case LevelType::EliteMonster: return {"ui/room/elite", "UI170"};
    case LevelType::Shop: return {"ui/room/shop", "UI171"};
    case LevelType::Unknow:
    case LevelType::Event: return {"ui/room/hidden", "UI172"};
    case LevelType::Boss: return {"ui/room/boss", ""};
    case LevelType::None: break;
  }
  return {"ui/room/step", ""};
}

}  // namespace

Sprite RoomIcon(LevelType levelType) { return {LookOf(levelType).icon}; }

UIChooseButton& UIChooseButton::AddTo(Node& parent, LevelType type) {
  UIButton& button =
      AddButton(parent, fmt::format("Path{}", EnumName(type)), {}, {}, ButtonStyle::Row, kSize);
  // It is disabled only while it slides, where a grey flicker would be a distraction.
  button.unClickSprite = {};
  Node& node = button.GetNode();
  AddPicture(node, "Icon", RoomIcon(type), {168, 168}).GetNode().Pin(kLeft, {-56, 0});
  Text& name = AddLabel(node, "Name", LookOf(type).nameKey, theme::kHeading.In(theme::kPaleGold), {290, 48});
  name.GetNode().Pin(kLeft, {128, 22});

  // Sits on the same node as the button, so the two live and go together. The button was made
  // without an action; uiButton gives the caller access to it.
  auto& choice = node.Add<UIChooseButton>();
  choice.levelType = type;
  choice.uiButton = &button;
  choice.countT = &AddText(node, "Count", {}, theme::kBody, {290, 40});
  choice.countT->GetNode().Pin(kLeft, {128, -24});
  name.style.align = choice.countT->style.align = kLeft;
  return choice;
}

void UIChooseButton::ShowCount(int left) {
  // The number is kept beside the text, so it can be read back without parsing the line.
  count = left;
  countT->SetText(TextManager::ReplaceStringNumber(Lang::GetValue("UI320"), left));
}

}  // namespace tavrin
