#pragma once
// The script function that mixes the sound of a screen capture and of the microphone into one
// track for a recorder, each through a gain of 0.7: mergeAudioStreams(screen, voice) gives the
// mixed stream's audio tracks, none when neither stream has sound.

#include <QString>

namespace pagekit {

QString CaptureMixScript();

} // namespace pagekit
