#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Assets/Scenes/GameScene.h"
#include "Assets/Scripts/AView/Pref/PreferencesGameOptions.h"
#include "Assets/Scripts/AView/Pref/SingletonData.h"
#include "Assets/Scripts/AView/S_LanguageScript.h"
#include "Assets/Scripts/UUtility/Extend_Kinetra/PanelToastScript.h"
#include "engine/core/LogType.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/platform/ApplicationServices.h"
#include "engine/platform/Environment.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"

// The real game scene on a headless runtime over a data folder of its own. Addresses are opened by
// a stand-in handler found on the runtime's PATH (never a browser): it records each address it is
// given in the file opened.txt, one a line. With pIsHandlerInstalled false no handler exists.
class PromptFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit PromptFixture(bool pIsHandlerInstalled = true) {
        const std::filesystem::path bin = mFolder / "bin";
        std::filesystem::create_directories(bin);
        if (pIsHandlerInstalled) {
            const std::filesystem::path script = bin / engine::UrlOpener::kHandlerName;
            TempFolder::write(script, "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + opened().native() + "\"\n");
            std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        }
        std::filesystem::create_directories(mFolder / "data");

        engine::RuntimeOptions options;
        options.logToConsole = false;
        options.frameTime = kFrame;
        options.dataDir = mFolder / "data";
        Assets::Scripts::AView::Data::SingletonData::resetInstance();
        mRuntime = std::make_unique<engine::Runtime>(options);
        engine::ApplicationOptions services;
        services.dataFolder = mFolder / "data";
        services.environment =
            engine::Environment::fromMap({{"PATH", bin.native()}, {"LANG", "en_US.UTF-8"}});
        mRuntime->emplaceService<engine::ApplicationServices>(std::move(services));
        mRuntime->logNotifier().logMessageReceived().add(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) {
                    mErrors.push_back(message);
                }
            });
        engine::Screen::setResolution(540, 960);
        mInput = engine::Input::script();
        GameScene::registerContent();
        GameScene::loadScene();
        mRuntime->step(2);
    }

    std::filesystem::path opened() const { return mFolder / "opened.txt"; }
    // The addresses the handler was given, one a line, once at least pAtLeast have arrived (or
    // pWaitSeconds of real time have passed): the handler runs on its own.
    std::vector<std::string> openedAddresses(std::size_t pAtLeast, double pWaitSeconds = 5.0) const {
        std::vector<std::string> lines;
        for (int i = 0; i < static_cast<int>(pWaitSeconds * 200.0); ++i) {
            lines.clear();
            std::string line;
            for (const char c : TempFolder::read(opened())) {
                if (c == '\n') {
                    lines.push_back(line);
                    line.clear();
                } else {
                    line += c;
                }
            }
            if (lines.size() >= pAtLeast) {
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return lines;
    }

    static int frames(double pSeconds) { return static_cast<int>(pSeconds / kFrame + 0.5); }
    void seconds(double pSeconds) { mRuntime->step(frames(pSeconds)); }

    // A click at the centre of the control, as a player's finger.
    void press(const engine::Component* pControl) {
        ASSERT_NE(pControl, nullptr);
        const auto* rect = pControl->getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const std::array<engine::Vector3, 4> c = rect->getWorldCorners();
        const float x = (c[0].x + c[2].x) * 0.5f;
        const float y = (c[0].y + c[2].y) * 0.5f;
        mInput->pointerDown(x, y);
        mRuntime->step();
        mInput->pointerUp(x, y);
        mRuntime->step();
    }
    static engine::Button* button(const engine::SceneNode* pRoot, std::string_view pPath) {
        const engine::SceneNode* node = pRoot != nullptr ? pRoot->findChild(pPath) : nullptr;
        return node != nullptr ? node->getComponent<engine::Button>() : nullptr;
    }

    // The language chosen and stored, as the language screen does; the menu of a reloaded scene
    // loads it again.
    static void useLanguage(Assets::Scripts::AView::Pref::EnumLanguage pLanguage) {
        const auto& options =
            Assets::Scripts::AView::Data::SingletonData::getInstance()->PPreferencesGameOptions;
        options->PEnumLanguage = pLanguage;
        options->saveOneFieldToPreferences("PEnumLanguage");
        Assets::Scripts::AView::S_LanguageScript::getInstance()->loadFromResources(pLanguage);
    }
    // The text the toast shows after the next frame; empty when no toast is showing.
    std::string toastShown() {
        mRuntime->step();
        for (auto* toast : engine::SceneNode::findObjectsOfType<
                 Assets::Scripts::UUtility::Extend_Kinetra::PanelToastScript>(true)) {
            const engine::SceneNode* back = toast->mGameGroupBack.get();
            const engine::Text* text = toast->mTextToast.get();
            if (back != nullptr && back->activeInHierarchy() && text != nullptr) {
                return text->text();
            }
        }
        return {};
    }

    TempFolder mFolder;
    std::unique_ptr<engine::Runtime> mRuntime;
    engine::InputState* mInput = nullptr;
    std::vector<std::string> mErrors;
};
