#pragma once

// The pictures of the rate and like prompts: the popup's card, its stars and buttons, the like
// button and its thumb.
class PromptPictures {
public:
    PromptPictures() = delete;

    static void registerAll();
};
