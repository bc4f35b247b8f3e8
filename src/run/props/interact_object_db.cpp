/*
 * Looks up rows in the cue and prop tables by handing each question to the shared row helpers.
 */
#include "run/props/interact_object_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const ObjectEventDB& ObjectEventDB::LoadDB() { return LoadTable<ObjectEventDB>(); }

std::vector<std::string> ObjectEventDB::GetObjectEventNames() const {
  return NamesOf(objectEvents, &ObjectEvent::name);
}

int ObjectEventDB::GetIndexByID(int ID) const { return IndexOfRow(objectEvents, ID); }

const InteractObjectDB& InteractObjectDB::LoadDB() { return LoadTable<InteractObjectDB>(); }

// The pointer leads into the loaded table, not to a copy, and is null when no row has the ID.
const PropTemplate* InteractObjectDB::GetInteractObjectByID(int ID) const {
  return FindRow(interactObjects, ID);
}

const PropTemplate* InteractObjectDB::GetInteractObjectByIndex(int index) const {
  return RowAt(interactObjects, index);
}

// The -1 has to be passed, since the helper's default of 0 is also the index of the first row.
int InteractObjectDB::GetIndexByInteractObjectID(int ID) const { return IndexOfRow(interactObjects, ID, -1); }

std::vector<std::string> InteractObjectDB::GetInteractObjectNames() const {
  return NamesOf(interactObjects, &PropTemplate::interactName);
}

}  // namespace tavrin
