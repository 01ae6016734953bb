#pragma once

namespace shell {

// The four ways an activity is published: a preview opened in the browser
// from the working folder, a folder of its own, a SCORM 1.2 package, or a
// package for a Moodle activity.
enum class PublishMode { Preview, Folder, Scorm, Moodle };

inline bool IsPackage(PublishMode mode)
{
    return mode == PublishMode::Scorm || mode == PublishMode::Moodle;
}

} // namespace shell
