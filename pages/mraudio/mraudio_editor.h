#pragma once

// The audio player page editor: a list of up to 50 tracks (title, MP3 and
// Ogg file, text, autoplay, loop, start and end second), the button bar's
// and text bar's look, and the frame's statement, page and publishing fields.

#include "formkit/form.h"
#include "pages/common/player.h"
#include "shell/publish_mode.h"

namespace pages {

class TMRAudioW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMRAudioW(QWidget *parent = nullptr);

    // Opens the track dialog on the selected row.
    void TablaPaxinasDblClick();
};

// The track dialog: one track at a time, written straight into the
// editor's list.
class TPonMRAudioW : public common::PlayerDialog
{
    Q_OBJECT
public:
    explicit TPonMRAudioW(formkit::Form &editor);

    int StoreTrack() { return StoreRow(); }
    void ShowTrack() { ShowRow(); }

protected:
    void storeExtra(formkit::StringGrid &, int) override {}
    void showExtra(const formkit::StringGrid &, int) override {}
};

namespace mraudio {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace mraudio

} // namespace pages
