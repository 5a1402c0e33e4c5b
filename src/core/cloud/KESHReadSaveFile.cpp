/*
 * Puts a question between each cloud button and the cloud store, and shows one message for every
 * failure. Both buttons need the identity that OnStart records; without it the player gets only
 * the message. Agreeing runs Save or mmmmReadOk, and the cloud's answer goes to a free function or
 * a lambda without captures, so no component has to be alive by then.
 */
#include "core/cloud/KESHReadSaveFile.h"

#include "core/CoreSignals.h"
#include "core/cloud/SaveDataServer.h"
#include "platform/base/Log.h"
#include "platform/outside/Device.h"
#include "platform/outside/Outside.h"
#include "platform/storage/Settings.h"

namespace morvane {
namespace {

void ShowCannotConnect() {
    CoreSignals::messageRaised.Emit("Message", "We cannot connect to the server. Please try again later.");
}

void Ask(std::string_view question, void (*yes)()) {
    CoreSignals::questionAsked.Emit("Massage", question, Callback<>::Unowned(yes));
}

std::string Identity() {
    return Settings::GetString(KESHReadSaveFile::mTextSaveID);
}

void Save() {
    // The progress is taken once the player agrees, not when the button is pressed.
    const std::string json = SaveDataServer().ToJson();
    Outside::Cloud().Write(Identity(), json, Callback<bool>::Unowned([](bool saved) {
                               if (!saved) ShowCannotConnect();
                           }));
    Log::Debug("AAAA Save Files --- \n{}", json);
}

void Restore(const CloudAnswer& answer) {
    if (answer.ok) Log::Debug("BBBB Check Files {}", answer.value.Keys().size());
    const std::optional<SaveDataServer> record = SaveDataServer::FromJson(answer.value);
    // A failed answer and an incomplete record both stop here, before Apply has changed a single
    // setting.
    if (!answer.ok || !record) return ShowCannotConnect();
    record->Apply();
    CoreSignals::progressRestored.Emit();
}

}  // namespace

void KESHReadSaveFile::mmmSaveFile() {
    if (!Settings::HasKey(mTextSaveID)) return ShowCannotConnect();
    Ask("Do you want to save the current version data?", Save);
}

void KESHReadSaveFile::mmmRead() {
    if (!Settings::HasKey(mTextSaveID)) return ShowCannotConnect();
    Log::Debug("AAAA Read Files ");
    Ask("Do you want to reload the data? Attention. Your current data will be completely lost.", mmmmReadOk);
}

void KESHReadSaveFile::mmmmReadOk() {
    Outside::Cloud().Read(Identity(), Callback<const CloudAnswer&>::Unowned(Restore));
}

void KESHReadSaveFile::OnStart() {
    if (Settings::HasKey(mTextSaveID)) return;
    // With neither a signed-in player nor a development device, no key is written, and a later
    // start tries again.
    if (Outside::Games().IsSignedIn()) {
        Settings::SetString(mTextSaveID, Outside::Games().PlayerId());
    } else if (Device::IsDevelopment()) {
        Settings::SetString(mTextSaveID, Device::Id());
    }
}

}  // namespace morvane
