#include "moodle_export.h"

#include "formkit/bytes.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "media.h"

#include <QFileInfo>
#include <QLabel>

namespace shell {

using formkit::Kind;

namespace {
constexpr int exportWidth = 431;
constexpr int exportHeight = 145;
const QString archiveName = QStringLiteral("plexon.zip");
} // namespace

QString MoodleModuleArchive()
{
    return ProgramFolder + QStringLiteral("Arquivos") + PathSeparator + QStringLiteral("Moodle") +
           PathSeparator + archiveName;
}

TMoodleExtW::TMoodleExtW(QWidget *owner)
    : ModalForm(QStringLiteral("MoodleExtW"), owner)
{
    if (window()) {
        window()->setWindowTitle(QStringLiteral("Moodle plugin"));
        window()->setFixedSize(exportWidth, exportHeight);
    }
    setFixedSize(exportWidth, exportHeight);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *title = add<QLabel>(QStringLiteral("ExtensionMoodle"), Kind::Label, this,
                              QStringLiteral("Extensión"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setWordWrap(true);
    title->setGeometry(12, 2, exportWidth - 70, 32);
    auto *image1 = add<formkit::ImageView>(QStringLiteral("Image1"), Kind::Image, this);
    image1->setGeometry(exportWidth - 52, 4, 40, 30);
    auto *line = add<formkit::Shape>(QStringLiteral("Shape14"), Kind::Shape, this);
    line->setGeometry(12, 36, exportWidth - 24, 2);
    line->setPenWidth(0);
    line->setBrushColor(0x808080);

    add<QLabel>(QStringLiteral("Destino"), Kind::Label, this, QStringLiteral("Destino"))
        ->setGeometry(12, 50, 80, 20);
    m_directorioGardar =
        add<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"), Kind::DirectoryEdit, this);
    m_directorioGardar->setGeometry(12, 72, exportWidth - 24, 26);
    connect(m_directorioGardar, &formkit::DirectoryEdit::textChanged, this,
            [this] { DirectorioGardarChange(); });

    auto *cancel =
        add<formkit::SpeedButton>(QStringLiteral("PalabraCancelar"), Kind::SpeedButton, this);
    cancel->setHint(QStringLiteral("Cancelar"));
    StyleSpeedButton(cancel, QStyle::SP_DialogCancelButton, QRect(12, 106, 32, 32));
    connect(cancel, &QToolButton::clicked, this, [this] { PalabraCancelarClick(); });
    m_palabraAceptar =
        add<formkit::SpeedButton>(QStringLiteral("PalabraAceptar"), Kind::SpeedButton, this);
    m_palabraAceptar->setHint(QStringLiteral("Aceptar"));
    StyleSpeedButton(m_palabraAceptar, QStyle::SP_DialogOkButton,
                     QRect(exportWidth - 44, 106, 32, 32));
    m_palabraAceptar->setEnabled(false);
    connect(m_palabraAceptar, &QToolButton::clicked, this, [this] { PalabraAceptarClick(); });

    FormCreate();
}

void TMoodleExtW::FormCreate()
{
    TranslateForms();
}

void TMoodleExtW::DirectorioGardarChange()
{
    m_palabraAceptar->setEnabled(!formkit::trimControl(m_directorioGardar->text()).isEmpty());
}

void TMoodleExtW::PalabraAceptarClick()
{
    // The folder as typed, blanks included: it is the folder the author named.
    const QString folder = m_directorioGardar->text();
    if (!QFileInfo(folder).isDir()) {
        formkit::dialogs().warning(UiText(QStringLiteral("MPa6")));
        return;
    }
    const QString source = MoodleModuleArchive();
    if (!QFileInfo(source).isFile()) {
        formkit::dialogs().error(UiText(QStringLiteral("MSenMoodle")) + QStringLiteral(": ") +
                                 source);
        return;
    }
    const QString target = folder + PathSeparator + archiveName;
    if (!CopyFileReplacing(source, target)) {
        formkit::dialogs().error(UiText(QStringLiteral("MErroMoodle")) + QStringLiteral(": ") +
                                 target);
        return;
    }
    formkit::dialogs().information(UiText(QStringLiteral("MCreado01")) + QStringLiteral(": ") +
                                   target);
    closeForm(QDialog::Accepted);
}

void TMoodleExtW::PalabraCancelarClick()
{
    closeForm(QDialog::Rejected);
}

} // namespace shell
