/*
 * Looks up the feed-water window by its form name and loads it before arranging it for boron
 * removal.
 */
#include "water/FeedWaterArrangement.h"

#include "shell/FormNames.h"
#include "water/Frm_FeedWaTer.h"

namespace plz::water {

void ArrangeFeedWaterForBoron(ui::Ui& ui) {
  auto* water = dynamic_cast<Frm_FeedWaTer*>(ui.FindForm(shell::form::Frm_FeedWaTer));
  if (water == nullptr) return;
  water->Load();
  water->ArrangeForBoron();
}

}  // namespace plz::water
