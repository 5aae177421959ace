#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// Read access to environment variables: the process's own, or a fixed table for tests.
class Environment {
public:
    using Lookup = std::function<std::optional<std::string>(const std::string&)>;

    // The process's environment.
    Environment();
    static Environment fromMap(std::map<std::string, std::string> pVariables);

    // The variable's value; none when it is not set.
    std::optional<std::string> get(const std::string& pName) const { return mLookup(pName); }
    // The value, or none when it is unset or empty.
    std::optional<std::string> getNonEmpty(const std::string& pName) const;

private:
    explicit Environment(Lookup pLookup) : mLookup(std::move(pLookup)) {}

    Lookup mLookup;
};

}  // namespace engine
