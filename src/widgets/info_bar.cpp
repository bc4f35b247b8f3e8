/*
 * Lays out the strip in MakeOf and adds what depends on the current run in Start. Without a run it
 * stays a plain bar with a coin count, which starts at 0 and is reached through CoinText.
 */
#include "widgets/info_bar.h"

#include "battle/units/unit_db.h"
#include "core/text/lang.h"
#include "engine/draw/image.h"
#include "engine/ui/text.h"
#include "run/saves/archive_manager.h"
#include "widgets/theme/builders.h"
#include "widgets/tooltips/tooltips.h"
#include "widgets/tooltips/ui_trigger.h"

namespace tavrin {
namespace {

const Archive* CurrentRun() {
  const auto* archives = ArchiveManager::GetInstance();
  return archives ? archives->GetCurrentArchive() : nullptr;
}

}  // namespace

InfoBar& InfoBar::MakeOf(Node& bar) {
  // No width of its own plus a full horizontal stretch makes the bar as wide as its parent.
  bar.Sized({0, theme::kTopBarHeight}).Pin(kTop).stretch = {1, 0};
  bar.Add<HitArea>();
  // The picture ends in a shadow that falls below the bar.
  AddPicture(bar, "Ground", {"ui/top_bar"}, {0, 104}).GetNode().Pin(kTop).stretch = {1, 0};
  AddPicture(bar, "Coin", theme::kCoin, {52, 52}).GetNode().Pin(kLeft, {116, 2});

  auto& infoBar = bar.Add<InfoBar>();
  infoBar.coinT_ = &AddText(bar, "Coins", "0", theme::kNumber, {110, 56});
  infoBar.coinT_->style.align = kLeft;
  infoBar.coinT_->GetNode().Pin(kLeft, {176, 2});
  return infoBar;
}

Text& InfoBar::CoinText() const { return *coinT_; }

void InfoBar::Start() {
  const Archive* run = CurrentRun();
  if (!run) return;
  AddHero(run->unitID);
  if (run->HasModifiers()) AddModifiers(run->GetAttributeDataCount(true), run->GetAttributeDataCount(false));
}

void InfoBar::AddHero(int unitID) {
  const UnitTemplate* hero = UnitDB::LoadDB().GetUnitByID(unitID);
  // A hero without a portrait gets no tooltip either, since the picture is what triggers it.
  if (!hero || !hero->portrait) return;
  Node& portrait = AddPicture(GetNode(), "Hero", hero->portrait, {76, 76}).GetNode().Pin(kLeft, {22, 2});
  // The tooltip is built on demand from the template, which must therefore outlive the bar.
  UITrigger::AddTo(portrait, [hero, &portrait] {
    const std::string desc = hero->desc.empty() ? "" : Lang::GetValue(hero->desc);
    return &CreateTextInfo(Lang::GetValue(hero->unitName), desc, portrait.GlobalRect());
  });
}

void InfoBar::AddModifiers(int positive, int negative) {
  Node& area = GetNode().AddChild("Modifiers").Sized({170, theme::kTouchSize}).Pin(kLeft, {296, 2});
  const auto addCount = [&area](const char* name, int count, Color color, float degrees, float x) {
    Image& arrow = AddPicture(area, "Arrow", theme::kArrow, {38, 38});
    arrow.color = color;
    arrow.GetNode().At({x, 0}).rotation = degrees;
    AddText(area, name, std::to_string(count), theme::kNumber.In(color)).GetNode().At({x + 38, 0});
  };
  // Each number stands 38 right of its arrow: the pairs lie at -62 and -24, and at 24 and 62,
  // evenly about the middle.
  addCount("Positive", positive, theme::kGood, 90, -62);
  addCount("Negative", negative, theme::kBad, -90, 24);
  UITrigger::AddTo(area, [&area] {
    // Looked up again for each tooltip, as the run seen in Start may no longer be the current one;
    // without a run there is no tooltip.
    const Archive* run = CurrentRun();
    return run ? CreateModifierInfo(*run, area.GlobalRect()) : nullptr;
  });
}

}  // namespace tavrin
