// Start of the SCORM 1.2 session of a package page, written for this
// program (no published library provides it). The page's ready handler
// already reads the platform, so the connection opens while this script is
// evaluated; the page itself closes it when the learner leaves.
doLMSInitialize();
