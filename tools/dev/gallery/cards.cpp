/*
 * Lays the card rows of the item table out in grids and shoots each grid as one picture.
 * ShootCards clones the cards, cuts the list into groups and passes each group with its number to
 * ShootSheet, which builds a sheet of nodes, shoots it and destroys it. One game serves for all
 * the sheets.
 */
#include <fmt/format.h>

#include "core/model/item_db.h"
#include "dev/gallery/gallery.h"
#include "engine/draw/image.h"
#include "widgets/cards/card_face.h"

namespace tavrin {
namespace {

constexpr Color kTable{0.16f, 0.11f, 0.16f};
constexpr int kColumns = 8;
constexpr int kRows = 3;
constexpr float kGap = 1.05f;

void ShootSheet(Gallery& gallery, Sandbox& game, std::span<const ItemPtr> cards, int number) {
  Node& sheet = CurrentStage().Canvas().AddChild("Sheet").Fill();
  sheet.Add<Image>(Sprite{}, kTable);
  const Vec2 cell{sheet.Size().x / kColumns, sheet.Size().y / kRows};
  const float zoom = std::min(cell.x / CardFace::kSize.x, cell.y / CardFace::kSize.y) / kGap;
  for (int index = 0; const ItemPtr& card : cards) {
    const int row = index / kColumns;
    const int column = index++ % kColumns;
    // Rows go down by negative y, and the halves centre a card in its cell: index 10 is row 1,
    // column 2, pinned 2.5 cells across and 1.5 cells down.
    Node& spot = sheet.AddChild("Card").Pin(kTopLeft, cell * Vec2{column + 0.5f, -row - 0.5f});
    spot.scale = {zoom, zoom};
    CardFace::AddTo(spot).Show(*card, /*showBasic=*/true);
  }
  game.Step();
  gallery.Shoot(fmt::format("cards_{}", number));
  sheet.Destroy();
}

}  // namespace

// Every card as it is printed, in the order of the table.
void ShootCards(Gallery& gallery) {
  constexpr size_t kSheet = kColumns * kRows;
  Sandbox& game = gallery.NewGame();
  game.Run(1);
  ItemList cards;
  for (const Item& row : ItemDB::LoadDB().items) {
    if (row.itemType == ItemType::Card) cards.emplace_back(row.Clone())->UpdateBasicStatus();
  }
  for (size_t first = 0; first < cards.size(); first += kSheet) {
    // The last sheet takes what is left: 50 cards make sheets of 24, 24 and 2.
    const std::span sheet = std::span(cards).subspan(first, std::min(kSheet, cards.size() - first));
    ShootSheet(gallery, game, sheet, static_cast<int>(first / kSheet) + 1);
  }
}

}  // namespace tavrin
