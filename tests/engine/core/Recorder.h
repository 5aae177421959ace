/*
 * Gives tests a component that writes the hooks it receives to one log shared by all Recorders, so
 * that hook order across nodes can be compared as a list of strings. Each hook override goes
 * through record, which adds the entry and then runs the action hung on that hook, if there is
 * one.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine::test {

// The calls recorded by Recorder components, as "label:hook".
inline std::vector<std::string>& hookLog() {
    // A static in an inline function is a single object for the whole program, so test files that
    // include this header share it.
    static std::vector<std::string> log;
    return log;
}

inline std::vector<std::string> takeHookLog() {
    std::vector<std::string> out;
    out.swap(hookLog());
    return out;
}

// Records each hook it gets; an action can be hung on any hook by its name ("onUpdate").
class Recorder : public Behaviour {
    ENGINE_CLONEABLE(Recorder)
public:
    explicit Recorder(std::string label = "r") : mLabel(std::move(label)) {}

    std::string mLabel;
    int mSetting = 0;
    // Stays -1 until onCreate runs, which tells "not created yet" from a setting of 0.
    int mSettingSeenOnCreate = -1;
    std::map<std::string, std::function<void(Recorder&)>> mActions;

    void on(const std::string& hook, std::function<void(Recorder&)> action) {
        mActions[hook] = std::move(action);
    }

protected:
    void onCreate() override {
        mSettingSeenOnCreate = mSetting;
        record("onCreate");
    }
    void onEnable() override { record("onEnable"); }
    void onStart() override { record("onStart"); }
    void onUpdate() override { record("onUpdate"); }
    void onLateUpdate() override { record("onLateUpdate"); }
    void onFixedUpdate() override { record("onFixedUpdate"); }
    void onGui() override { record("onGui"); }
    void onDisable() override { record("onDisable"); }
    void onDestroy() override { record("onDestroy"); }

private:
    void record(const std::string& hook) {
        hookLog().push_back(mLabel + ":" + hook);
        auto it = mActions.find(hook);
        if (it != mActions.end()) {
            // A copy is called, so the action may replace itself through on() while it is running.
            auto action = it->second;
            action(*this);
        }
    }
};

}  // namespace engine::test
