/*
 * Turns a resource name into a picture, trying the sources in a fixed order. load looks in the
 * runtime's cache first and leaves the work to makeShared, which tries a PNG file, then an SVG
 * file, then the generator registry, and ends with the placeholder. make takes the same path but
 * skips the cache and copies the result. Callers therefore get a picture even when every source
 * fails, and the reason goes to the log.
 */
#include "engine/picture/Pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <optional>

#include "engine/core/Debug.h"
#include "engine/core/MadeOnce.h"
#include "engine/core/Resources.h"
#include "engine/picture/PictureCache.h"
#include "engine/picture/SdlPictureSurface.h"

namespace engine {

namespace {

constexpr int kMaxSide = 8192;

MadeOnce<Picture>& registry() {
    // Constructed on first use, so generators may be registered from static initialisers in other
    // source files.
    static MadeOnce<Picture> r;
    return r;
}

// Takes over the surface and frees it, also when the conversion gives an empty picture.
std::optional<Picture> fromSurface(SDL_Surface* loaded) {
    if (loaded == nullptr) {
        return std::nullopt;
    }
    Picture picture = pictureFromSdlSurface(loaded);
    SDL_FreeSurface(loaded);
    if (picture.empty()) {
        return std::nullopt;
    }
    return picture;
}

std::optional<Picture> loadFile(const std::filesystem::path& file, bool svg, int width, int height) {
    SDL_RWops* rw = SDL_RWFromFile(file.string().c_str(), "rb");
    if (rw == nullptr) {
        return std::nullopt;
    }
    // Sizing needs both sides above zero; with 200 by 0 the SVG is drawn at its own size. Neither
    // call closes rw here, so the one close below serves both.
    SDL_Surface* surface =
        svg && width > 0 && height > 0 ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (surface == nullptr) {
        Debug::logError("Picture file '" + file.string() + "' could not be read: " + IMG_GetError());
    }
    return fromSurface(surface);
}

std::optional<std::filesystem::path> existing(std::string_view name, std::string_view extension) {
    // Resources::resolve refuses (with an error line) names that leave the folder.
    auto path = Resources::resolve(name, extension);
    std::error_code ec;
    if (path && std::filesystem::is_regular_file(*path, ec)) {
        return path;
    }
    return std::nullopt;
}

}  // namespace

void Pictures::registerGenerator(std::string name, Generator generator) {
    registry().set(std::move(name), std::move(generator));
}

bool Pictures::hasGenerator(std::string_view name) {
    return registry().has(name);
}

std::vector<std::string> Pictures::generatorNames() {
    return registry().names();
}

void Pictures::prepare(const std::vector<std::string>& names) {
    registry().prepare(names);
}

std::shared_ptr<const Picture> Pictures::makeShared(std::string_view name, int width, int height) {
    // One side out of range drops both: 9000 by 100 becomes 0 by 0, the drawing's own size.
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) {
        width = height = 0;
    }
    if (!name.empty()) {
        // An existing PNG that cannot be read does not lead to the SVG; the search goes on with
        // the generator.
        if (auto png = existing(name, ".png")) {
            if (auto picture = loadFile(*png, false, 0, 0)) {
                return std::make_shared<const Picture>(std::move(*picture));
            }
        } else if (auto svg = existing(name, ".svg")) {
            if (auto picture = loadFile(*svg, true, width, height)) {
                return std::make_shared<const Picture>(std::move(*picture));
            }
        }
    }
    if (registry().has(name)) {
        std::string error;
        auto picture = registry().get(name, error);
        if (picture == nullptr) {
            Debug::logError("Picture generator '" + std::string(name) + "' failed: " + error);
        } else if (picture->empty()) {
            Debug::logError("Picture generator '" + std::string(name) + "' drew an empty picture");
        } else {
            return picture;
        }
        return std::make_shared<const Picture>(Picture::missing());
    }
    Debug::logError("Picture '" + std::string(name) + "' not found: no file " + std::string(name) +
                    ".png or .svg under the resources folder and no generator");
    return std::make_shared<const Picture>(Picture::missing());
}

Picture Pictures::make(std::string_view name, int width, int height) {
    return *makeShared(name, width, height);
}

std::shared_ptr<const Picture> Pictures::load(std::string_view name, int width, int height) {
    // Holds the size as asked, before makeShared adjusts it. A PNG asked for at 0 by 0 and at 64
    // by 64 is thus loaded and kept twice.
    const PictureCache::Key key{std::string(name), width, height};
    PictureCache* cache = PictureCache::instance();
    if (cache != nullptr) {
        if (auto found = cache->find(key)) {
            return found;
        }
    }
    auto picture = makeShared(name, width, height);
    if (cache != nullptr) {
        // The placeholder is kept too, so a missing picture is not searched for and logged on each
        // load. A file added later goes unseen under this key until the cache is cleared.
        cache->put(key, picture);
    }
    return picture;
}

}  // namespace engine
