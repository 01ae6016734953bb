#pragma once

// Short real sounds and videos for tests, made by ffmpeg from its test sources.

#include <QString>

namespace testsupport {

struct MediaShape
{
    double soundSeconds = 0.3;
    double videoSeconds = 0.4;
    int frameRate = 5;
    int frequency = 440;
    bool videoWithSound = false;
};

// Writes a sound (".mp3", ".ogg") or video (".mp4", ".ogv", ".webm", others) at path, in the
// format of its extension. Each kind and shape is made once per test process and copied after,
// since encoding is most of what a media test waits for. On failure returns ffmpeg's complaint
// (empty on success).
QString MakeMedia(const QString &path, const MediaShape &shape = {});

} // namespace testsupport
