/*
 * Builds the audio player's editor on the shared player frame: the constructor joins the content
 * rows and the page rows, lays out the form and then passes the player setup a callback that opens
 * the track dialog. Editor and dialog both use the "MRAUDIO" traits.
 */
#include "mraudio_editor.h"

#include "pages/common/multimedia_frame.h"

namespace pages {

namespace {

const common::PlayerTraits &traits()
{
    return common::PlayerTraitsOf("MRAUDIO");
}

} // namespace

TMRAudioW::TMRAudioW(QWidget *parent)
    : formkit::Form(QStringLiteral("MRAudioW"), parent)
{
    std::vector<shell::ControlRow> rows = common::PlayerContentRows(traits());
    for (const shell::ControlRow &row : common::PlayerPageRows())
        rows.push_back(row);
    common::BuildFrame(*this, common::TraitsOf("MRAUDIO"), rows);
    common::SetUpPlayerEditor(*this, traits(), [this] { TablaPaxinasDblClick(); });
}

void TMRAudioW::TablaPaxinasDblClick()
{
    TPonMRAudioW dialog(*this);
    dialog.open();
}

TPonMRAudioW::TPonMRAudioW(formkit::Form &editor)
    : common::PlayerDialog(QStringLiteral("PonMRAudioW"), editor, common::PlayerTraitsOf("MRAUDIO"), {})
{
}

} // namespace pages
