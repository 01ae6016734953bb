#include "blockly_page.h"

#include "blockly_workspace.h"
#include "formkit/guard.h"
#include "pagekit/page_text.h"
#include "pagekit/publish_target.h"
#include "pagekit/settings_header.h"
#include "shell/folders.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace activities::blockly {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;

bool offersMovement(const formkit::Form &form, const BlocklyVariant &variant)
{
    const bool steps = FieldChecked(form, QStringLiteral("haiMover1"));
    return &variant == &MoverVariant() ? steps || FieldChecked(form, QStringLiteral("haiMover0"))
                                       : steps;
}

} // namespace

bool CheckBlocklyInputs(formkit::Form &form, const BlocklyVariant &variant)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QString passScore = FieldText(form, QStringLiteral("SCORMB_puntuacion")).trimmed();
    if (!digits.match(passScore).hasMatch()) {
        pagekit::RefuseInput(form,
                             shell::UiText(QStringLiteral("EscribaDatos")) +
                                 QStringLiteral(": SCORM ") + passScore,
                             QStringLiteral("SCORMB_puntuacion"), QStringLiteral("tabScorm"));
        return false;
    }
    // A learner without a block that moves could never reach anything.
    if (!offersMovement(form, variant)) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("SenContido")),
                             QStringLiteral("haiMover1"));
        return false;
    }
    if (form.findComponent(QStringLiteral("eti_grados")) &&
        FieldChecked(form, QStringLiteral("haiMover2")) &&
        !ValidAngleList(FieldText(form, QStringLiteral("eti_grados")))) {
        pagekit::RefuseInput(form, shell::UiText(QStringLiteral("BlocklyGraosErro")),
                             QStringLiteral("eti_grados"));
        return false;
    }
    return true;
}

pagekit::PageType BlocklyPageType(const QString &stem, bool goalPicture)
{
    pagekit::PageType type;
    type.stem = stem;
    type.fontFields = {QStringLiteral("FonteMensaxes"), QStringLiteral("chivataFontEnunciado")};
    type.traits.okKeyChecks = true;
    // The start button's animation may still run when a returning learner's
    // status ends the page at once; the canvas is cleared over it.
    type.traits.scormStopsAnimation = false;
    type.makeExtraFolders = [goalPicture](const QString &activityFolder) {
        const QString arquivos = shell::ProgramFolder + QStringLiteral("Arquivos/");
        QString folder = activityFolder;
        folder.chop(1);
        shell::CopyFolderContents(arquivos + QStringLiteral("blockly/blockly"), folder);
        QDir().mkpath(activityFolder + QStringLiteral("blocks/js"));
        if (goalPicture) {
            QDir().mkpath(activityFolder + QStringLiteral("blocks/ima"));
            QFile::copy(arquivos + QStringLiteral("images/fin.jpg"),
                        activityFolder + QStringLiteral("blocks/ima/fin.jpg"));
        }
    };
    return type;
}

QString FrameBridgeScript()
{
    return QStringLiteral("<script>") +
           pagekit::FillTemplate(QStringLiteral(":/blockly/blockly_bridge.js"),
                                 {{"LOOP_BUDGET", QString::number(LoopBudget)}}) +
           QStringLiteral("</script>");
}

} // namespace activities::blockly
