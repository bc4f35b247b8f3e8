#include "online/online.h"

#include "online/challenge_draw.h"
#include "online/socket_manager.h"
#include "online/ui_challenge.h"
#include "online/ui_seed.h"
#include "screens/challenge_screens.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

// Both screens cover the bar of a run, for the challenge also opens in the chapter where one has ended.
class ChallengeOpeners : public Component, public ChallengeScreens {
 public:
  void OpenChallenge() override { UIManager::GetInstance()->Open<UIChallenge>("DailyChallenge", true); }
  void OpenNameWindow() override { UIManager::GetInstance()->Open<UISeed>("NameWindow", true); }
};

}  // namespace

void AddOnlineContent(ContentLoader& loader) { AddChallengeContent(loader); }

void AddOnlineManagers(Stage& stage) {
  stage.Managers().Add<SocketManager>();
  stage.Managers().Add<ChallengeOpeners>();
}

}  // namespace tavrin
