#pragma once

// What comes from the sky: the sky laser's two moods and its ring, the bomber and its shadow, and
// the clouds of the cloud field beside the first cloud of EffectPictures.
class SkyPictures {
public:
    SkyPictures() = delete;

    static void registerAll();
};
