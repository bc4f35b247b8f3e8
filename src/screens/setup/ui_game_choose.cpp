/*
 * Runs the setup screen, where the player picks a hero, two levels, modifiers and a seed before a
 * run starts. Awake builds the stage and the column of terms; Init must follow it, since it fills
 * those widgets from the archive, the tables and a new seed. Arrows and portraits alike go through
 * ChangePlayerTurn, and ShowSelectInfo then redraws everything that depends on the hero. Modifiers
 * and seed are chosen in windows of their own. StartGame gathers the terms into a new archive.
 */
#include "screens/setup/ui_game_choose.h"

#include <fmt/format.h>

#include "battle/units/unit_db.h"
#include "core/random/random_manager.h"
#include "core/text/lang.h"
#include "core/text/language_db.h"
#include "engine/animation/animator.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "screens/scenery.h"
#include "screens/setup/hero_sheet.h"
#include "screens/setup/level_selector.h"
#include "screens/ui_screen_manager.h"
#include "widgets/motion.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_button.h"

namespace tavrin {
namespace {

constexpr float kFigureScale = 1.5f;
constexpr float kGroundY = -232;
constexpr float kArrowX = 376;
constexpr float kPortraitSize = 104;
constexpr float kPortraitStep = 132;
constexpr float kUnselectedAlpha = 0.75f;
constexpr Color kLockedTint{0.5f, 0.46f, 0.54f, 1};
// Half of 860 - 420, so 220. Boxes 420 wide at -220 and 220 reach from -430 to -10 and from 10 to
// 430: flush with the sheet's edges and 20 apart.
constexpr float kHalfColumn = (HeroSheet::kSize.x - LevelSelector::kSize.x) / 2;
// The column of the terms reaches from the seed below to the ribbon above; it is centred on the screen.
// On a screen no taller than the layout, the seed keeps a margin of 24 from the bottom edge and the
// ribbon one of 20 from the top; the boxes between them stand 6 apart.
constexpr Vec2 kTermsSize{HeroSheet::kSize.x, 1040};
constexpr Vec2 kSeedSize{420, theme::kTouchSize};

}  // namespace

// The roster must exist and hold at least one hero, as the clamp and the portrait index further
// down need. CheckRosters demands both for either kind of run.
UIGameChoose::UIGameChoose(ArchiveType kind)
    : archiveType(kind), roster_(*RosterDB::LoadDB().GetRoster(kind)) {}

void UIGameChoose::Awake() {
  Node& screen = GetNode();
  AddBackdrop(screen);
  AddRibbon(screen, roster_.title, 860).At({450, 472});
  AddStage(screen.AddChild("Stage").At({-460, 30}));
  AddTerms(screen.AddChild("Terms").At({450, 0}).Sized(kTermsSize));
  AddIconButton(screen, "Close", theme::kCross, [this] { Return(); }).GetNode().Pin(kTopLeft, {32, -32});
  screen.Add<FadeIn>();
}

// The figure's holder stays empty here, and ShowFigure fills it for each hero. The arrows pass a
// step of -1 or 1 to ChangePlayerTurn.
void UIGameChoose::AddStage(Node& stage) {
  AddPicture(stage, "Theatre", Sprite{"menu/theatre"}).GetNode().At({0, 50});
  figure_ = &stage.AddChild("Hero").At({0, kGroundY});
  const auto turn = [this](int step) { ChangePlayerTurn(step); };
  playerLeft_ = &AddArrowButton(stage, "PreviousHero", -1, turn);
  playerLeft_->GetNode().At({-kArrowX, 0});
  playerRight_ = &AddArrowButton(stage, "NextHero", 1, turn);
  playerRight_->GetNode().At({kArrowX, 0});
  AddPortraits(stage.AddChild("Portraits").At({0, -452}));
}

void UIGameChoose::AddPortraits(Node& row) {
  // A single glow serves the whole row: it is made once, and ShowSelectInfo moves it to the
  // selected portrait.
  Image& glow = AddPicture(row, "Glow", theme::kGlow, Vec2{kPortraitSize, kPortraitSize} * 2);
  glow.color = theme::kSpecialGlow;
  portraitGlow_ = &glow.GetNode();

  // Four heroes stand at -198, -66, 66 and 198, so the row is centred whatever its length.
  float x = kPortraitStep * static_cast<float>(1 - std::ssize(roster_.gameDatas)) / 2;
  for (const HeroData& hero : roster_.gameDatas) {
    const int index = static_cast<int>(portraits_.size());
    // The step is worked out at the click, from the selection of that moment: portrait 3 clicked
    // while 1 is selected asks for +2.
    Node& portrait = AddPictureButton(row, fmt::format("Hero{}", hero.unitID),
                                      UnitDB::LoadDB().GetUnitByID(hero.unitID)->portrait,
                                      [this, index] { ChangePlayerTurn(index - selectIndex); },
                                      {kPortraitSize, kPortraitSize})
                         .GetNode()
                         .At({x, 0});
    // The portrait of a locked hero is tinted but still answers clicks, so that the player can
    // read on the sheet how to unlock him.
    if (!hero.IsAvailable()) {
      portrait.Get<Image>()->color = kLockedTint;
      AddPicture(portrait, "Lock", Sprite{"icon/gold/padlock"}, {52, 52});
    }
    portraits_.emplace_back(&portrait);
    x += kPortraitStep;
  }
}

// The selectors and the sheet are made here but left without values. The modifier and seed buttons
// start without a caption, which ShowModifiers and ShowSeed supply.
void UIGameChoose::AddTerms(Node& column) {
  sheet_ = &column.AddChild("Sheet").At({0, 128}).Add<HeroSheet>();
  hardLevel_ = &column.AddChild("HardLevel").At({-kHalfColumn, -252}).Add<LevelSelector>(LevelKind::Hard());
  deathLevel_ = &column.AddChild("DeathLevel").At({kHalfColumn, -252}).Add<LevelSelector>(LevelKind::Death());
  // Neither level's tooltip hides the hero's lines, the other level or the seed.
  hardLevel_->spare = deathLevel_->spare = &column;

  const Vec2 size{LevelSelector::kSize.x, theme::kButtonSize.y};
  modifiersButton_ =
      &AddButton(column, "Modifiers", {}, [this] { ChooseAttribute(); }, ButtonStyle::Plain, size);
  modifiersButton_->GetNode().At({-kHalfColumn, -386});
  startButton_ =
      &AddButton(column, "Start", TextKey{"SetupStart"}, [this] { StartGame(); }, ButtonStyle::Primary, size);
  startButton_->GetNode().At({kHalfColumn, -386});
  seedButton_ = &AddButton(column, "Seed", {}, [this] { CreateSeedWindow(); }, ButtonStyle::Row, kSeedSize);
  seedButton_->GetNode().At({0, -476});
}

void UIGameChoose::Init() {
  const auto* archives = ArchiveManager::GetInstance();
  const AchieveDB& ladders = AchieveDB::LoadDB();
  // The stored level may lie outside what is unlocked now, and the selector clamps it. The last
  // argument is the top of the ladder, which decides whether a lock shows above the unlocked
  // levels.
  hardLevel_->Init(archives->GetHardLevel(), archives->GetMaxHardLevel(), ladders.maxHardLevel);
  deathLevel_->Init(archives->GetDeathLevel(), archives->GetMaxDeathLevel(), ladders.maxDeathLevel);
  // Called directly, because ChangePlayerTurn does nothing when the index stays the same and so
  // could not draw the first hero.
  ShowSelectInfo();
  ShowModifiers();

  auto* random = RandomManager::GetInstance();
  // The seed is drawn before it is read, so each Init shows a new one.
  random->CreateRandomSeed();
  ShowSeed(random->GetRootSeed());
}

void UIGameChoose::ChangePlayerTurn(int change) {
  const int wanted = std::clamp(selectIndex + change, 0, static_cast<int>(portraits_.size()) - 1);
  // std::exchange stores the new index and returns the old one. At hero 0 a step of -1 is clamped
  // back to 0, the two are equal, and the flourish does not play again.
  if (std::exchange(selectIndex, wanted) != wanted) ShowSelectInfo();
}

void UIGameChoose::ShowSelectInfo() {
  const HeroData& hero = SelectedHero();
  ShowFigure(hero);
  sheet_->Show(hero);
  // All portraits are dimmed first and the selected one is then restored, so the previous
  // selection need not be remembered.
  for (Node* portrait : portraits_) portrait->alpha = kUnselectedAlpha;
  portraits_[selectIndex]->alpha = 1;
  portraitGlow_->At(portraits_[selectIndex]->position);
  playerLeft_->SetInteractable(selectIndex > 0);
  playerRight_->SetInteractable(selectIndex + 1 < std::ssize(portraits_));
  // This is what keeps a locked hero out of a run, since StartGame does not check him again.
  startButton_->SetInteractable(hero.IsAvailable());
}

// An open hero steps into the light with a flourish. A locked one is only a shadow on the screen.
void UIGameChoose::ShowFigure(const HeroData& hero) {
  // The last hero's figure has to go first, or the two would stand on the stage together.
  figure_->DestroyChildren();
  Animator& figure =
      AddFigure(*figure_, "Figure", UnitDB::LoadDB().GetUnitByID(hero.unitID)->figure, kFigureScale);
  // The hero's own offset centres a figure that leans, while the holder keeps its place on the
  // ground line.
  figure.GetNode().At({hero.posX, 0}).Add<FadeIn>();
  if (hero.IsAvailable()) {
    figure.Play("skill_7");
  } else {
    figure.color = theme::kNight;
    // At speed 0 the animation does not advance, so the shadow stands still.
    figure.speed = 0;
  }
}

void UIGameChoose::ShowSeed(int seed) {
  seedButton_->text->SetText(fmt::format("{}{}", Lang::GetValue("UI166"), seed));
}

// Runs from Init and again when the modifier window is confirmed. It goes through the modifiers on
// offer and asks the archive about each, so one that is stored but no longer in the table is not
// counted.
void UIGameChoose::ShowModifiers() {
  const auto chosen =
      std::ranges::count_if(ModifierDB::LoadDB().GetAll(), [](const AttributeUIData& modifier) {
        return ArchiveManager::GetInstance()->HaveAttributeData(modifier.attributeType);
      });
  const std::string& caption = Lang::GetValue("SetupModifiers");
  // Chinese sets its brackets full width.
  const bool chinese = Lang::GetInstance()->GetLanguage() == kChinese;
  // Without modifiers the caption stands alone; with three of them "(3)" follows it.
  const std::string shown = chosen == 0 ? caption
                            : chinese   ? fmt::format("{}（{}）", caption, chosen)
                                        : fmt::format("{} ({})", caption, chosen);
  modifiersButton_->text->SetText(shown);
}

void UIGameChoose::ChooseAttribute() { UIScreenManager::GetInstance()->CreateAttributeChoose(); }

void UIGameChoose::CreateSeedWindow() { UIScreenManager::GetInstance()->CreateSeedWindow(); }

void UIGameChoose::StartGame() {
  auto* archives = ArchiveManager::GetInstance();
  // The levels are stored on their own as well as passed to the new archive, so that the selectors
  // can start from them next time. Both are already within the unlocked range, because
  // LevelSelector::Change clamps them.
  archives->SetDeathLevel(deathLevel_->Level());
  archives->SetHardLevel(hardLevel_->Level());
  // The seed is not among the arguments; it stays with RandomManager, where Init had it drawn.
  archives->CreateNewArchive(archiveType, SelectedHero().unitID, deathLevel_->Level(), hardLevel_->Level());
}

}  // namespace tavrin
