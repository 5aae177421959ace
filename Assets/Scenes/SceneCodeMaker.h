#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// The code maker as a developer's tool: builds the game scene (or one object template) headless and
// writes the code maker's text for the direct children of one of its objects.
//
//     codemaker [--handlers] [--template RESOURCE_PATH] [OBJECT_PATH]
//
// OBJECT_PATH names an object of the scene from its root ("/Canvas/MainMenuGUI"; inactive objects
// count) or, with --template, an object inside the template (its root when left out). The text is
// one declaration and one child look-up line per child, or with --handlers one empty click handler
// per child, with CR LF line ends.
class SceneCodeMaker {
public:
    static constexpr const char* kUsage =
        "usage: codemaker [--handlers] [--template RESOURCE_PATH] [OBJECT_PATH]\n"
        "  Writes the declarations and child look-ups (or, with --handlers, the empty click handlers)\n"
        "  for the direct children of an object of the game scene, e.g. /Canvas/MainMenuGUI, or of an\n"
        "  object template, e.g. --template PrefabObject/ThisGame/UI/RateUsPopup GroupBack/ImageFrame.\n";

    SceneCodeMaker() = delete;

    // 0 with the text on pOut; 1 when the object is not found, 2 for a wrong command line, each
    // with a message on pErr. Makes a runtime of its own: none may be current.
    static int run(const std::vector<std::string>& pArguments, std::ostream& pOut, std::ostream& pErr);
};
