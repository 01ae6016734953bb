// Publishes the form sites that the HTTP and browser tests play, into the web
// pages folder, each with a copy of the class's users site (coord/c00rd
// admin, luis/lu1s and marta/m4rta teachers, Ana/an4pass, berto/b3rto,
// carla/c4rla and alu01/clave01 to alu30/clave30 pupils):
//   server/formulario/encuesta   a public survey: paragraphs of the four kinds
//                                (the rich-text one with a trimmed toolbar),
//                                two inputs ("nome" required, "idade" the
//                                order of the index), a check box, a required
//                                radio group, a combo, a picture and a line;
//                                the answers menu and full screen on
//   server/formulario/privada    the same survey, private, its answers ordered by date
//   server/formulario/nomes      the same survey, public, its answers ordered by user name

#include "../usuarios/users_fixture.h"
#include "server/formulario/formulario_design.h"
#include "server/formulario/formulario_editor.h"
#include "server/formulario/formulario_site.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QSpinBox>

namespace {

namespace fm = server::formulario;
using fm::ControlKind;

class FormularioPagesTest : public servertest::ServerFixture
{
public:
    QString root() const
    {
        return testsupport::webPagesFolder() + QStringLiteral("server/formulario");
    }

    // Sets the cells of row 1 of the first free row of kind, from column 1.
    static void place(formkit::Form &page, ControlKind kind, int row, int x, int y, int width,
                      int height)
    {
        formkit::StringGrid &grid = *fm::GridOf(page, kind);
        if (kind == ControlKind::Line) {
            grid.setCell(fm::linecol::y, row, QString::number(y));
            return;
        }
        const bool image = kind == ControlKind::Image;
        grid.setCell(image ? fm::imagecol::x : fm::col::x, row, QString::number(x));
        grid.setCell(image ? fm::imagecol::y : fm::col::y, row, QString::number(y));
        grid.setCell(image ? fm::imagecol::width : fm::col::width, row, QString::number(width));
        grid.setCell(image ? fm::imagecol::height : fm::col::height, row, QString::number(height));
    }

    QString publishSurvey(const QString &usersSite, const QString &name, bool privateForm, int order)
    {
        std::unique_ptr<formkit::Form> page(fm::CreateEditor());
        formkit::Form &form = *page;
        page->find<QSpinBox>(QStringLiteral("anchoIma"))->setValue(700);
        page->find<QSpinBox>(QStringLiteral("altoIma"))->setValue(900);
        for (int i = 0; i < 4; ++i)
            fm::AddControl(form, ControlKind::Paragraph);
        auto &paragraphs = *fm::GridOf(form, ControlKind::Paragraph);
        const QStringList texts{QStringLiteral("Tell us about you~and your pets"),
                                QStringLiteral("Your story"), QStringLiteral("Edit me"),
                                QString()};
        const int tops[] = {10, 60, 150, 240};
        const int heights[] = {40, 70, 70, 300};
        for (int i = 0; i < 4; ++i) {
            paragraphs.setCell(fm::col::label, i + 1, QString::number(i));
            paragraphs.setCell(fm::col::content, i + 1, texts.at(i));
            paragraphs.setCell(fm::col::borderWidth, i + 1, QStringLiteral("1"));
            place(form, ControlKind::Paragraph, i + 1, 10, tops[i], 660, heights[i]);
        }
        fm::AddControl(form, ControlKind::Input);
        fm::AddControl(form, ControlKind::Input);
        auto &inputs = *fm::GridOf(form, ControlKind::Input);
        inputs.setCell(fm::col::htmlId, 1, QStringLiteral("nome"));
        inputs.setCell(fm::col::htmlId, 2, QStringLiteral("idade"));
        inputs.setCell(fm::col::required, 1, QStringLiteral("1"));
        inputs.setCell(fm::col::content, 1, QStringLiteral("Name"));
        inputs.setCell(fm::col::content, 2, QStringLiteral("Age"));
        place(form, ControlKind::Input, 1, 10, 560, 300, 26);
        place(form, ControlKind::Input, 2, 360, 560, 300, 26);
        fm::AddControl(form, ControlKind::Check);
        fm::GridOf(form, ControlKind::Check)->setCell(fm::col::content, 1, QStringLiteral("I have a cat"));
        place(form, ControlKind::Check, 1, 10, 610, 300, 0);
        fm::AddControl(form, ControlKind::Radio);
        auto &radios = *fm::GridOf(form, ControlKind::Radio);
        radios.setCell(fm::col::content, 1, QStringLiteral("Red|Green|Blue|"));
        radios.setCell(fm::col::label, 1, QStringLiteral("Colour"));
        radios.setCell(fm::col::required, 1, QStringLiteral("1"));
        place(form, ControlKind::Radio, 1, 10, 650, 300, 110);
        fm::AddControl(form, ControlKind::Combo);
        auto &combos = *fm::GridOf(form, ControlKind::Combo);
        combos.setCell(fm::col::content, 1, QStringLiteral("Dog|Cat|Fish|"));
        combos.setCell(fm::col::label, 1, QStringLiteral("Choose a pet"));
        place(form, ControlKind::Combo, 1, 360, 610, 300, 0);
        fm::AddControl(form, ControlKind::Image);
        fm::GridOf(form, ControlKind::Image)
            ->setCell(fm::imagecol::imageFile, 1, picture(QStringLiteral("sol.png"), 80, 60));
        place(form, ControlKind::Image, 1, 400, 670, 80, 60);
        fm::AddControl(form, ControlKind::Line);
        place(form, ControlKind::Line, 1, 0, 790, 0, 0);
        // A trimmed toolbar: no clipboard group, no document group.
        auto &toolbar = *page->find<formkit::StringGrid>(QStringLiteral("CKEditorTabla"));
        for (int row = 1; row <= 9; ++row)
            toolbar.setCell(0, row, QStringLiteral("0"));
        // The rows alone hold the design, as in an editor never shown.
        fm::ShowPagePanel(form);
        for (const fm::DesignedControl &c : fm::DesignedControls(form))
            delete fm::LiveControl(form, c.name);
        fm::RebuildOrderList(form);
        page->find<QSpinBox>(QStringLiteral("IndexForms"))->setValue(order);
        page->find<QCheckBox>(QStringLiteral("HaiMenu"))->setChecked(true);
        page->find<QCheckBox>(QStringLiteral("HaiFullScreen"))->setChecked(true);
        page->find<QCheckBox>(QStringLiteral("Privado"))->setChecked(privateForm);
        setText(form, "Tit", QStringLiteral("Survey ") + name);
        setText(form, "Tit_paxinas", QStringLiteral("Survey <") + name + QStringLiteral(">"));
        setText(form, "e_gardado", QStringLiteral("Saved"));
        setText(form, "e_borrado", QStringLiteral("Answer deleted"));
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioUsuarios"))->setText(usersSite);
        page->find<formkit::DirectoryEdit>(QStringLiteral("DirectorioGardar"))->setText(root());
        setText(form, "Iniciais", name);
        testsupport::DialogScript script;
        fm::GeneratePages(form, shell::PublishMode::Folder);
        EXPECT_EQ(script->texts(testsupport::Ask::Error), QStringList());
        return root() + QLatin1Char('/') + name;
    }
};

TEST_F(FormularioPagesTest, PublishesTheSitesTheBrowserTestsUse)
{
    QDir(root()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(root()));
    fillClass();
    addClassOfThirty();
    const QString aula = publishUsers(QStringLiteral("aula"), out());
    const struct
    {
        const char *name;
        bool privateForm;
        int order; // 0 the user name, 1 the date, 3 the age input
    } sites[] = {{"encuesta", false, 3}, {"privada", true, 1}, {"nomes", false, 0}};
    for (const auto &[name, privateForm, order] : sites) {
        const QString site = publishSurvey(aula, QString::fromLatin1(name), privateForm, order);
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/php/introdatos.php")).isFile()) << name;
        EXPECT_TRUE(QFileInfo(site + QStringLiteral("/ckeditor_4_6/ckeditor.js")).isFile()) << name;
        EXPECT_EQ(servertest::phpLintFailures(site), QStringList()) << name;
    }
}

} // namespace
