#pragma once

// Short real sounds and videos for tests, made by ffmpeg from its test sources, and a
// picture rewritten in place as an image tool saves it.

#include <QColor>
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

// Writes a picture of colour over the PNG at path, as an image tool saves an edited picture:
// the same path, width, height and byte count (written uncompressed), and the modification
// time set back to the old one, so that only the bytes tell the two apart. False on failure.
bool RewritePictureInPlace(const QString &path, QColor colour);

} // namespace testsupport
