#include "online/ui_seed.h"

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "engine/ui/input_field.h"
#include "online/protocol.h"
#include "online/socket_manager.h"
#include "online/ui_challenge.h"
#include "run/saves/archive_manager.h"
#include "widgets/theme/builders.h"

namespace tavrin {
namespace {

using protocol::CheckName;
using protocol::NameFault;

// Names that the server would refuse are not sent; the player is told why instead.
std::string WarningFor(NameFault fault) {
  switch (fault) {
    case NameFault::Empty: return "NameEmpty";
    case NameFault::TooLong: return "NameTooLong";
    case NameFault::BlankAtEnd: return "NameBlankAtEnd";
    case NameFault::Invisible: return "NameInvisible";
    case NameFault::None: break;
  }
  return {};
}

}  // namespace

void UISeed::Awake() {
  Node& body = AddWindow(GetNode(), "NameTitle", {900, 500}).body;
  AddLabel(body, "Prompt", "NamePrompt", theme::kBody, {760, 84}).GetNode().Pin(kTop, {0, -8});

  inputField_ = &AddField(body, "Name", "NamePlaceholder", 640);
  inputField_->GetNode().Pin(kTop, {0, -108});
  inputField_->characterLimit = protocol::kMaxNameLength;
  inputField_->valueChanged.Add([this](const std::string&) { OnValueChanged(); });
  inputField_->submitted.Add([this](const std::string&) { Sure(); });
  inputField_->SetFocused(true);

  warningT_ = &AddText(body, "Warning", {}, theme::kBody.In(theme::kBad), {760, 44});
  warningT_->GetNode().Pin(kTop, {0, -202});

  AddButton(body, "Cancel", "ChallengeReturn", [this] { Return(); }).GetNode().Pin(kBottomLeft, {40, 10});
  sureButton_ = &AddButton(body, "Confirm", "NameConfirm", [this] { Sure(); }, ButtonStyle::Primary);
  sureButton_->GetNode().Pin(kBottomRight, {-40, 10});
  OnValueChanged();
}

void UISeed::OnEnable() {
  Listen(EventManager::OnSocketMessageCheckNameFinish(), &UISeed::OnSocketMessageCheckNameFinish);
  Listen(SocketManager::GetInstance()->disconnected, &UISeed::OnDisconnected);
}

void UISeed::Sure() {
  if (waiting_) return;
  if (const NameFault fault = CheckName(inputField_->GetText()); fault != NameFault::None) {
    return Warn(WarningFor(fault));
  }
  Warn({});
  SetWaiting(true);
  SocketManager::GetInstance()->CheckName(inputField_->GetText());
}

void UISeed::Return() {
  waiting_ = false;
  SocketManager::GetInstance()->WithdrawName();
  GetNode().Destroy();
}

void UISeed::OnValueChanged() {
  sureButton_->SetInteractable(!inputField_->GetText().empty());
  Warn({});
}

void UISeed::OnSocketMessageCheckNameFinish(const std::string& result) {
  if (!waiting_) return;
  if (result == protocol::kAccepted) {
    ArchiveManager::GetInstance()->SetGameName(inputField_->GetText());
    Return();
    if (auto* challenge = Find<UIChallenge>()) challenge->StartGame();
  } else if (result == protocol::kRefused) {
    inputField_->SetText({});
    SetWaiting(false);
    Warn("NameTaken");
  }
}

void UISeed::OnDisconnected() {
  if (!waiting_) return;
  SocketManager::GetInstance()->WithdrawName();
  SetWaiting(false);
  Warn("ChallengeUnreachable");
}

void UISeed::SetWaiting(bool waiting) {
  waiting_ = waiting;
  inputField_->SetInteractable(!waiting);
  inputField_->SetFocused(!waiting);
  sureButton_->SetInteractable(!waiting && !inputField_->GetText().empty());
}

void UISeed::Warn(const std::string& key) {
  warningT_->GetNode().SetActive(!key.empty());
  if (!key.empty()) warningT_->SetText(Lang::GetValue(key));
}

}  // namespace tavrin
