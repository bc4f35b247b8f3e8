/*
 * Keeps the leaderboard's address and this installation's ID in the settings section of the save
 * manager. The address falls back to this machine and the protocol's port, while the ID is made on
 * the first call and stored, so later calls return the same text.
 */
#include "online/online_settings.h"

#include "core/settings/save_manager.h"
#include "engine/engine.h"
#include "engine/system.h"
#include "online/protocol.h"

namespace tavrin {
namespace {

constexpr std::string_view kHostKey = "TAVRIN_ServerHost";
constexpr std::string_view kPortKey = "TAVRIN_ServerPort";
constexpr std::string_view kDeviceKey = "TAVRIN_DeviceID";
constexpr int kWordsInDeviceID = 4;

}  // namespace

NetAddress GetServerAddress() {
  SaveManager& saves = *SaveManager::GetInstance();
  return {saves.GetString(kHostKey, "127.0.0.1", kSettingsSection),
          static_cast<std::uint16_t>(saves.GetInt(kPortKey, protocol::kPort, kSettingsSection))};
}

void SetServerAddress(const NetAddress& server) {
  SaveManager& saves = *SaveManager::GetInstance();
  saves.SetString(kHostKey, server.host, kSettingsSection);
  saves.SetInt(kPortKey, server.port, kSettingsSection);
}

std::string GetDeviceID() {
  SaveManager& saves = *SaveManager::GetInstance();
  std::string id = saves.GetString(kDeviceKey, {}, kSettingsSection);
  if (!id.empty()) return id;

  // Padding with zeros keeps a small word at eight digits: 0x1f adds "0000001f", not "1f".
  for (int i = 0; i < kWordsInDeviceID; ++i) id += fmt::format("{:08x}", Service<Entropy>().Next());
  saves.SetString(kDeviceKey, id, kSettingsSection);
  return id;
}

}  // namespace tavrin
