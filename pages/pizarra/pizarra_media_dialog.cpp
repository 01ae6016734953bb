#include "pizarra_media_dialog.h"

#include "formkit/widgets.h"
#include "pizarra_editor.h"
#include "shell/dialog_drag.h"
#include "shell/globals.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace pages {

using formkit::Kind;

TPonAudioVideoW::TPonAudioVideoW(TMPizarraW &editor, formkit::StringGrid &grid, bool video)
    : shell::ModalForm(QStringLiteral("PonAudioVideoW"), editor.window())
    , m_editor(editor)
    , m_grid(grid)
    , m_video(video)
{
    build();
    shell::TranslateForms();
    for (const char *name : {"vidLabel", "vidfile", "vidEscolle", "BQuitaVid"})
        find<QWidget>(QString::fromLatin1(name))->setVisible(video);
    for (const char *name : {"sonLabel", "sonFile", "sonEscolle", "BQuitaSon"})
        find<QWidget>(QString::fromLatin1(name))->setVisible(!video);
    LoadRow();
}

void TPonAudioVideoW::build()
{
    if (window())
        window()->setWindowFlag(Qt::FramelessWindowHint);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = add<QFrame>(QStringLiteral("Panel1"), this);
    panel->setFrameShape(QFrame::Box);
    outer->addWidget(panel);
    auto *grid = new QGridLayout(panel);

    auto *handle = shell::AddDragBanner(*this, QStringLiteral("Cab"), panel, 420,
                                        m_editor.window());
    grid->addWidget(handle, 0, 0, 1, 4);

    const auto filePart = [&](int row, const char *label, const char *caption, const char *field,
                              const char *pick, const char *clear) {
        auto *text = add<QLabel>(QString::fromLatin1(label), panel);
        text->setText(QString::fromUtf8(caption));
        grid->addWidget(text, row, 0);
        auto *edit = add<QLineEdit>(QString::fromLatin1(field), Kind::Edit, panel);
        edit->setReadOnly(true);
        edit->setMinimumWidth(280);
        grid->addWidget(edit, row, 1);
        auto *choose = add<QToolButton>(QString::fromLatin1(pick), Kind::SpeedButton, panel);
        choose->setText(QStringLiteral("…"));
        grid->addWidget(choose, row, 2);
        auto *empty = add<QToolButton>(QString::fromLatin1(clear), Kind::SpeedButton, panel);
        empty->setText(QStringLiteral("✖"));
        grid->addWidget(empty, row, 3);
        onClick(empty, [edit] { edit->clear(); });
        return std::pair{edit, choose};
    };
    const auto [video, pickVideo] = filePart(1, "vidLabel", "mp4, ogv, webm", "vidfile", "vidEscolle", "BQuitaVid");
    const auto [sound, pickSound] = filePart(2, "sonLabel", "mp3, ogg", "sonFile", "sonEscolle", "BQuitaSon");
    onClick(pickVideo, [video] { shell::PickMediaFile(QStringLiteral("AbreVariosVideo1"), video); });
    onClick(pickSound, [sound] { shell::PickMediaFile(QStringLiteral("AbreVariosAudio"), sound); });

    auto *size = new QHBoxLayout;
    for (const auto &[name, value] : {std::pair{"anchoInicio", 320}, std::pair{"altoInicio", 240}}) {
        auto *spin = add<QSpinBox>(QString::fromLatin1(name), Kind::SpinEdit, panel);
        spin->setRange(50, 2000);
        spin->setValue(value);
        shell::SetHintKey(spin, QString::fromLatin1(name[1] == 'n' ? "Ancho" : "alto"));
        size->addWidget(spin);
        if (std::string_view(name) == "anchoInicio") {
            auto *by = add<QLabel>(QStringLiteral("Label1"), panel);
            by->setText(QStringLiteral("X"));
            size->addWidget(by);
        }
    }
    auto *pixels = add<QLabel>(QStringLiteral("Label2"), panel);
    shell::SetTextKey(pixels, QStringLiteral("Label37"));
    size->addWidget(pixels);
    size->addStretch();
    grid->addLayout(size, 3, 1, 1, 3);
    auto *titleLabel = add<QLabel>(QStringLiteral("SCORMDescri"), panel);
    titleLabel->setText(shell::UiText(QStringLiteral("SCORMDescri")));
    grid->addWidget(titleLabel, 4, 0);
    grid->addWidget(add<QLineEdit>(QStringLiteral("t1"), Kind::Edit, panel), 4, 1, 1, 3);

    const FootButtons foot = addFootButtons(panel, Stepping::UpDown);
    grid->addLayout(foot.row, 5, 0, 1, 4);
    onClick(foot.accept, &TPonAudioVideoW::PalabraAceptarClick);
    onClick(foot.cancel, &TPonAudioVideoW::PalabraCancelarClick);
    onClick(foot.previous, [this] { StoreRow(Step::Previous); });
    onClick(foot.next, [this] { StoreRow(Step::Next); });
}

void TPonAudioVideoW::StoreRow(Step step)
{
    auto *file = find<QLineEdit>(m_video ? QStringLiteral("vidfile") : QStringLiteral("sonFile"));
    const int row = std::max(1, m_grid.currentRow());
    const bool wrote = !file->text().trimmed().isEmpty();
    if (wrote) {
        m_grid.setCell(0, row, file->text());
        m_grid.setCell(1, row, find<QSpinBox>(QStringLiteral("anchoInicio"))->text());
        m_grid.setCell(2, row, find<QSpinBox>(QStringLiteral("altoInicio"))->text());
        m_grid.setCell(3, row, find<QLineEdit>(QStringLiteral("t1"))->text());
    }
    if (step == Step::Next && wrote && row < m_grid.rowCount() - 1)
        m_grid.setCurrentCell(row + 1, 0);
    if (step == Step::Previous && row >= 2)
        m_grid.setCurrentCell(row - 1, 0);
    LoadRow();
}

void TPonAudioVideoW::LoadRow()
{
    const int row = std::max(1, m_grid.currentRow());
    find<QLineEdit>(m_video ? QStringLiteral("vidfile") : QStringLiteral("sonFile"))->setText(m_grid.cell(0, row));
    if (!m_grid.cell(1, row).isEmpty()) {
        find<QSpinBox>(QStringLiteral("anchoInicio"))->setValue(m_grid.cell(1, row).toInt());
        find<QSpinBox>(QStringLiteral("altoInicio"))->setValue(m_grid.cell(2, row).toInt());
    }
    find<QLineEdit>(QStringLiteral("t1"))->setText(m_grid.cell(3, row));
}

void TPonAudioVideoW::PalabraAceptarClick()
{
    StoreRow(Step::None);
    closeForm(QDialog::Accepted);
}

void TPonAudioVideoW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace pages
