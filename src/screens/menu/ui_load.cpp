/*
 * Shows the stored slots as a scrolling list with one row lit. SetUIPanel builds the window and
 * calls Init, which reads the count and gives each slot a row that fills itself from the save
 * manager. Clicks and steps both go through CursorChange, which keeps selectIndex, the lit row and
 * the scroll position together. Choosing a row only closes the window.
 */
#include "screens/menu/ui_load.h"

#include <fmt/format.h>

#include "core/settings/save_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/control.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "screens/keyboard/key_line.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr int kRowsInView = 6;
// A stored count above this is damage, and would take minutes to lay out.
constexpr int kMostSlots = 1000;
constexpr int kMinutesInHour = 60;

// The same pattern serves two numbers: the place in the list for the ID field, and the ID for the
// rest.
std::string SlotKey(int number, std::string_view field) {
  return fmt::format("OSKE_Archive{}_{}", number, field);
}

std::string PlayTime(float seconds) {
  // The range check comes before the cast, since a float too large for an int has no defined
  // result. Negative values and NaN fail it too and count as 0 minutes. 3725 seconds give 62
  // minutes, shown as "1h2m".
  const int minutes = seconds > 0 && seconds < 1e9f ? static_cast<int>(seconds) / 60 : 0;
  if (minutes < kMinutesInHour) return fmt::format("{}m", minutes);
  return fmt::format("{}h{}m", minutes / kMinutesInHour, minutes % kMinutesInHour);
}

Text& AddColumn(Node& row, std::string name, float x, float width) {
  Text& text = AddText(row, std::move(name), {}, theme::kBody, {width, 56});
  text.style.align = kLeft;
  // The name and the place come from the save data, so markup in them is not interpreted.
  text.style.richText = false;
  text.GetNode().Pin(kLeft, {x, 0});
  return text;
}

}  // namespace

// Init writes to the three texts, so they have to be built before it is called.
void UIArchive::Awake() {
  Node& row = GetNode();
  AddPanel(row, "Ground", {}, theme::kPlate).Fill({0, 3});
  cursor = &AddPicture(row, "Cursor", theme::kPlateLit).GetNode().Fill({0, 3});
  nameT = &AddColumn(row, "Name", 32, 300);
  timeT = &AddColumn(row, "Time", 350, 150);
  placeT = &AddColumn(row, "Place", 520, 310);
  CursorOff();
}

void UIArchive::Init(int slot) {
  auto* saves = SaveManager::GetInstance();
  index = slot;
  // The slot leads to an ID, and the ID to the other fields. If slot 0 holds ID 3, the name is
  // read from OSKE_Archive3_Name. A slot without an ID falls back to ID 0.
  archiveID = saves->GetInt(SlotKey(index, "ID"), 0, kSaveKeySection);
  // The sum is made in long long, so that the largest stored int does not overflow.
  const std::string unnamed = fmt::format("第{}个人", archiveID + 1LL);
  nameT->SetText(saves->GetString(SlotKey(archiveID, "Name"), unnamed, kSaveKeySection));
  timeT->SetText(PlayTime(saves->GetFloat(SlotKey(archiveID, "Time"), 0, kSaveKeySection)));
  placeT->SetText(saves->GetString(SlotKey(archiveID, "Place"), {}, kSaveKeySection));
}

void UIArchive::ShowCursor(bool on) {
  cursor->SetActive(on);
  nameT->color = timeT->color = placeT->color = on ? theme::kPaleGold : theme::kMuted;
}

void UIArchive::StartGame() { GetNode().GetInParents<UILoad>()->GetNode().Destroy(); }

void UILoad::SetUIPanel() {
  Node& body = AddWindow(GetNode(), TextKey{"SlotsTitle"}, {1040, 800}, [this] { GetNode().Destroy(); }).body;
  view_ = &AddScrollList(body, "Slots", {UIArchive::kSize.x + 48, kRowsInView * UIArchive::kSize.y});
  view_->GetNode().Pin(kTop, {0, -10});
  AddButton(
      body, "Choose", TextKey{"SlotsChoose"}, [this] { OnChooseClick(); }, ButtonStyle::Primary)
      .GetNode()
      .Pin(kBottom, {0, 10});
  Init();
}

void UILoad::Init() {
  UIManager::GetInstance()->SetUIState(UIState::OutControl);
  const int count =
      std::min(SaveManager::GetInstance()->GetInt("OSKE_Archive_Count", 0, kSaveKeySection), kMostSlots);
  // An empty list leaves no row to light; CursorChange and OnChooseClick check for that
  // themselves.
  if (count <= 0) return;

  float depth = 0;
  for (int slot = 0; slot < count; ++slot) {
    Node& row = view_->Content().AddChild("Slot").Sized(UIArchive::kSize).Pin(kTopLeft, {0, -depth});
    // CursorChange takes a distance, not a row. With row 1 selected, a click on row 4 passes 3.
    // The selection is read at the time of the click, while the slot is copied when the row is
    // made.
    row.Add<Button>().clicked.Add([this, slot] { CursorChange(slot - selectIndex); });
    uiArchives.emplace_back(&row.Add<UIArchive>())->Init(slot);
    depth += UIArchive::kSize.y;
  }
  view_->SetContentHeight(depth);
  // After a second reading the list may be shorter than the old selection.
  selectIndex = std::min(selectIndex, count - 1);
  // A step of 0 lights the selected row and scrolls to it.
  CursorChange(0);
}

void UILoad::CursorChange(int i) {
  if (uiArchives.empty()) return;
  // Off comes before on, because both may be the same row, after a step of 0 or in a list of one.
  uiArchives[selectIndex]->CursorOff();
  selectIndex = Wrapped(selectIndex, i, static_cast<int>(uiArchives.size()));
  uiArchives[selectIndex]->CursorOn();
  SetScrollBar();
}

void UILoad::SetScrollBar() { view_->Reveal(uiArchives[selectIndex]->GetNode()); }

void UILoad::OnChooseClick() {
  if (!uiArchives.empty()) uiArchives[selectIndex]->StartGame();
}

void UILoad::DeleteArchive() {
  view_->Content().DestroyChildren();
  // These refs point at the rows just destroyed, and Init appends to the list, so it must be empty
  // by then.
  uiArchives.clear();
  Init();
}

}  // namespace tavrin
