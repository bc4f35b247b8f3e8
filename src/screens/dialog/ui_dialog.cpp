/*
 * Plays a dialog page by page, each with its text, perhaps a picture, and either choices or a
 * button to go on. SetDialog builds the window once, and Init refills it for each page and reuses
 * the choice buttons. A choice, the pass button and the timer all end in TurnNextContent, which
 * after the last page clears the UI state and sends the dialog's results. Pointers into the Dialog
 * are kept throughout, so it has to outlive this component and its contents must not change
 * meanwhile.
 */
#include "screens/dialog/ui_dialog.h"

#include <regex>

#include <fmt/format.h>

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "core/events/event_manager.h"
#include "core/model/item_db.h"
#include "core/random/list_extension.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack.h"
#include "run/deck/back_pack_manager.h"
#include "run/dialogs/dialog_db.h"
#include "widgets/cards/card_face.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/ui_trigger.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr Vec2 kWindowSize{1640, 800};
constexpr float kPictureSide = 560;
constexpr float kPageWidth = 930;
constexpr float kRowPitch = 92;
constexpr float kRowGap = 8;
constexpr float kChoiceFontSize = 33;
// Many choices crowd together rather than leave the text less than the rest.
constexpr float kMostRoomForChoices = 440;

constexpr float kPreviewScale = 1.1f;
constexpr float kPreviewGap = 16;
constexpr float kPreviewMargin = 24;

// The cards whose names a text picks out in colour, as the event texts do, each once. They are copies
// with their standing numbers worked out, so that the preview shows the cost that the card has in play;
// a bare row of the table has not read its cost yet.
std::vector<ItemPtr> CardsNamedIn(const std::string& text) {
  // Matches a colour of exactly six hex digits around text with no tag inside it. Static, so the
  // pattern is compiled once.
  static const std::regex kPicked{"<color=#[0-9A-Fa-f]{6}>([^<]+)</color>"};
  std::vector<const Item*> rows;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPicked); match != std::sregex_iterator();
       ++match) {
    const std::string name = (*match)[1];
    const auto& items = ItemDB::LoadDB().items;
    // Names are compared as translated, since the text being searched is translated too. If two
    // cards share a name, the first row wins.
    const auto card = std::ranges::find_if(items, [&name](const Item& item) {
      return item.itemType == ItemType::Card && Lang::GetValue(item.GetName()) == name;
    });
    if (card != items.end() && std::ranges::find(rows, &*card) == rows.end()) rows.push_back(&*card);
  }
  std::vector<ItemPtr> cards;
  for (const Item* row : rows) cards.push_back(FreshCopy(*row));
  return cards;
}

// The free choices, shuffled or thinned out if the page says so, then the fixed ones.
std::vector<const Choice*> ShownChoices(const DialogContent& content) {
  std::vector<const Choice*> free;
  std::vector<const Choice*> fixed;
  for (const Choice& choice : content.choices) (choice.isFixed ? fixed : free).push_back(&choice);

  if (content.isRandomShow) {
    // Moves the choices over one at a time from a random place, so each ends up in the list
    // exactly once.
    for (auto left = std::exchange(free, {}); !left.empty();) {
      const int drawn =
          RandomManager::GetInstance()->RandomRange0(static_cast<int>(left.size()), SeedKey::None);
      free.push_back(left[drawn]);
      left.erase(left.begin() + drawn);
    }
  }
  // With four free choices, a count of 2 and one fixed choice, three are shown and the fixed one
  // is last. A count of 0 thins out nothing.
  if (content.isRandomCount && content.randomCount > 0) {
    free = ListExtension::GetRandom(free, content.randomCount, SeedKey::None);
  }
  free.insert(free.end(), fixed.begin(), fixed.end());
  return free;
}

// Conditions see the deck, its coins included, followed by the hero's own numbers.
bool IsAvailable(const Choice& choice) {
  if (!choice.conditions.hasTriggerConditions()) return true;
  Status status;
  for (const ItemData& entry : BackPackManager::GetInstance()->GetItemDatas()) {
    status.AddData(
        {.dataType = DataType::Item, .ID = entry.itemID, .value = static_cast<float>(entry.count)});
  }
  // Without a hero, the deck alone is judged.
  if (const Unit* hero = GameManager::GetInstance()->player) status.AddRange(hero->GetStatus());
  return choice.conditions.isTriggerConditionsSatisfied(&status, nullptr);
}

}  // namespace

// Call it once per component: Build adds a window every time, and the page index is not set back.
void UIDialog::SetDialog(Dialog& dialog) {
  dialog_ = &dialog;
  dialog.state = DialogState::Talked;
  Build();
  // A dialog without pages sends its results at once.
  if (IsOver()) {
    EventManager::Status(dialog.results);
  } else {
    Init();
  }
}

void UIDialog::Build() {
  // One width serves the whole dialog, so a picture on any page makes room on all of them.
  // picture_ is created only in that case, and Init uses it only for a page with an icon.
  const bool hasPicture =
      std::ranges::any_of(dialog_->contents, [](const DialogContent& page) { return bool(page.icon); });
  const Vec2 size{hasPicture ? kWindowSize.x : kPageWidth + 100, kWindowSize.y};
  const WindowParts window =
      AddWindow(GetNode(), dialog_->title.empty() ? "DialogUntitled" : dialog_->title, size);
  window.frame.At({0, -theme::kTopBarHeight / 2 - 10});

  if (hasPicture) {
    Node& frame =
        AddPicture(window.body, "Frame", theme::kPlateLit, {kPictureSide + 20, kPictureSide + 20}).GetNode();
    picture_ = &AddPicture(frame.Pin(kLeft), "Picture", {}, {kPictureSide, kPictureSide});
    picture_->preserveAspect = true;
    // Stays hidden until the first page with an icon; later pages without one keep the last
    // picture.
    picture_->GetNode().SetActive(false);
  }
  page_ = &window.body.AddChild("Page").Sized({kPageWidth, window.body.Size().y}).Pin(kRight);
  // Pinned to the top, so that Init can make room for the buttons below by shortening it.
  sheet_ = &AddPicture(*page_, "Sheet", theme::kScroll, page_->size).GetNode().Pin(kTop);
  constexpr theme::TextStyle kTale{theme::kInkBody.font, 40, theme::kInk};
  dialogText_ = &AddText(*sheet_, "Text", {}, kTale, page_->size);
  dialogText_->style.align = kLeft;
  dialogText_->GetNode().Fill({44, 22});
  passButton_ =
      &AddButton(*page_, "Pass", "DialogPass", [this] { TurnNextContent(); }, ButtonStyle::Primary).GetNode();
  passButton_->Pin(kBottom);
}

void UIDialog::Init() {
  const DialogContent& content = dialog_->contents[contentIndex_];
  dialogText_->SetText(Lang::GetValue(content.str));
  if (content.icon) {
    picture_->sprite = content.icon;
    picture_->GetNode().SetActive(true);
  }

  const bool hasChoices = !content.choices.empty();
  // Also called without choices, to hide the rows of the page before.
  const float rows = CreateUIDialogChoice(ShownChoices(content));
  passButton_->SetActive(!hasChoices);
  // Three choices take 276, so with the gap of 8 the sheet is 284 shorter than the page.
  sheet_->size.y = page_->size.y - (hasChoices ? rows : passButton_->size.y + kRowGap) - kRowGap;
  // A page with choices waits for a click, whatever its autoplay setting.
  if (!hasChoices && content.isAutoPlay)
    StartRoutine("AutoPlayContent", AutoPlayContent(content.autoplayDuration));
}

float UIDialog::CreateUIDialogChoice(const std::vector<const Choice*>& choices) {
  // Rows are added but not removed; a page with fewer choices hides the rest. The handlers hold
  // the row number, because the choice behind it changes with the page and the vector may move its
  // entries as it grows.
  while (uiDialogChoices_.size() < choices.size()) {
    const std::size_t row = uiDialogChoices_.size();
    UIButton& button =
        AddButton(*page_, fmt::format("Choice{}", row), {}, [this, row] { OnChoiceClick(row); },
                  ButtonStyle::Row, {kPageWidth, kRowPitch - kRowGap});
    button.text->style.align = kLeft;
    button.text->style.size = kChoiceFontSize;
    button.text->GetNode().Fill({50, 5}).At({24, 0});
    AddPicture(button.GetNode(), "Bullet", theme::kArrow, {34, 34}).GetNode().Pin(kLeft, {26, 0});
    // Even an unmet choice shows the cards that it names.
    UITrigger::AddTo(button.GetNode(), [this, row] { return ShowNamedCards(row); });
    uiDialogChoices_.push_back({&button});
  }

  const auto count = static_cast<float>(choices.size());
  // Up to four rows keep the full 92, while six share 440 and get about 73 each. The lower bound
  // of 1 avoids a division by zero.
  const float pitch = std::min(kRowPitch, kMostRoomForChoices / std::max(count, 1.f));
  for (std::size_t row = 0; row < uiDialogChoices_.size(); ++row) {
    auto& [button, choice] = uiDialogChoices_[row];
    choice = row < choices.size() ? choices[row] : nullptr;
    button->GetNode().SetActive(choice != nullptr);
    if (!choice) continue;
    // Measured from the bottom, so the first choice is the highest: three rows lie at 184, 92 and
    // 0.
    button->GetNode().Pin(kBottom, {0, (count - 1 - row) * pitch}).size.y = pitch - kRowGap;
    button->text->SetText(Lang::GetValue(choice->str));
    button->SetInteractable(IsAvailable(*choice));
  }
  return count * pitch;
}

// Over the picture, which nobody needs to read; without one, beside the page.
Node* UIDialog::ShowNamedCards(std::size_t row) const {
  const Choice* choice = uiDialogChoices_[row].choice;
  const std::vector<ItemPtr> cards =
      choice ? CardsNamedIn(Lang::GetValue(choice->str)) : std::vector<ItemPtr>{};
  if (cards.empty()) return nullptr;

  Node& preview = UIManager::GetInstance()->showCardsT.AddChild("Preview");
  const float pitch = CardFace::kSize.x + kPreviewGap;
  const auto count = static_cast<float>(cards.size());
  preview.Sized({pitch * count - kPreviewGap, CardFace::kSize.y});
  for (std::size_t i = 0; i < cards.size(); ++i) {
    Node& slot = preview.AddChild(fmt::format("Card{}", i)).Sized(CardFace::kSize);
    // Centred on the preview: two cards lie half a pitch to either side.
    slot.At({(static_cast<float>(i) - (count - 1) / 2) * pitch, 0});
    CardFace::AddTo(slot).Show(*cards[i], true);
  }

  const Rect page = page_->GlobalRect();
  const bool overPicture = picture_ && picture_->GetNode().IsActiveInScene();
  // Without a picture, the strip left of the page is just wide enough for one card at 1.1 with its
  // margins; more cards are scaled down to fit.
  const Rect room =
      overPicture ? picture_->GetNode().GlobalRect()
                  : Rect{{page.min.x - CardFace::kSize.x * kPreviewScale - 2 * kPreviewMargin, page.min.y},
                         {page.min.x, page.max.y}};
  const float scale = std::min(kPreviewScale, (room.Size().x - 2 * kPreviewMargin) / preview.size.x);
  preview.scale = {scale, scale};
  preview.SetGlobalPosition(room.Center());
  return &preview;
}

bool UIDialog::IsOver() const { return contentIndex_ >= dialog_->contents.size(); }

void UIDialog::OnChoiceClick(std::size_t row) {
  // A click after the last page must not send a choice's results again.
  if (IsOver()) return;
  // Sent before the page turns, because Init then judges the conditions of the next page's
  // choices.
  EventManager::Status(uiDialogChoices_[row].choice->results);
  TurnNextContent();
}

void UIDialog::TurnNextContent() {
  if (IsOver()) return;
  // Otherwise the timer of a page left early would go on to turn the next one.
  StopRoutine("AutoPlayContent");
  ++contentIndex_;
  if (!IsOver()) return Init();
  // Cleared before the results go out, so that it cannot overwrite a state that they bring about.
  UIManager::GetInstance()->SetUIState(UIState::None);
  EventManager::Status(dialog_->results);
}

Routine UIDialog::AutoPlayContent(float seconds) {
  co_await Seconds(seconds);
  TurnNextContent();
}

}  // namespace tavrin
