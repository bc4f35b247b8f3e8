/*
 * Builds the title screen and keeps its column of entries in order. Awake lays out the picture and
 * the playbill, and AddEntries fills the buttons list from the top down. Init then decides from
 * the archives which entries are shown and lets SortButtons close the gaps. The entries mostly
 * hand over to the screen manager or to other managers, and a change of language is passed on to
 * the buttons.
 */
#include "screens/menu/ui_main_panel.h"

#include "core/events/event_manager.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "run/score/achieve_manager.h"
#include "screens/flights/ui_flights.h"
#include "screens/menu/window_mode.h"
#include "screens/scenery.h"
#include "screens/ui_screen_manager.h"
#include "widgets/motion.h"

namespace tavrin {
namespace {

constexpr float kFirstButtonY = 197;
constexpr Vec2 kEntrySize{560, UIMainPanel::kOffset};
constexpr float kFadeSeconds = 0.6f;

// A change of mode waits for the window manager, and the window should not stand empty meanwhile.
Routine ApplyWindowModeOnceDrawn() {
  co_await EndOfFrame();
  ApplyStoredWindowMode();
}

}  // namespace

void UIMainPanel::Awake() {
  Node& screen = GetNode();
  AddCoverPicture(screen, Sprite{"scene/title"});

  // The playbill keeps to the left quarter of any canvas, and leaves the rest to the picture.
  Node& bill = screen.AddChild("Playbill");
  // The bill is centred 22.5% of the way across, and its stretch makes it follow the height of the
  // canvas.
  bill.anchor = Vec2{0.225f, 0.5f};
  bill.stretch = {0, 1};
  AddPicture(bill, "Shade", Sprite{"menu/shade_column"}, {1300, 0}).GetNode().stretch = {0, 1};
  AddPicture(bill, "Logo", Sprite{"menu/logo"}).GetNode().At({0, 350});
  AddLabel(bill, "Motto", TextKey{"MenuMotto"}, theme::kSmallCaption, {600, 40}).GetNode().At({0, 192});
  AddEntries(bill.AddChild("Buttons").At({0, -100}));
  bill.Add<FadeIn>(kFadeSeconds);
}

// The order of these calls is the order on the screen, since SortButtons walks the list as it was
// filled. Four nodes are also kept by name, for Init to show or hide.
void UIMainPanel::AddEntries(Node& column) {
  continueGame = &AddEntry(column, "Continue", TextKey{"MenuContinue"}, Sprite{"icon/gold/boot-prints"},
                           [] { ArchiveManager::GetInstance()->ContinueGame(); });
  AddEntry(column, "NewGame", TextKey{"MenuNewGame"}, Sprite{"icon/gold/candle-light"},
           [this] { screens_.CreateNewPlayerOption(); });
  AddEntry(column, "SecondRoster", TextKey{"MenuSecondRoster"}, Sprite{"icon/gold/raven"},
           [this] { screens_.CreateNewMonsterOption(); });
  AddEntry(column, "Challenge", TextKey{"MenuChallenge"}, Sprite{"icon/gold/hourglass"},
           [this] { screens_.CreateNewChallengeOption(); });
  history = &AddEntry(column, "History", TextKey{"MenuHistory"}, Sprite{"icon/gold/quill-ink"},
                      [this] { screens_.CreateHistoryPanel(); });
  achievement = &AddEntry(column, "Achievements", TextKey{"MenuAchievements"}, Sprite{"icon/gold/laurels"},
                          [] { AchieveManager::GetInstance()->ShowAchieves(); });
  AddEntry(column, "Compendium", TextKey{"MenuCompendium"}, Sprite{"icon/gold/poker-hand"},
           [] { UIFlights::GetInstance()->CreateIllustration(); });
  AddEntry(column, "Settings", TextKey{"MenuSettings"}, Sprite{"icon/gold/cog"},
           [this] { screens_.CreateOptionPanel(true); });
  exit = &AddEntry(column, "Exit", TextKey{"MenuExit"}, Sprite{"icon/gold/exit-door"}, [this] { Quit(); });
}

Node& UIMainPanel::AddEntry(Node& column, std::string name, TextKey caption, const Sprite& glyph,
                            Action onClick) {
  // The caption, the name and the action are moved into the button. The glyph is only read, as a
  // picture of its own beside the text.
  UIButton& button = AddButton(column, std::move(name), std::move(caption), std::move(onClick),
                               ButtonStyle::Plain, kEntrySize);
  // The resting, the disabled and the current sprite are set alike, so a disabled entry keeps its
  // plate. Only the highlight has another.
  button.background->sprite = button.normalSprite = button.unClickSprite = Sprite{"menu/entry"};
  button.highLightSprite = Sprite{"menu/entry_lit"};
  button.clickOff = true;
  button.text->style.align = kLeft;
  button.text->style.size = theme::kHeading.size;
  button.text->GetNode().Fill({90, 12}).At({60, 0});
  AddPicture(button.GetNode(), "Glyph", glyph, {56, 56}).GetNode().Pin(kLeft, {72, 0});
  // SortButtons, the language change and the two setters below reach an entry only through this
  // list.
  buttons.emplace_back(&button);
  return button.GetNode();
}

// Start makes the same call once, so the captions are also set when no language is chosen while
// the menu is open.
void UIMainPanel::OnEnable() {
  Listen(EventManager::OnLanguageSelectedEvent(), &UIMainPanel::OnLanguageSelectedEvent);
}

void UIMainPanel::Init() {
  const auto* archives = ArchiveManager::GetInstance();
  // Continue needs a run in progress, and history at least one finished record in the archives.
  // Both are asked again at each call, so calling Init brings the menu up to date.
  continueGame->SetActive(archives->IsRunInProgress());
  history->SetActive(!archives->GetHistoryArchives().empty());
  // These two do not depend on the archives.
  exit->SetActive(false);
  achievement->SetActive(true);
  // Must follow the lines above, because hidden buttons take up no place.
  SortButtons();
  StartRoutine(ApplyWindowModeOnceDrawn());
}

void UIMainPanel::SortButtons() {
  // Needs at least one button, which AddEntries provides. The column keeps the x of the first
  // button, even if that one is hidden. Shown buttons stand at 197, 117, 37 and so on; without
  // Continue, the new game moves up to 197.
  Vec2 place{buttons.front()->GetNode().position.x, kFirstButtonY};
  for (const UIButton* button : buttons) {
    if (!button->GetNode().IsActive()) continue;
    button->GetNode().At(place);
    place.y -= kOffset;
  }
}

// Sets all the entries alike, over the choice that Init made, and does not stack them again. Init
// brings the usual choice back.
void UIMainPanel::SetButtonsActive(bool active) {
  for (const UIButton* button : buttons) button->GetNode().SetActive(active);
}

// Touches only whether the buttons respond; hidden ones stay hidden.
void UIMainPanel::InteractableButtons() {
  for (UIButton* button : buttons) button->SetInteractable(true);
}

void UIMainPanel::OnLanguageSelectedEvent() {
  for (UIButton* button : buttons) button->OnLanguageSelectedEvent();
}

void UIMainPanel::Quit() { Engine::Current().Quit(); }

}  // namespace tavrin
