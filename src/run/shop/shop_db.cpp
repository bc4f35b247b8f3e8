/*
 * Hands out the loaded shop table and finds a shop in it by ID.
 */
#include "run/shop/shop_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const ShopDB& ShopDB::LoadDB() { return LoadTable<ShopDB>(); }
const Shop* ShopDB::GetShopByID(int ID) const { return FindRow(shops, ID); }

}  // namespace tavrin
