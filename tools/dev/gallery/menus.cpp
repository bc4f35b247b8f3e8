#include "dev/gallery/gallery.h"

namespace tavrin {

void ShootMenus(Gallery& gallery) {
  gallery.NewGame().Run(1);
  gallery.Shoot("main_menu");
}

}  // namespace tavrin
