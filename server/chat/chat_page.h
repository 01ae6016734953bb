#pragma once

// The chat room: a page folder whose index.php is both the page and its
// endpoint (long polling), with a log of the newest lines kept in a private
// data folder. The editor "SchatW" sets its look and size.

#include "shell/publish_mode.h"

#include <QString>

namespace formkit {
class Form;
}

namespace server {

// Creates the chat editor with every component, its creation steps done.
formkit::Form *CreateChatEditor();

// Writes css/plexonChat.css into pageFolder (ending in "/").
void WriteChatCss(const formkit::Form &form, const QString &pageFolder);
// The generate operation ("index" preview or "publica").
void GenerateChat(formkit::Form &form, shell::PublishMode mode);
// The project save.
void SaveChatProject(formkit::Form &form, const QString &saveAs);

} // namespace server
