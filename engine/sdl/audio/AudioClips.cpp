/*
 * Turns a sound name into an AudioClip. load asks the runtime's cache first and calls make on a
 * miss; make tries the files on disk, then the generators in the process-wide registry. A file
 * that cannot be read or decoded logs its own line, and control goes on to the generator. When
 * that gives nothing either, the result is null.
 */
#include "engine/sdl/audio/AudioClips.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/MadeOnce.h"
#include "engine/core/Resources.h"
#include "engine/sdl/audio/AudioClipCache.h"
#include "engine/sdl/audio/Synth.h"

namespace engine {

namespace {

constexpr int kRate = Synth::kSampleRate;

// Built on first use, so a generator registered during the static initialisation of another source
// file still finds the registry constructed.
MadeOnce<std::vector<float>>& registry() {
    static MadeOnce<std::vector<float>> r;
    return r;
}

// Gives a path only for a regular file; through the error_code a failed check counts as no file
// instead of throwing.
std::optional<std::filesystem::path> existing(std::string_view name, std::string_view extension) {
    auto path = Resources::resolve(name, extension);
    std::error_code ec;
    if (path && std::filesystem::is_regular_file(*path, ec)) {
        return path;
    }
    return std::nullopt;
}

// A WAV file as float stereo at the engine's rate (no mixer needed).
std::shared_ptr<AudioClip> loadWav(const std::filesystem::path& file, const std::string& name) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.string().c_str(), &wavFormat, &buffer, &length) == nullptr) {
        Debug::logError("Sound file '" + file.string() + "' could not be read: " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 2,
                          kRate) < 0) {
        SDL_FreeWAV(buffer);
        Debug::logError("Sound file '" + file.string() + "' has a format that cannot be converted");
        return nullptr;
    }
    // SDL converts in place, so the buffer needs room for the largest intermediate size, length
    // times len_mult. One second of 16-bit mono at 22050 Hz is 44100 bytes and becomes 352800
    // bytes as float stereo at 44100 Hz.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    // needed is 0 when the file already has the target format; the copied bytes are then the
    // samples, and the size is length instead of len_cvt.
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
        Debug::logError("Sound file '" + file.string() + "' could not be converted");
        return nullptr;
    }
    const std::size_t bytes = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return AudioClip::create(name, std::move(samples), 2, kRate);
}

// Any file the mixer reads (OGG), decoded to the mixer's format, which SdlAudio opens as float stereo.
std::shared_ptr<AudioClip> loadWithMixer(const std::filesystem::path& file, const std::string& name) {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec gives 0 while the mixer is closed, and Mix_LoadWAV can only decode to the
    // format of an open mixer.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) {
        Debug::logError("Sound file '" + file.string() + "' needs the sound device to be decoded");
        return nullptr;
    }
    // The chunk's bytes are copied as floats below, so samples of another format would be misread
    // as noise.
    if (format != AUDIO_F32SYS || channels < 1) {
        Debug::logError("Sound file '" + file.string() + "': the mixer is not open for float samples");
        return nullptr;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (chunk == nullptr) {
        Debug::logError("Sound file '" + file.string() + "' could not be read: " + Mix_GetError());
        return nullptr;
    }
    std::vector<float> samples(chunk->alen / sizeof(float));
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return AudioClip::create(name, std::move(samples), channels, rate);
}

}  // namespace

void AudioClips::registerGenerator(std::string name, Generator generator) {
    registry().set(std::move(name), std::move(generator));
}

std::vector<std::string> AudioClips::generatorNames() {
    return registry().names();
}

void AudioClips::prepare(const std::vector<std::string>& names) {
    registry().prepare(names);
}

std::shared_ptr<AudioClip> AudioClips::make(std::string_view name) {
    const std::string text(name);
    if (!name.empty()) {
        // The OGG is looked up only when there is no WAV, so an unreadable WAV leads straight to
        // the generator.
        if (auto wav = existing(name, ".wav")) {
            if (auto clip = loadWav(*wav, text)) {
                return clip;
            }
        } else if (auto ogg = existing(name, ".ogg")) {
            if (auto clip = loadWithMixer(*ogg, text)) {
                return clip;
            }
        }
    }
    if (!registry().has(name)) {
        Debug::logError("Sound '" + text + "' not found: no file " + text +
                        ".wav or .ogg under the resources folder and no generator");
        return nullptr;
    }
    std::string error;
    const auto samples = registry().get(name, error);
    if (samples == nullptr) {
        Debug::logError("Sound generator '" + text + "' failed: " + error);
        return nullptr;
    }
    // An exception from AudioClip::create over the generated samples becomes a log line and null,
    // like the failures above.
    try {
        return AudioClip::create(text, *samples, 1, kRate);
    } catch (const std::exception& e) {
        Debug::logError("Sound generator '" + text + "' failed: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<AudioClip> AudioClips::load(std::string_view name) {
    const std::string key(name);
    AudioClipCache* cache = AudioClipCache::instance();
    if (cache != nullptr && cache->contains(key)) {
        return cache->find(key);
    }
    auto clip = make(name);
    // A null clip is stored as well, so a missing sound is searched for and logged once per
    // runtime, not at each load. That is why the lookup above asks contains instead of testing
    // find for null.
    if (cache != nullptr) {
        cache->put(key, clip);
    }
    return clip;
}

}  // namespace engine
