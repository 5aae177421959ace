/*
 * Looks variables up through one stored function, which either asks the process on each call or
 * searches a table it holds itself, so callers need not know which they have.
 */
#include "engine/platform/Environment.h"

#include <cstdlib>
#include <utility>

namespace engine {

Environment::Environment()
    : mLookup([](const std::string& pName) -> std::optional<std::string> {
          // A null means unset; a variable set to nothing comes back as an empty string, which
          // getNonEmpty then drops.
          const char* value = std::getenv(pName.c_str());
          return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
      }) {}

Environment Environment::fromMap(std::map<std::string, std::string> pVariables) {
    return Environment(
        [variables = std::move(pVariables)](const std::string& pName) -> std::optional<std::string> {
            const auto found = variables.find(pName);
            return found != variables.end() ? std::optional<std::string>(found->second) : std::nullopt;
        });
}

std::optional<std::string> Environment::getNonEmpty(const std::string& pName) const {
    std::optional<std::string> value = get(pName);
    return value && !value->empty() ? value : std::nullopt;
}

}  // namespace engine
