/*
 * Tests the card grid in a Sandbox: how copies merge into slots, how picks become answers, how
 * widgets are reused while scrolling, and how cards grow, explain themselves and open in detail.
 * Ask opens the grid for a skill's choice and Show for other lists, both through the hub, and
 * Click presses the widget of a slot. Answers of either kind end up in the one list answers, in
 * order of arrival. Many checks come after a Step or a Run, because the interface needs frames to
 * follow.
 */
#include <gmock/gmock.h>

#include "core/events/event_manager.h"
#include "core/model/item.h"
#include "core/model/skill.h"
#include "core/text/text_manager.h"
#include "dev/road.h"
#include "engine/draw/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "run/deck/back_pack.h"
#include "screens/flights/ui_flights.h"
#include "widgets/cards/card_face.h"
#include "widgets/cards/ui_item.h"
#include "widgets/cards/ui_item_info.h"
#include "widgets/cards/ui_item_panel.h"
#include "widgets/recycled_list.h"
#include "widgets/theme/theme.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class CardGridTest : public testing::Test {
 protected:
  // Copies of the game's first cards: "aab" is two of one and one of another.
  static ItemList Cards(std::string_view pattern) {
    // The pattern may hold only the letters a to c, which index the three kinds. Each copy is an
    // object of its own, so a test can tell by pointer which one was picked.
    const ItemList kinds = SomeCards(3);
    ItemList cards;
    for (const char kind : pattern) cards.push_back(FreshCopy(*kinds[kind - 'a']));
    return cards;
  }

  // The skill carries nothing but the count, which is how many cards the grid asks for.
  UIItemPanel& Ask(const ItemList& cards, int count) {
    auto skill = std::make_shared<Skill>();
    skill->targetCount = count;
    UIItemPanel& grid = hub.OpenCardList(CardList::DrawPile);
    grid.Init(cards, skill, {}, AttributeType::None, CardUIOption::Battle, MergeType::All);
    return grid;
  }

  UIItemPanel& Show(const ItemList& cards, MergeType merge, CardUIOption option = CardUIOption::None,
                    int count = 0) {
    return hub.ShowCards(cards, option, CardList::DrawPile, count, merge);
  }

  // The slot must be in view, since the list makes widgets only for what can be seen; reveal it
  // first if need be.
  void Click(int slot) { game.Click(hub.uiItemPanel->WidgetAt(slot)->GetNode()); }

  // Reads the widget of every slot, so it suits lists short enough to be wholly in view.
  std::vector<std::string> Tags(const UIItemPanel& grid) {
    std::vector<std::string> tags;
    for (int slot = 0; slot < std::ssize(grid.Slots()); ++slot)
      tags.push_back(grid.WidgetAt(slot)->CountText().GetText());
    return tags;
  }

  void SetUp() override {
    // Only the grid is under test, so nothing else is to act on its answers.
    for (const auto& manager : CurrentStage().Managers().Components()) {
      if (manager.get() != &hub) manager->SetEnabled(false);
    }
    // The two events differ in their further arguments, which are swallowed, as the tests compare
    // cards alone.
    EventManager::OnCardSelectedEvent().Add(
        [this](const ItemList& cards, auto&&...) { answers.push_back(cards); });
    EventManager::OnCardSelectedOptionEvent().Add(
        [this](const ItemList& cards, auto) { answers.push_back(cards); });
  }

  // Must stay ahead of hub, whose initialiser asks for the UIManager that lives in this game.
  Sandbox game;
  UIManager& hub = *UIManager::GetInstance();
  std::vector<ItemList> answers;
};

TEST_F(CardGridTest, CopiesShareASlot) {
  const ItemList cards = Cards("aaabaa");
  // Makes the last copy differ from its kind. Merging neighbours gives runs of 3, 1, 1 and 1;
  // merging all joins the fifth card to the first three, for 4, 1 and 1.
  cards.back()->inherent = true;
  EXPECT_THAT(Tags(Show(cards, MergeType::OnlyNeighbor)), ElementsAre("X 3", "X 1", "X 1", "X 1"));
  EXPECT_THAT(Tags(Show(cards, MergeType::All)), ElementsAre("X 4", "X 1", "X 1"));
}

TEST_F(CardGridTest, EveryMergedCopyCanBeChosenOrPutBack) {
  const ItemList cards = Cards("aabc");
  Ask(cards, 3);
  // The slots are the two a's, b and c. Two clicks on b pick it and put it back, while two on the
  // first slot pick both copies, so two of three are chosen and no answer is due yet.
  for (const int slot : {1, 1, 0, 0}) Click(slot);
  EXPECT_TRUE(answers.empty());
  Click(2);
  EXPECT_THAT(answers, ElementsAre(ElementsAre(cards[0], cards[1], cards[3])));
  EXPECT_FALSE(hub.uiItemPanel);
  // An open grid holds the game's time, so closing must let it run again.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CardGridTest, TheTitleNamesHowManyAreAskedForEvenAfterAPick) {
  Ask(Cards("abc"), 2);
  const Text& title = *game.FindNode("Header/Ribbon/Title")->Get<Text>();
  const std::string asked = title.GetText();
  EXPECT_THAT(asked, testing::HasSubstr("2"));
  // One pick of two leaves the grid open; a title that counted down would now ask for 1.
  Click(0);
  game.Step();
  EXPECT_EQ(title.GetText(), asked);
}

TEST_F(CardGridTest, NoMoreAreAskedForThanAreOffered) {
  const ItemList cards = Cards("ab");
  Ask(cards, 5);
  Click(0);
  Click(1);
  // With nothing on offer no click is possible, so the grid has to answer by itself, with an empty
  // list.
  Ask({}, 2);
  game.Step(2);
  EXPECT_THAT(answers, ElementsAre(cards, ItemList{}));
  EXPECT_FALSE(hub.uiItemPanel);
}

TEST_F(CardGridTest, AnAutomaticAnswerDrawsAmongAllCopiesAndComesOnce) {
  const ItemList cards = Cards("aaa");
  UIItemPanel& grid = Ask(cards, 3);
  // One card is picked by hand first, so the automatic answer has to complete the pick without
  // taking a copy twice.
  Click(0);
  grid.AutoChoose();
  grid.AutoChoose();
  // A grid that is merely shown asks nothing, so this adds no answer, and neither does the second
  // call above.
  Show(cards, MergeType::All).AutoChoose();
  EXPECT_THAT(answers, ElementsAre(UnorderedElementsAreArray(cards)));
  EXPECT_FALSE(hub.uiItemPanel);
}

TEST_F(CardGridTest, AnyCountEndsOnlyByConfirmAndAWishAlsoByItself) {
  const ItemList cards = Cards("ab");
  Show(cards, MergeType::None, CardUIOption::RemoveAnyCount, 1);
  // Reaches the count of 1, yet this option waits for Confirm. The next click puts the card back,
  // which makes the confirmed answer empty.
  Click(1);
  EXPECT_TRUE(answers.empty());
  Click(1);
  game.Click("DrawPile/Confirm");

  Show(cards, MergeType::None, CardUIOption::WishCard, 1);
  Click(1);
  EXPECT_THAT(answers, ElementsAre(ItemList{}, ItemList{cards[1]}));
}

TEST_F(CardGridTest, ScrollingLeavesNoHoleAtAnyScaleAndMakesFewWidgets) {
  for (const auto [window, scale] :
       {std::pair{Resolution{1920, 1080}, 1.f}, {{1024, 768}, 1.f}, {{2400, 1080}, 0.5f}}) {
    Service<Window>().SetResolution(window, false);
    const ItemList cards = SomeCards(300);
    UIItemPanel& grid = Show(cards, MergeType::None, CardUIOption::RemoveAnyCount);
    grid.GetNode().scale = {scale, scale};
    game.Step();
    // Selects one card, so that the loop can tell whether a reused widget carries its glow to
    // another slot.
    Click(0);
    RecycledList& list = grid.List();

    // A slight scroll, a leap to the middle, a short hop that can reuse most widgets, the very
    // end, and back to the start.
    for (const float share : {0.013f, 0.5f, 0.51f, 1.f, 0.f}) {
      list.View().SetOffset(share * list.View().MaxOffset());
      game.Step();
      for (int slot = 0; slot < list.Count(); ++slot) {
        // Reaches 44 percent of the card's size to either side of the middle, so a card that shows
        // no more than its outer rim may go without a widget.
        const Vec2 reach = CardFace::kSize * scale * 0.44f;
        const Rect place{list.SlotPosition(slot) - reach, list.SlotPosition(slot) + reach};
        if (!place.Overlaps(list.GetNode().GlobalRect())) continue;
        const UIItem* widget = grid.WidgetAt(slot);
        ASSERT_TRUE(widget) << "slot " << slot << " at " << share;
        EXPECT_EQ(widget->item, cards[slot]);
        EXPECT_LT(Distance(widget->GetNode().GlobalPosition(), place.Center()), 0.1f);
        EXPECT_EQ(widget->Face().GetGlow() == CardFace::Glow::Selected, slot == 0);
      }
    }
    // The bound is far below the 300 cards, so it fails if widgets are made for all of them.
    EXPECT_LE(list.View().Content().ChildCount(), 36);
    grid.Return();
  }
}

TEST_F(CardGridTest, UnderThePointerEvenTheDensestTextReadsAtAnyShape) {
  constexpr float kReadable = 24;
  for (const Resolution window : {Resolution{1920, 1080}, {1024, 768}, {2400, 1080}}) {
    Service<Window>().SetResolution(window, false);
    UIItemPanel& grid = Show(Cards("ab"), MergeType::None, CardUIOption::RemoveAnyCount, 1);
    game.Step();
    UIItem& card = *grid.WidgetAt(0);
    game.Hover(card.GetNode());
    game.Run(0.5f);
    const Transform place = card.Face().DescText().GetNode().ToGlobal();
    // The determinant is the scale of areas, so its root is the scale of lengths: a card at 1.5
    // times its size gives 2.25 and then 1.5, by which the smallest text is multiplied.
    EXPECT_GE(CardFace::kSmallestText * std::sqrt(place.Determinant()), kReadable)
        << window.width << "x" << window.height;
    game.Leave();
    grid.Return();
  }
}

TEST_F(CardGridTest, ACardGrowsAndExplainsItselfWhileTimeStands) {
  UIItem& card = *Show(Cards("a"), MergeType::All).WidgetAt(0);
  game.Hover(card.GetNode());
  // Half a second is enough for the growth to end, although the open grid holds the game's time.
  game.Run(0.5f);
  EXPECT_EQ(card.GetNode().scale.x, card.largeScale);
  // A Ref turns false once its node is gone, which is how the end of the test sees that the
  // tooltip went with the grid.
  const Ref<Node> tooltip = hub.infosT.FindChild("Tooltip");
  EXPECT_TRUE(tooltip);
  hub.uiItemPanel->Return();
  game.Step(2);
  EXPECT_FALSE(tooltip);
}

// No edge that clips anything beneath which it lies cuts the node.
bool IsWhole(const Node& node) {
  const Rect rect = node.GlobalRect();
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    const Rect edges = above->GlobalRect();
    // The overlap equals the node's own rectangle only if that lies wholly inside: a span of 0 to
    // 10 within edges of 0 to 8 overlaps in 0 to 8, and so is cut.
    if (above->clipsChildren && rect.Intersection(edges) != rect) return false;
  }
  return true;
}

// A card of the first row or of the last grows under the pointer, and its cost and its tag with it, with no
// edge of the grid cutting any of them.
TEST_F(CardGridTest, ACardGrownAtTheTopOrTheBottomIsWhole) {
  for (const MergeType merge : {MergeType::None, MergeType::OnlyNeighbor}) {
    // No two neighbours are alike, so merging them leaves as many slots as not merging.
    UIItemPanel& grid = Show(Cards("abababababababababab"), merge);
    game.Step();
    const int last = static_cast<int>(grid.Slots().size()) - 1;
    for (const int slot : {1, last}) {
      grid.List().Reveal(slot);
      game.Step();
      UIItem& card = *grid.WidgetAt(slot);
      game.Hover(card.GetNode());
      game.Run(0.5f);
      // A card that had not grown would pass the checks below without proving anything.
      ASSERT_EQ(card.GetNode().scale.x, card.largeScale);
      for (const char* part : {"Orb", "Tag"}) {
        const Node& drawn = *card.GetNode().FindChild(part);
        // A part that is not drawn cannot be cut, so it passes.
        EXPECT_TRUE(!drawn.IsActiveInScene() || IsWhole(drawn)) << part << " of slot " << slot;
      }
      EXPECT_TRUE(IsWhole(card.GetNode())) << "slot " << slot;
      game.Leave();
      game.Run(0.5f);
    }
    grid.Return();
  }
}

// Its tooltip lies in front of the grid, which cannot cut it even where the card grows past the grid's
// edge, and keeps its place beside the card as the grid scrolls, until the card's middle leaves the view.
TEST_F(CardGridTest, ATooltipIsWholeAtTheEdgeAndKeepsBesideItsCardAsTheGridScrolls) {
  const ItemList kinds = SomeCards(60);
  const auto keywords = [](const ItemPtr& card) {
    return TextManager::Getkeys(TextManager::GetUnReplaceDesc(*card)).size();
  };
  // The card with the most keywords, for as tall a tooltip as these kinds offer.
  const ItemPtr wordy = *std::ranges::max_element(kinds, {}, keywords);
  ASSERT_GE(keywords(wordy), 2);
  ItemList cards;
  for (int i = 0; i < 40; ++i) cards.push_back(FreshCopy(*wordy));
  UIItemPanel& grid = Show(cards, MergeType::None);
  game.Step();
  RecycledList& list = grid.List();
  ScrollView& view = list.View();
  // Offsets from the top are negative downwards and point at the middle of a slot. A middle at
  // -500 with cells 300 high puts the top of the row at 500 - 150 = 350, and scrolling there lays
  // the row against the upper edge of the view.
  const float rowTop = -list.OffsetFromTop(8).y - list.cellSize.y / 2;
  view.SetOffset(rowTop);
  game.Step();
  UIItem& card = *grid.WidgetAt(8);
  game.Hover(card.GetNode());
  game.Run(0.5f);
  const Ref<Node> tooltip = hub.infosT.FindChild("Tooltip");
  ASSERT_TRUE(tooltip);
  const Rect shown = tooltip->GlobalRect();
  ASSERT_GT(shown.max.y, view.GetNode().GlobalRect().max.y) << "it stands above the top of the view";
  EXPECT_TRUE(IsWhole(*tooltip));
  EXPECT_FALSE(shown.Overlaps(card.GetNode().GlobalRect()));
  const Vec2 gap = tooltip->GlobalPosition() - card.GetNode().GlobalPosition();

  // Moves the row down by 60, little enough to keep the card under the pointer; the tooltip has to
  // move by the same amount.
  view.SetOffset(rowTop - 60);
  game.Step();
  ASSERT_TRUE(tooltip) << "the card is still under the pointer";
  EXPECT_TRUE(tooltip->IsActive());
  EXPECT_LT(Distance(tooltip->GlobalPosition() - card.GetNode().GlobalPosition(), gap), 0.01f);
  EXPECT_FALSE(tooltip->GlobalRect().Overlaps(card.GetNode().GlobalRect()));

  game.Leave();
  game.Step();
  EXPECT_FALSE(tooltip);
  EXPECT_EQ(card.GetNode().SiblingIndex(), 0) << "it goes beneath its neighbours";

  game.Hover(card.GetNode());
  game.Run(0.5f);
  const Ref<Node> again = hub.infosT.FindChild("Tooltip");
  ASSERT_TRUE(again && again->IsActive());
  // The middle of the card lies half a cell below the top of its row, so 0.6 of a cell carries it
  // past the edge: 180 against 150 for cells 300 high.
  view.SetOffset(rowTop + list.cellSize.y * 0.6f);
  game.Step();
  EXPECT_TRUE(!again || !again->IsActive()) << "its card has gone beneath the top of the view";
}

// A card of the compendium that shows another card starts again at its size at rest; one that is being
// chosen from keeps its size.
TEST_F(CardGridTest, OnlyACardToLookAtComesBackToItsSizeAtRestWhenItShowsAnother) {
  // Both widgets rest at 0.5 and have been blown up to 2; Init brings the first back to 0.5 and
  // leaves the second at 2.
  for (const auto [role, rebound] : {std::pair{UIItemType::NormalItem, 0.5f}, {UIItemType::Choose, 2.f}}) {
    UIItem& widget = UIItem::AddTo(hub.popPanelT, 0.5f);
    widget.GetNode().scale = {2, 2};
    widget.Init(SomeCards(1).front(), 0, role, true);
    EXPECT_EQ(widget.GetNode().scale, (Vec2{rebound, rebound}));
  }
}

TEST_F(CardGridTest, ACardInARowGoesBackToItsOwnPlaceInTheRowWhenThePointerLeaves) {
  Node& row = hub.popPanelT.AddChild("Row");
  const ItemList cards = SomeCards(3);
  std::vector<UIItem*> widgets;
  for (int index = 0; index < 3; ++index) {
    UIItem& widget = UIItem::AddTo(row);
    widget.GetNode().At({(index - 1) * 400.f, 0});
    widget.Init(cards[index], index, UIItemType::Choose, true);
    widgets.push_back(&widget);
  }
  game.Hover(widgets[1]->GetNode());
  game.Step();
  // Last among its siblings, so drawn in front of both neighbours. On leaving it must return to 1,
  // not to 0 as a card of the grid does.
  EXPECT_EQ(widgets[1]->GetNode().SiblingIndex(), 2);
  game.Leave();
  game.Step();
  EXPECT_EQ(widgets[1]->GetNode().SiblingIndex(), 1);
}

TEST_F(CardGridTest, TheCompendiumFiltersAndSortsWithLockedCardsLast) {
  UIFlights::GetInstance()->CreateIllustration();
  UIItemPanel& grid = *hub.uiItemPanel;
  game.Click("CardAttack");
  // The sign beside the caption shows the order, and turns with it; it is no chevron of a drop-down list.
  const Image& sign = *game.FindNode("SortByRarity/Order")->Get<Image>();
  EXPECT_NE(sign.sprite, theme::kArrow);
  EXPECT_FALSE(sign.flipY);
  game.Click("SortByRarity");
  EXPECT_TRUE(sign.flipY);

  // Pairs that ascend exactly when the grid is in order: false comes before true, so locked cards
  // go last, and the negated rarity puts the rarest first. Locked cards all count 0, as their
  // order among themselves is left open. Rarities 3 and 1 and a locked card give (false, -3),
  // (false, -1), (true, 0).
  std::vector<std::pair<bool, int>> order;
  for (const ItemUIInfo& slot : grid.Slots()) {
    const Item& card = *slot.copies.front();
    const bool locked = card.itemState == ItemState::Lock;
    EXPECT_EQ(card.cardAbilityType, CardAbilityType::Attack);
    order.emplace_back(locked, locked ? 0 : -static_cast<int>(card.cardRareType));
  }
  EXPECT_TRUE(std::ranges::is_sorted(order));
  EXPECT_EQ(grid.WidgetAt(0)->item, grid.Slots().front().copies.front());

  const int last = static_cast<int>(order.size()) - 1;
  grid.List().Reveal(last);
  // Makes sure that the last card is a locked one, or the click below would prove nothing about
  // those.
  ASSERT_TRUE(grid.WidgetAt(last)->Face().IsBackShown());
  Click(last);
  EXPECT_FALSE(game.FindNode("CardDetail"));

  grid.List().Reveal(0);
  Click(0);
  ASSERT_TRUE(game.FindNode("CardDetail"));
  game.Click(Vec2{50, 50});
  EXPECT_FALSE(game.FindNode("CardDetail"));
}

TEST_F(CardGridTest, TheDetailPagesWithinItsList) {
  const ItemList cards = Cards("ab");
  auto& detail = hub.Open<UIItemInfo>("CardDetail", false);
  detail.Init(cards, 0);
  EXPECT_FALSE(game.FindNode("CardDetail/Previous"));
  game.Click("CardDetail/Next");
  // Already on the last card, so a right click must leave the page where it is.
  detail.OnRightClick();
  EXPECT_EQ(detail.GetNode().GetInChildren<UIItem>()->item, cards[1]);
  EXPECT_FALSE(game.FindNode("CardDetail/Next"));
}

}  // namespace
}  // namespace tavrin
