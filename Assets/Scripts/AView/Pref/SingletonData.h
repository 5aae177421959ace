#pragma once

#include <memory>

namespace Assets::Scripts::AView::Pref {
class PreferencesGameOptions;
class PreferencesUser;
}  // namespace Assets::Scripts::AView::Pref

namespace Assets::Scripts::AView::Data {

// The shared holder of the game's two preference records, made on first request and kept for the
// life of the process (across scene reloads). Nothing is read from the stored settings until
// loadAllPreference().
class SingletonData {
public:
    // The one holder; null until getInstance().
    static std::shared_ptr<SingletonData> sSingletonData;

    // The game options record, made with the holder.
    std::shared_ptr<Pref::PreferencesGameOptions> PPreferencesGameOptions;
    // The user progress record, made with the holder.
    std::shared_ptr<Pref::PreferencesUser> PPreferencesUser;

    SingletonData();

    // The holder; made on the first call.
    static const std::shared_ptr<SingletonData>& getInstance();
    static bool isHasInstance();
    // The holder with the first-run initialisation done and both records loaded (once per holder):
    // for every reader that may come before the main menu, which does both on each scene load.
    static const std::shared_ptr<SingletonData>& getLoadedInstance();
    // Drops the holder, so that the next getInstance() makes fresh records (tests, or a program
    // that switches to another data folder).
    static void resetInstance();

    // Loads both records from the stored settings (log line "SingletonData.loadAllPreference").
    void loadAllPreference();
    // The first-run initialisation steps "IsFirstInitial_v100" and "IsFirstInitial_v107", each run
    // once per install unless pIsForceResetAll.
    void checkInitialAllPreference(bool pIsForceResetAll);
    // Whether loadAllPreference() has run on this holder.
    bool isLoaded() const { return mIsLoaded; }

private:
    bool mIsLoaded = false;
};

}  // namespace Assets::Scripts::AView::Data
