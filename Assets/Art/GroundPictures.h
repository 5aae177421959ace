#pragma once

// The endless field under the car: one seamless tile of a city plaza seen from above.
class GroundPictures {
public:
    GroundPictures() = delete;

    static void registerAll();
};
