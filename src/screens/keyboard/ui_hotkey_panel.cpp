/*
 * Runs a window in which hotkeys are rebound, with uiStatus deciding which of two key events is
 * heeded. In the Hotkey state, OnKeyDownEvent moves the highlight or chooses a line. Choosing a
 * hotkey makes its line flash and, after a short delay, sets the Choosing state, in which
 * OnAnyKeyDownEvent passes the next key to ChangeHotKey. That stores the key, redraws the names
 * and returns to the Hotkey state.
 */
#include "screens/keyboard/ui_hotkey_panel.h"

#include <fmt/format.h>

#include "core/events/event_manager.h"
#include "core/text/lang.h"
#include "presentation/hotkeys/input_manager.h"
#include "widgets/theme/builders.h"
#include "widgets/ui_manager.h"

namespace tavrin {
namespace {

constexpr float kWindowWidth = 1340;
// The window's height beside its lines.
constexpr float kFrameHeight = 210;
constexpr Vec2 kLineSize{600, 84};
constexpr Vec2 kLinePitch{616, 94};
// One pulse takes 2π / 7, or about 0.9 seconds.
constexpr double kFlashRadiansPerSecond = 7;

// The key that asks for a rebinding must not be taken for the answer.
constexpr float kStateDelay = 0.01f;

constexpr int kFirstMouseButton = 323;
constexpr int kLastMouseButton = 325;

}  // namespace

// Sets the place that CursorMove goes by when it moves sideways. It does not move the node.
void UIHotkey::SetOrder(int toRow, int toCol) {
  row = toRow;
  col = toCol;
}

void UIHotkey::SetHotKey() { valueT->SetText(KeyName(hotkey->customKeyCode)); }

void UIHotkey::FlashOn() {
  valueT->SetText(Lang::GetValue("KeysPress"));
  RestartRoutine("Flash", Flash());
}

void UIHotkey::FlashOff() {
  StopRoutine("Flash");
  // The routine may stop at any point of a pulse, so full opacity is put back by hand.
  valueT->GetNode().alpha = 1;
}

Routine UIHotkey::Flash() {
  // The loop has no end of its own; FlashOff stops it by name.
  for (const double start = Time::RealNow();; co_await NextFrame()) {
    const auto wave = static_cast<float>(std::cos((Time::RealNow() - start) * kFlashRadiansPerSecond));
    // Opacity swings between 0.3 and 1, and starts at 1 because the cosine of 0 is 1.
    valueT->GetNode().alpha = 0.65f + 0.35f * wave;
  }
}

void UIHotkeyPanel::OnEnable() {
  Listen(EventManager::OnKeyDownEvent(), &UIHotkeyPanel::OnKeyDownEvent);
  Listen(EventManager::OnAnyKeyDownEvent(), &UIHotkeyPanel::OnAnyKeyDownEvent);
}

void UIHotkeyPanel::Init() {
  UIManager::GetInstance()->SetUIState(UIState::OutControl);
  const std::vector<Hotkey*> hotkeys = InputManager::GetInstance()->GetShowHotkeys();
  const int count = static_cast<int>(hotkeys.size());
  // Hotkeys fill one column after another, so the rows are rounded up while commandRow is rounded
  // down. Nine hotkeys in two columns give 5 rows, with 4 hotkeys in the second column, and the
  // commands go below those in rows 4 and 5.
  const int maxRow = (count + kMaxCol - 1) / kMaxCol;
  // The commands stand below the hotkeys of the last column.
  const int commandRow = count / kMaxCol;

  const Vec2 size{kWindowWidth, kFrameHeight + (commandRow + 2) * kLinePitch.y};
  Node& body = AddWindow(GetNode(), TextKey{"KeysTitle"}, size, [this] { Close(); }).body;
  for (int k = 0; k < count; ++k) {
    AddLine(body, fmt::format("Hotkey{}", k), hotkeys[k]->name, UIButtonType::Hotkey, k % maxRow, k / maxRow)
        .hotkey = hotkeys[k];
  }
  // The order for the cursor can differ from the place on screen. With ten hotkeys in two columns
  // this line is drawn in row 5 but ordered in row 4, level with the last hotkey of the first
  // column.
  AddLine(body, "Default", TextKey{"KeysDefault"}, UIButtonType::Default, commandRow, kMaxCol - 1)
      .SetOrder(maxRow - 1, kMaxCol - 1);
  AddLine(body, "Confirm", TextKey{"KeysConfirm"}, UIButtonType::Confire, commandRow + 1, kMaxCol - 1)
      .SetOrder(maxRow, kMaxCol - 1);
  adviceT_ = &AddKeyAdvice(body, TextKey{"KeysRebindAdvice"});

  // This also rewrites the advice, so adviceT_ must be set by now.
  ShowHotKeys();
  Highlight(selectIndex);
  StartRoutine(SetState(UIHotkeyStatus::Hotkey));
}

UIHotkey& UIHotkeyPanel::AddLine(Node& body, std::string name, TextKey caption, UIButtonType type, int row,
                                 int col) {
  auto& line = body.AddChild(std::move(name)).Add<UIHotkey>();
  line.Build(kLineSize, std::move(caption), type == UIButtonType::Hotkey);
  // Columns are centred on the window: with two of them, the offsets are -308 and 308.
  line.GetNode().Pin(kTop, {(col - (kMaxCol - 1) / 2.f) * kLinePitch.x, -14 - row * kLinePitch.y});
  line.uiButtonType = type;
  line.SetOrder(row, col);
  return *uiHotkeys.emplace_back(&line);
}

Routine UIHotkeyPanel::SetState(UIHotkeyStatus uiState) {
  co_await Seconds(kStateDelay);
  uiStatus = uiState;
}

void UIHotkeyPanel::Highlight(int index) {
  for (UIHotkey* line : uiHotkeys) line->CursorOff();
  selectIndex = std::clamp(index, 0, static_cast<int>(uiHotkeys.size()) - 1);
  uiHotkeys[selectIndex]->CursorOn();
}

void UIHotkeyPanel::CursorMove(int row, int col) {
  const int count = static_cast<int>(uiHotkeys.size());
  // Up and down follow the order in which lines were added, so the highlight runs from the foot of
  // one column to the head of the next, and wraps at both ends.
  if (row != 0) return Highlight(Wrapped(selectIndex, row, count));
  const UIHotkey& from = *uiHotkeys[selectIndex];
  for (int index = 0; index < count; ++index) {
    // If no line has that place, the highlight stays. `from` remains the starting line even after
    // Highlight has changed selectIndex.
    if (uiHotkeys[index]->row == from.row && uiHotkeys[index]->col == from.col + col) Highlight(index);
  }
}

void UIHotkeyPanel::OnChoose() {
  UIHotkey& line = *uiHotkeys[selectIndex];
  switch (line.uiButtonType) {
    case UIButtonType::Default:
      InputManager::GetInstance()->DefaultHotKeys();
      ShowHotKeys();
      break;
    case UIButtonType::Confire: Close(); break;
    case UIButtonType::Hotkey:
      // Until the wait begins, no key may move the highlight away from the line that is asking.
      uiStatus = UIHotkeyStatus::None;
      StartRoutine(SetState(UIHotkeyStatus::Choosing));
      line.FlashOn();
      break;
    case UIButtonType::Environment: break;
  }
}

void UIHotkeyPanel::ChangeHotKey(KeyCode key) {
  UIHotkey& line = *uiHotkeys[selectIndex];
  const int code = static_cast<int>(key);
  // A mouse button is ignored without leaving the Choosing state, so the line goes on flashing and
  // waits for another key.
  if (!line.hotkey || (code >= kFirstMouseButton && code <= kLastMouseButton)) return;
  InputManager::GetInstance()->ChangeHotKey(*line.hotkey, key);
  // Redrawing puts a key name back where FlashOn had written its prompt.
  ShowHotKeys();
  line.FlashOff();
  uiStatus = UIHotkeyStatus::Hotkey;
}

void UIHotkeyPanel::ShowHotKeys() {
  for (UIHotkey* line : uiHotkeys) {
    if (line->hotkey) line->SetHotKey();
  }
  // The advice names keys that may just have been rebound, so its tokens are replaced afresh.
  adviceT_->SetText(WithBoundKeys(TextKey{"KeysRebindAdvice"}));
}

void UIHotkeyPanel::OnKeyDownEvent(KeyCode key) {
  if (uiStatus != UIHotkeyStatus::Hotkey) return;
  if (IsBackKey(key)) MoveToClose();
  if (IsChooseKey(key)) OnChoose();
  if (key == KeyCode::A) CursorMove(0, -1);
  if (key == KeyCode::D) CursorMove(0, 1);
  if (key == KeyCode::S) CursorMove(1, 0);
  if (key == KeyCode::W) CursorMove(-1, 0);
}

void UIHotkeyPanel::OnAnyKeyDownEvent(KeyCode key) {
  // In the None state neither handler acts, so keys pressed during the delay before Choosing are
  // dropped.
  if (uiStatus == UIHotkeyStatus::Choosing) ChangeHotKey(key);
}

void UIHotkeyPanel::Close() {
  UIManager& hub = *UIManager::GetInstance();
  hub.SetUIState(UIState::None);
  hub.RemovePopView(GetNode());
}

}  // namespace tavrin
