/*
 * Runs the code maker from a command line. run parses the arguments, starts a runtime, resolves
 * the wanted object either inside an instantiated template or in the loaded scene, and points a
 * CodeMakerScript at it. That script hands its text over through the log, so a listener gathers
 * the matching messages and run writes them to pOut at the end. Both look-ups share walk, which
 * also reports how far it got, and reportMissing uses that to list the names that exist at that
 * point.
 */
#include "Assets/Scenes/SceneCodeMaker.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "Assets/Scenes/GameScene.h"
#include "Assets/Scripts/UUtility/Code/CodeMakerScript.h"
#include "Assets/Scripts/UUtility/Code/FieldCodeMaker.h"
#include "engine/core/LogType.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneNode.h"
#include "engine/render/Screen.h"

namespace {

using Assets::Scripts::UUtility::Code::CodeMakerScript;
using Assets::Scripts::UUtility::Code::FieldCodeMaker;

struct Options {
    bool isHandlers = false;
    std::optional<std::string> prefab;
    std::string path;
};

// Flags and the path may come in any order. The first bad argument ends the parsing with its
// message already on pErr; run then adds the usage text.
std::optional<Options> parse(const std::vector<std::string>& pArguments, std::ostream& pErr) {
    Options options;
    bool hasPath = false;
    for (std::size_t i = 0; i < pArguments.size(); ++i) {
        const std::string& a = pArguments[i];
        if (a == "--handlers") {
            options.isHandlers = true;
        } else if (a == "--template") {
            if (i + 1 >= pArguments.size() || pArguments[i + 1].empty()) {
                pErr << "codemaker: --template needs a resource path\n";
                return std::nullopt;
            }
            // The increment takes the next argument as the value, so a resource path is not read
            // again as an object path.
            options.prefab = pArguments[++i];
        } else if (a.starts_with("--") || hasPath) {
            pErr << "codemaker: unexpected argument \"" << a << "\"\n";
            return std::nullopt;
        } else {
            options.path = a;
            hasPath = true;
        }
    }
    // --handlers alone ends here, since it does not say which object to read. With a template an
    // empty path is fine and means the template's root.
    if (!options.prefab && options.path.empty()) {
        pErr << "codemaker: name an object of the scene or a template\n";
        return std::nullopt;
    }
    return options;
}

// The object at the path below pStart (pStart itself for an empty path); otherwise null, with the
// deepest object found and the rest of the path.
engine::SceneNode* walk(engine::SceneNode* pStart, std::string_view pPath, engine::SceneNode*& pDeepest) {
    engine::SceneNode* node = pStart;
    pDeepest = pStart;
    while (node != nullptr && !pPath.empty()) {
        const std::size_t slash = pPath.find('/');
        // For "GroupBack/ImageFrame" the first pass looks up GroupBack and leaves ImageFrame for
        // the second. Without a slash, find gives npos and substr takes the whole rest.
        node = node->findChild(pPath.substr(0, slash));
        if (node != nullptr) {
            pDeepest = node;
        }
        pPath = slash == std::string_view::npos ? std::string_view() : pPath.substr(slash + 1);
    }
    return node;
}

// "/Canvas/MainMenuGUI" loses its leading slash, Canvas is matched against the root objects and
// MainMenuGUI goes to walk. The first root with the name decides: another root of the same name is
// not tried when the rest of the path fails. pDeepest stays null when no root matches, which makes
// reportMissing list the roots.
engine::SceneNode* findInScene(std::string_view pPath, engine::SceneNode*& pDeepest) {
    while (pPath.starts_with('/')) {
        pPath.remove_prefix(1);
    }
    const std::size_t slash = pPath.find('/');
    const std::string_view rootName = pPath.substr(0, slash);
    pDeepest = nullptr;
    for (engine::SceneNode* node : engine::SceneNode::allNodes(true)) {
        if (node->parent() == nullptr && node->name() == rootName) {
            return walk(node, slash == std::string_view::npos ? std::string_view() : pPath.substr(slash + 1),
                        pDeepest);
        }
    }
    return nullptr;
}

void reportMissing(const std::string& pWanted, const engine::SceneNode* pDeepest, std::ostream& pErr) {
    pErr << "codemaker: no object \"" << pWanted << "\"";
    if (pDeepest != nullptr) {
        pErr << "; \"" << pDeepest->name() << "\" holds:";
        for (std::size_t i = 0; i < pDeepest->childCount(); ++i) {
            pErr << (i == 0 ? " " : ", ") << pDeepest->child(i)->name();
        }
    } else {
        pErr << "; the scene's roots are:";
        bool first = true;
        for (const engine::SceneNode* node : engine::SceneNode::allNodes(true)) {
            if (node->parent() == nullptr) {
                pErr << (first ? " " : ", ") << node->name();
                first = false;
            }
        }
    }
    pErr << "\n";
}

}  // namespace

int SceneCodeMaker::run(const std::vector<std::string>& pArguments, std::ostream& pOut, std::ostream& pErr) {
    const std::optional<Options> options = parse(pArguments, pErr);
    if (!options) {
        pErr << kUsage;
        return 2;
    }
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.logToConsole = false;
    engine::Runtime runtime(runtimeOptions);
    std::string text;
    // Has to be attached before the maker runs, because its text arrives only as log messages. The
    // type and header tests keep other log output out of the result.
    runtime.logNotifier().logMessageReceived().add([&text](const std::string& message, const std::string&,
                                                           engine::LogType type) {
        if (type == engine::LogType::Log && std::string_view(message).starts_with(FieldCodeMaker::kHeader)) {
            text += message;
        }
    });
    engine::Screen::setResolution(540, 960);
    GameScene::registerContent();

    engine::SceneNode* view = nullptr;
    engine::SceneNode* deepest = nullptr;
    std::string wanted = options->path;
    if (options->prefab) {
        const auto prefab = engine::Resources::loadPrefab(*options->prefab);
        if (!prefab) {
            pErr << "codemaker: no object template \"" << *options->prefab << "\"\n";
            return 1;
        }
        view = walk(engine::Object::instantiate(prefab), options->path, deepest);
        wanted = *options->prefab + (options->path.empty() ? "" : " : " + options->path);
    } else {
        GameScene::loadScene();
        view = findInScene(options->path, deepest);
    }
    if (view == nullptr) {
        reportMissing(wanted, deepest, pErr);
        return 1;
    }
    auto* maker = engine::SceneNode::create("CodeMaker")->addComponent<CodeMakerScript>();
    maker->PGameView = view;
    if (options->isHandlers) {
        maker->onClick_MakeOnClickCode();
    } else {
        maker->onClick_MakeChildDeclareCode();
    }
    pOut << text;
    return 0;
}
