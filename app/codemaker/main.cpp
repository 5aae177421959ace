// codemaker: writes the declarations and handlers a screen component needs for its children.
#include <iostream>
#include <string>
#include <vector>

#include "Assets/Scenes/SceneCodeMaker.h"

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    for (const std::string& a : arguments) {
        if (a == "--help" || a == "-h") {
            std::cout << SceneCodeMaker::kUsage;
            return 0;
        }
    }
    return SceneCodeMaker::run(arguments, std::cout, std::cerr);
}
