#pragma once

// The game's side of the input layer's recorder (engine::InputRecorder), on the current runtime:
// each log starts the shared random source from its seed (the first log from the seed the source
// started with, --seed's or the clock's; each later one from a draw of the source), and keeps the
// run, boss fight or screen asked for before its scene load, so that a replay starts it again.
namespace GameRecording {

void install();

}  // namespace GameRecording
