#pragma once

// The video player page editor: a list of up to 50 videos (label, MP4 and
// Ogg video, text, size, muted, autoplay, loop, poster, start and end
// second), the button bar's and text bar's look, and the frame's statement,
// page and publishing fields.

#include "formkit/form.h"
#include "pages/common/player.h"
#include "shell/publish_mode.h"

namespace pages {

class TMRVideoW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMRVideoW(QWidget *parent = nullptr);

    // Opens the entry dialog on the selected row.
    void TablaPaxinasDblClick();
};

// The entry dialog: one video at a time, written straight into the editor's list.
class TPonMRVideoW : public common::PlayerDialog
{
    Q_OBJECT
public:
    explicit TPonMRVideoW(formkit::Form &editor);

    int StoreVideoRow() { return StoreRow(); }
    void ShowVideoRow() { ShowRow(); }

protected:
    void storeExtra(formkit::StringGrid &grid, int row) override;
    void showExtra(const formkit::StringGrid &grid, int row) override;
};

namespace mrvideo {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace mrvideo

} // namespace pages
