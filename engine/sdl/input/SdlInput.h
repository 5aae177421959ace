#pragma once

union SDL_Event;

namespace engine {

// Translates one polled SDL event into InputEvents for the current runtime's InputState: keys,
// mouse, fingers, game controllers (opened on SDL_CONTROLLERDEVICEADDED, closed on removal; needs
// SDL_INIT_GAMECONTROLLER) and window focus. Positions become screen pixels with y up, measured in
// the event's window (y as it is without one). Other events are ignored. The SDL backend calls it for every
// polled event.
void feedSdlEvent(const SDL_Event& event);

// Closes the controllers feedSdlEvent opened; the backend calls it before SDL_Quit.
void closeSdlControllers();

}  // namespace engine
