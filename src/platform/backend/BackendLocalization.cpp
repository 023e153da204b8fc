/*
 * Passes text requests and language changes on to two replaceable function pointers and one event,
 * which share a single Manager. Until a hook is set, or after it is set to null, its step is
 * skipped.
 */
#include "platform/backend/BackendLocalization.h"

#include "engine/base/RunLocal.h"

namespace tide {

namespace {

struct Manager {
    BackendLocalization::LookUpHook lookUp = nullptr;
    BackendLocalization::LanguageHook beforeLanguageChange = nullptr;
    Event<const std::string&> onChanged;
};

RunLocal<Manager> manager;

} // namespace

std::string BackendLocalization::Get(std::string_view key) {
    return manager->lookUp ? manager->lookUp(key) : std::string(key);
}

void BackendLocalization::ChangeLanguage(const std::string& language) {
    // The hook goes first, so that listeners of the event, which may call Get at once, run after
    // whatever it switches.
    if (manager->beforeLanguageChange) {
        manager->beforeLanguageChange(language);
    }
    manager->onChanged.Invoke(language);
}

Event<const std::string&>& BackendLocalization::OnLocalizationChanged() {
    return manager->onChanged;
}

void BackendLocalization::SetLookUpHook(LookUpHook hook) {
    manager->lookUp = hook;
}

void BackendLocalization::SetLanguageHook(LanguageHook hook) {
    manager->beforeLanguageChange = hook;
}

} // namespace tide
