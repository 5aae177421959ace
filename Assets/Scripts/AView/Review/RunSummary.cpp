/*
 * Turns a run's figures into one JSON object by plain string joining. toJson writes the lost lives
 * first as an array of their own, passing each tag through causeName, then sets that array after
 * the fixed fields.
 */
#include "Assets/Scripts/AView/Review/RunSummary.h"

#include <cstdio>

namespace Assets::Scripts::AView::Review {

namespace {

// Two fixed decimals: 12.345678 gives 12.35, and a whole 3 gives 3.00.
std::string number(float pValue) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(pValue));
    return text;
}

// A JSON string of text that holds no quote, backslash or control character (the summary's own).
std::string quoted(std::string_view pText) {
    std::string out = "\"";
    for (const char c : pText) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned>(static_cast<unsigned char>(c)));
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace

std::string_view RunSummary::causeName(std::string_view pTag) {
    if (pTag == "Police") {
        return "police";
    }
    if (pTag == "Missile") {
        return "missile";
    }
    if (pTag == "Bomb" || pTag == "FallBomb") {
        return "bomb";
    }
    if (pTag == "Bullet") {
        return "bullet";
    }
    if (pTag == "Tank") {
        // The tanks and the survival bosses that hurt on contact.
        return "boss";
    }
    if (pTag == "Laser") {
        return "laser";
    }
    return "other";
}

std::string RunSummary::toJson() const {
    std::string lives = "[";
    for (const LostLife& life : livesLost) {
        // The opening bracket is one character, so a greater size means an entry is already there
        // and needs a comma after it.
        if (lives.size() > 1) {
            lives += ",";
        }
        lives += "{\"cause\":" + quoted(causeName(life.cause)) + ",\"seconds\":" + number(life.seconds) + "}";
    }
    lives += "]";
    // A mode other than bossmode is written as "game".
    return "{\"seed\":" + std::to_string(seed) +
           ",\"mode\":" + quoted(mode == GameState::bossmode ? "boss" : "game") +
           ",\"score\":" + std::to_string(score) + ",\"stage\":" + quoted(stage) +
           ",\"seconds\":" + number(seconds) + ",\"coins\":" + std::to_string(coins) +
           ",\"items\":" + std::to_string(items) + ",\"policeWrecked\":" + std::to_string(policeWrecked) +
           ",\"closeCalls\":" + std::to_string(closeCalls) + ",\"livesLost\":" + lives + "}";
}

}  // namespace Assets::Scripts::AView::Review
