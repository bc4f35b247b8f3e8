/*
 * Looks up dialog rows by ID or by position through the shared row helpers; LoadDB supplies the
 * table, and the other methods read its dialogs list.
 */
#include "run/dialogs/dialog_db.h"

#include "core/content/content.h"
#include "core/model/rows.h"

namespace tavrin {

const DialogDB& DialogDB::LoadDB() { return LoadTable<DialogDB>(); }
const Dialog* DialogDB::GetDialogByID(int ID) const { return FindRow(dialogs, ID); }
int DialogDB::GetIndexByDialogID(int ID) const { return IndexOfRow(dialogs, ID); }
const Dialog* DialogDB::GetDialogByIndex(int index) const { return RowAt(dialogs, index); }
std::vector<std::string> DialogDB::GetDialogNames() const { return NamesOf(dialogs, &Dialog::title); }

}  // namespace tavrin
