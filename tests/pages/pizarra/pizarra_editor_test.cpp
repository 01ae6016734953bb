// The whiteboard editor: the bar's side as one choice, the pop-up master box,
// the four grids' operations, the audio and video dialog's stepping, and a
// board with every value away from its default saved, reopened and published
// the same.

#include "formkit/widgets.h"
#include "pizarra_fixture.h"
#include "project/project_opener.h"
#include "shell/media.h"
#include "support/archive_listing.h"
#include "support/readability.h"
#include "support/stored_values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using testsupport::scriptedDialogs;
namespace pizarra = pages::pizarra;

namespace {

class PizarraEditorTest : public pizarratest::PizarraFixture
{
protected:
    // Brings forward every tab that holds the list.
    static void showItsTab(QWidget &list)
    {
        for (QWidget *page = &list; page; page = page->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(
                    page->parentWidget() ? page->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(page);
    }
    // A mouse click on the list's row, as the teacher chooses an item.
    static void clickRowOf(formkit::StringGrid &list, int row)
    {
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                          list.visualRect(list.model()->index(row, 0)).center());
        QCoreApplication::processEvents();
    }
    QStringList sides()
    {
        QStringList on;
        for (const char *box : {"PosBarAbaixo", "PosBarArriba", "PosBarEsquerda", "PosBarDereita"})
            if (part<QCheckBox>(box)->isChecked())
                on << box;
        return on;
    }
    QStringList column(formkit::StringGrid *grid, int c)
    {
        QStringList cells;
        for (int r = 1; r < grid->rowCount(); ++r)
            cells << grid->cell(c, r);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        return cells;
    }
    QString save(const QString &name)
    {
        const QString path = m_outside.path() + "/" + name;
        scriptedDialogs().answerFile(path, "Gravar");
        pizarra::SaveProjectMedia(*m_editor, QStringLiteral("S"));
        return path;
    }
    // Every file of a published board, by its path in the folder, with its bytes.
    std::map<QString, QByteArray> published(const QString &name)
    {
        const QString out = m_outside.path() + "/out/";
        QDir().mkpath(out);
        output(out);
        setText("Iniciais", name);
        if (QFileInfo::exists(out + name))
            scriptedDialogs().answerYes();
        EXPECT_TRUE(pizarra::GeneratePages(*m_editor, shell::PublishMode::Folder));
        std::map<QString, QByteArray> files;
        QDirIterator it(out + name, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path.mid(out.size())] = testsupport::readAll(path);
        }
        return files;
    }
};

TEST_F(PizarraEditorTest, TheBarStaysOnExactlyOneSide)
{
    struct Case
    {
        const char *click;
        bool checkedAfter;
        const char *side;
    };
    const Case cases[] = {
        {"PosBarAbaixo", false, "PosBarArriba"},   // the checked bottom clicked again hands over to the top
        {"PosBarArriba", false, "PosBarAbaixo"},   // and the top back to the bottom
        {"PosBarEsquerda", true, "PosBarEsquerda"}, {"PosBarEsquerda", false, "PosBarAbaixo"},
        {"PosBarDereita", true, "PosBarDereita"},  {"PosBarDereita", false, "PosBarAbaixo"},
        {"PosBarArriba", true, "PosBarArriba"},
    };
    EXPECT_EQ(sides(), QStringList{"PosBarAbaixo"});
    for (const Case &c : cases) {
        part<QCheckBox>(c.click)->setChecked(c.checkedAfter);
        editor().PosBarMouseUp(c.click);
        EXPECT_EQ(sides(), QStringList{c.side}) << c.click;
    }
}

TEST_F(PizarraEditorTest, ThePopUpMasterBoxLeavesThePinAlone)
{
    check("ponFixar", false);
    check("PonoMenu", false);
    editor().PonoMenuClick();
    for (const char *box : {"ponCerrar", "ponRestaurar", "ponRotar", "ponMenos", "ponMais", "ponFixar"})
        EXPECT_FALSE(part<QCheckBox>(box)->isChecked()) << box;
    check("PonoMenu", true);
    editor().PonoMenuClick();
    for (const char *box : {"ponCerrar", "ponRestaurar", "ponRotar", "ponMenos", "ponMais"})
        EXPECT_TRUE(part<QCheckBox>(box)->isChecked()) << box;
    EXPECT_FALSE(part<QCheckBox>("ponFixar")->isChecked());
}

TEST_F(PizarraEditorTest, PicturesFillFromTheFirstEmptyRowAndFitTheirBox)
{
    QStringList files;
    for (int k = 0; k < 40; ++k)
        files << picture(QString("p%1.png").arg(k), 2000, 1000);
    pictureRow(1, files[0], 2000, 1000);
    pictureRow(2, files[1], 2000, 1000);
    pictureRow(3, files[2], 2000, 1000);
    shell::ProjectSaved = 1;
    editor().AddPictures(files.mid(3));
    const QStringList paths = column(editor().PanelFrases1(), 0);
    ASSERT_EQ(paths.size(), 29);
    // Each row holds a copy of its picture in the working folder, under the picture's name.
    EXPECT_EQ(paths[3], shell::PickedMediaFolder() + "/p3.png");
    EXPECT_EQ(paths[28], shell::PickedMediaFolder() + "/p28.png");
    EXPECT_EQ(testsupport::readAll(paths[28]), testsupport::readAll(files[28]));
    EXPECT_EQ(editor().PanelFrases1()->cell(1, 4), "2000");
    EXPECT_EQ(editor().PanelFrases1()->cell(3, 4), "=");

    struct Fit
    {
        int width, height;
        const char *stored;
    };
    const Fit fits[] = {{2000, 1000, "110x55"}, {50, 40, "50x40"}};
    for (const Fit &f : fits) {
        pictureRow(1, picture("fit.png", f.width, f.height), f.width, f.height);
        editor().PanelFrases1()->setCurrentCell(1, 0);
        part<QSpinBox>("anchoIma")->setValue(110);
        part<QSpinBox>("altoIma")->setValue(80);
        editor().PalabraAceptarClick();
        EXPECT_EQ(editor().PanelFrases1()->cell(1, 1) + "x" + editor().PanelFrases1()->cell(2, 1), f.stored);
        EXPECT_EQ(editor().PanelFrases1()->currentRow(), 2);
    }

    // "=" gives every picture the box exactly, the heading row keeps its headings.
    editor().FormShow();
    editor().PanelFrases1()->setCurrentCell(1, 0);
    part<QSpinBox>("anchoIma")->setValue(300);
    part<QSpinBox>("altoIma")->setValue(200);
    editor().Button1Click();
    for (int r = 1; r < pizarra::PictureRows; ++r)
        EXPECT_EQ(editor().PanelFrases1()->cell(1, r) + "x" + editor().PanelFrases1()->cell(2, r), "300x200") << r;
    EXPECT_EQ(editor().PanelFrases1()->cell(1, 0), shell::UiText("ancho"));
}

// A picture's box typed and left by a click on another picture fits that picture, as its ✔ would.
TEST_F(PizarraEditorTest, APictureLeftByAClickKeepsTheBoxTyped)
{
    pictureRow(1, picture("wide.png", 2000, 1000), 2000, 1000);
    pictureRow(2, picture("small.png", 50, 40), 50, 40);
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    testsupport::SettleLayouts();
    formkit::StringGrid &list = *editor().PanelFrases1();
    showItsTab(list);
    testsupport::SettleLayouts();
    const auto clickRow = [&](int row) { clickRowOf(list, row); };
    const auto typeNumber = [&](const char *name, int value) {
        auto *box = part<QSpinBox>(name);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
    };
    clickRow(1);
    typeNumber("anchoIma", 110);
    typeNumber("altoIma", 80);
    clickRow(2);
    EXPECT_EQ(list.cell(1, 1) + "x" + list.cell(2, 1), "110x55");
    EXPECT_EQ(part<QSpinBox>("anchoIma")->value(), 50) << "the clicked picture's own box";
    EXPECT_EQ(list.cell(1, 2) + "x" + list.cell(2, 2), "50x40") << "left as it was";
}

// A text preset typed and left by a click on another preset is stored in its
// row, as its store button would, and is there when it is clicked again and
// in the saved project.
TEST_F(PizarraEditorTest, ATextPresetLeftByAClickKeepsWhatWasTyped)
{
    textRow(1, "First");
    textRow(2, "Second");
    m_editor->resize(1280, 800);
    m_editor->show();
    QApplication::setActiveWindow(m_editor);
    formkit::StringGrid &list = *editor().PanelTextos();
    showItsTab(list);
    testsupport::SettleLayouts();
    const auto clickRow = [&](int row) { clickRowOf(list, row); };
    auto *text = part<QPlainTextEdit>("Texto1");
    clickRow(1);
    ASSERT_EQ(text->toPlainText(), "First");
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(text, " line");
    auto *size = part<QSpinBox>("tamaTexto");
    size->setFocus();
    QTest::keyClick(size, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(size, "27");
    clickRow(2);
    EXPECT_EQ(list.cell(0, 1), "First line");
    EXPECT_EQ(list.cell(7, 1), "27");
    EXPECT_EQ(text->toPlainText(), "Second") << "the clicked preset's own text";
    EXPECT_EQ(list.cell(0, 2), "Second") << "left as it was";
    clickRow(1);
    EXPECT_EQ(text->toPlainText(), "First line");
    EXPECT_EQ(size->value(), 27);

    // Moved up after a change: the change goes with its preset.
    clickRow(2);
    text->setFocus();
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(text, "!");
    click("SpeedButton9");
    EXPECT_EQ(list.cell(0, 1), "Second!");
    EXPECT_EQ(list.cell(0, 2), "First line");

    const QString project = save("board.plx");
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    EXPECT_EQ(editor().PanelTextos()->cell(0, 1), "Second!");
    EXPECT_EQ(editor().PanelTextos()->cell(0, 2), "First line");
    EXPECT_EQ(editor().PanelTextos()->cell(7, 2), "27");
}

TEST_F(PizarraEditorTest, RowsMoveAndGoWithinTheirItems)
{
    formkit::StringGrid *videos = editor().PanelVideo();
    mediaRow(videos, 1, "/a.mp4", 320, 240, "A");
    mediaRow(videos, 2, "/b.mp4", 320, 240, "B");
    mediaRow(videos, 3, "/c.mp4", 320, 240, "C");
    struct Case
    {
        int row;
        enum { Up, Down, Delete } op;
        const char *order;
        int selected;
    };
    const Case cases[] = {
        {1, Case::Up, "ABC", 1},     // the first item does not go up
        {3, Case::Down, "ABC", 3},   // the last filled row does not go down
        {2, Case::Up, "BAC", 1},     {1, Case::Down, "ABC", 2},
        {2, Case::Delete, "AC", 2},
    };
    shell::ProjectSaved = 1;
    for (const Case &c : cases) {
        videos->setCurrentCell(c.row, 0);
        if (c.op == Case::Up)
            editor().MoveRowUp(*videos);
        else if (c.op == Case::Down)
            editor().MoveRowDown(*videos);
        else {
            scriptedDialogs().answerYes();
            part<QAbstractButton>("SpeedButton13")->click(); // the videos' delete
            for (int k = 0; k < 3; ++k)
                QCoreApplication::processEvents();
        }
        EXPECT_EQ(column(videos, 3).join(""), c.order) << c.row;
        EXPECT_EQ(videos->currentRow(), c.selected) << c.row;
        EXPECT_EQ(shell::ProjectSaved, c.op == Case::Delete ? 0 : 1) << "moves leave the saved flag";
    }
    // Deleting the last row empties it.
    mediaRow(videos, 19, "/z.mp4", 320, 240, "Z");
    videos->setCurrentCell(19, 0);
    scriptedDialogs().answerYes();
    editor().DeleteRow(*videos);
    EXPECT_EQ(videos->cell(0, 19), "");
}

TEST_F(PizarraEditorTest, ATextStoredBelowEmptyRowsMovesUpAndReloads)
{
    part<QSpinBox>("tamaTexto")->setValue(31);
    formkit::ChooseValue(*part<QComboBox>("fonteBold"), "bold");
    part<formkit::ColorButton>("CorTexto2")->setButtonColor(0x123456);
    textRow(5, "A <b> & \"text\"\nline two");
    EXPECT_EQ(editor().PanelTextos()->cell(0, 1), "A <b> & \"text\"\nline two");
    EXPECT_EQ(editor().PanelTextos()->cell(7, 1), "31");
    EXPECT_EQ(editor().PanelTextos()->cell(6, 1), "bold");
    EXPECT_EQ(editor().PanelTextos()->cell(10, 1), "$00123456");
    EXPECT_EQ(editor().PanelTextos()->cell(5, 1), "clBlack");
    part<QSpinBox>("tamaTexto")->setValue(10);
    editor().PanelTextos()->setCurrentCell(1, 0);
    editor().ShowTextPresetRow();
    EXPECT_EQ(part<QSpinBox>("tamaTexto")->value(), 31);
    EXPECT_EQ(part<formkit::ColorButton>("CorTexto2")->buttonColor(), 0x123456);
    editor().PanelTextos()->setCurrentCell(2, 0);
    editor().ShowTextPresetRow();
    EXPECT_EQ(part<QPlainTextEdit>("Texto1")->toPlainText(), "");
}

TEST_F(PizarraEditorTest, TheMediaDialogStepsThroughTheRows)
{
    formkit::StringGrid *sounds = editor().PanelSon();
    const QString wave = media("wave.ogg");
    struct Step
    {
        const char *file; // typed into the file field before the step; null keeps it
        pages::TPonAudioVideoW::Step step;
        int rowAfter;
        int filledRows;
    };
    using S = pages::TPonAudioVideoW::Step;
    // Double-clicking row 10 of the empty grid opens the dialog on row 1.
    sounds->setCurrentCell(10, 0);
    scriptedDialogs().answerModal([&](QDialog &window) {
        auto *dialog = window.findChild<pages::TPonAudioVideoW *>();
        EXPECT_TRUE(dialog);
        EXPECT_EQ(sounds->currentRow(), 1);
        EXPECT_TRUE(dialog->find<QWidget>("sonFile")->isVisibleTo(dialog));
        EXPECT_FALSE(dialog->find<QWidget>("vidfile")->isVisibleTo(dialog));
        const Step steps[] = {
            {"", S::Next, 1, 0},          // next with an empty field neither writes nor moves
            {nullptr, S::Previous, 1, 0}, // previous on row 1 stays
            {"w", S::Next, 2, 1},         {"w", S::Next, 3, 2},
            {"", S::Previous, 2, 2},      // previous moves without writing
        };
        for (const Step &s : steps) {
            if (s.file)
                dialog->find<QLineEdit>("sonFile")->setText(*s.file ? wave : QString());
            dialog->find<QSpinBox>("anchoInicio")->setValue(100 + sounds->currentRow());
            dialog->StoreRow(s.step);
            EXPECT_EQ(sounds->currentRow(), s.rowAfter);
            EXPECT_EQ(column(sounds, 0).size(), s.filledRows);
        }
        // Stepping onto an empty row keeps the size of the item before it.
        sounds->setCurrentCell(2, 0);
        dialog->LoadRow();
        dialog->find<QLineEdit>("t1")->setText("two");
        dialog->StoreRow(S::Next);
        EXPECT_EQ(dialog->find<QLineEdit>("sonFile")->text(), "");
        EXPECT_EQ(dialog->find<QLineEdit>("t1")->text(), "");
        EXPECT_EQ(dialog->find<QSpinBox>("anchoInicio")->value(), 102);
        sounds->setCurrentCell(19, 0);
        dialog->find<QLineEdit>("sonFile")->setText(wave);
        dialog->StoreRow(S::Next);
        EXPECT_EQ(sounds->currentRow(), 19) << "the last row writes and stays";
        EXPECT_EQ(sounds->cell(0, 19), wave);
        dialog->find<QLineEdit>("sonFile")->clear();
        dialog->PalabraAceptarClick();
        return int(QDialog::Accepted);
    });
    editor().OpenMediaDialog(*sounds);
    EXPECT_EQ(sounds->cell(1, 1), "101");
    EXPECT_EQ(sounds->cell(3, 2), "two");
}

// Every value of the editor away from its default: what the project keeps of
// it comes back, and the board published after reopening is the one
// published before.
TEST_F(PizarraEditorTest, EveryValueSurvivesSaveAndReopenAndPublishesTheSame)
{
    const QString signs = QStringLiteral("ñ l'été \"q\" <b>&amp;</b> # @ } { % |");
    for (const formkit::Component &component : m_editor->components()) {
        if (auto *edit = component.as<QLineEdit>(); edit && !edit->isReadOnly() &&
                                                     component.name != "DirectorioGardar" && component.name != "Iniciais")
            edit->setText(component.name + " " + signs);
        else if (auto *spin = component.as<QSpinBox>(); spin && component.kind == formkit::Kind::SpinEdit)
            spin->setValue(spin->value() == spin->maximum() ? spin->minimum() : spin->value() + 1);
        else if (auto *combo = component.as<QComboBox>(); combo && combo->count() > 1)
            combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
        else if (auto *colour = component.as<formkit::ColorButton>())
            colour->setButtonColor(0x102030 + colour->buttonColor() % 7);
    }
    for (const char *box : {"PonoTiradores", "ponCerrar", "ponRestaurar", "ponRotar", "ponMenos", "ponMais",
                            "ponFixar", "ponTamaLetra", "ponNegrilla", "ponItalica", "ponCor", "ponCorFondo",
                            "ponMarco", "porMarco", "CheckAuto", "PTeclado", "SombraIma", "haiLinea", "SombraImaIB",
                            "haiLineaIB", "SombraTxt", "haiLineaTxt"})
        check(box, false);
    for (const char *box : {"ponTextoNuevo", "Label13", "CheckBox1", "CheckBox2", "Foto", "HaiGravadora",
                            "haiFlow", "HaiGardar", "HaiBack", "HaiDebuxar"})
        check(box, true);
    check("FullScreen", false);
    barSide("PosBarEsquerda");
    part<formkit::RadioGroup>("AlineaEnunciado")->setItemIndex(1);
    statement("The statement " + signs);
    pictureRow(1, picture("a/foto.png", 120, 90), 120, 90, picture("a/mini.png", 30, 20));
    pictureRow(2, picture("b/foto.png", 100, 80, Qt::red), 100, 80);
    setText("enunciadoMP3", media("voice.mp3"));
    setText("enunciadoOgg", media("voice.ogg"));
    setText("arquivoFondo", picture("paper.png", 700, 700));
    mediaRow(editor().PanelVideo(), 2, media("film.webm"), 320, 240, "Film " + signs);
    mediaRow(editor().PanelSon(), 2, media("song.ogg"), 300, 40, "Song " + signs);
    textRow(1, "Preset " + signs + "\nsecond line");
    textRow(2, "Other");
    editor().PanelTextos()->setCell(13, 1, "carried");

    // Saving gives the second "foto.png" a name of its own, which the page then uses too.
    const QString project = save("board.plx");
    const auto before = published("board");
    ASSERT_FALSE(before.empty());
    // Project opening restores the form and then shows it: showing keeps every value.
    const auto valuesBefore = testsupport::storedValues(*m_editor);
    project::OpenProject(project);
    ASSERT_TRUE(m_editor);
    m_editor->show();
    EXPECT_EQ(shell::ProjectSaved, 1);
    const auto valuesAfter = testsupport::storedValues(*m_editor);
    // Media paths point into the opened project's folder, each to its own file; the
    // publishing fields were set after saving.
    const QStringList repointed = {"PanelFrases1", "PanelVideo", "PanelSon", "enunciadoMP3", "enunciadoOgg",
                                   "arquivoFondo", "Iniciais", "DirectorioGardar"};
    for (const auto &[name, value] : valuesBefore) {
        if (repointed.contains(name))
            continue;
        EXPECT_EQ(valuesAfter.at(name), value) << name.toStdString();
    }
    EXPECT_EQ(editor().PanelVideo()->cell(3, 2), "Film " + signs);
    EXPECT_EQ(editor().PanelTextos()->cell(13, 1), "carried");
    EXPECT_EQ(part<QLineEdit>("textoImaxe")->text(), "textoImaxe " + signs);
    EXPECT_NE(testsupport::readAll(editor().PanelFrases1()->cell(0, 1)),
              testsupport::readAll(editor().PanelFrases1()->cell(0, 2)))
        << "two pictures of one name keep their own bytes";
    const auto after = published("board");
    EXPECT_EQ(after.size(), before.size());
    for (const auto &[path, bytes] : before) {
        ASSERT_TRUE(after.count(path)) << path.toStdString();
        EXPECT_TRUE(after.at(path) == bytes) << path.toStdString();
    }
}

// The text list with a text in it, as the teacher sees it: headed columns of what the text is,
// no stored codes under empty headings, every caption the language's text; the text's look is
// kept all the same.
TEST_F(PizarraEditorTest, TheTextListShowsOnlyHeadedColumns)
{
    textRow(1, "Welcome");
    m_editor->resize(1280, 800);
    m_editor->show();
    formkit::StringGrid &list = *editor().PanelTextos();
    showItsTab(list);
    testsupport::SettleLayouts();
    QStringList faults = testsupport::CaptionFaults(m_editor, m_editor);
    for (int c = 0; c < list.colCount(); ++c)
        if (!list.isColumnHidden(c) && list.cell(c, 0).isEmpty())
            faults << QStringLiteral("column %1 shows \"%2\" under an empty heading").arg(c).arg(list.cell(c, 1));
    faults.removeDuplicates();
    EXPECT_EQ(faults.join(QLatin1Char('\n')), QString());
    EXPECT_EQ(list.cell(8, 1), "justify");
}

// The four fields of the corner handles' tool tips are captioned by their corners, each its own.
TEST_F(PizarraEditorTest, TheCornerHandlesFieldsNameTheirCorners)
{
    QStringList captions;
    for (const char *field : {"TitleEA", "TitleDA", "TitleDB", "TitleEB"}) {
        QString caption;
        for (auto *label : m_editor->findChildren<QLabel *>())
            if (label->buddy() == part<QWidget>(field))
                caption = label->text();
        captions << caption;
    }
    EXPECT_EQ(captions, (QStringList{shell::UiText("MuroCanto1"), shell::UiText("MuroCanto2"),
                                     shell::UiText("MuroCanto4"), shell::UiText("MuroCanto3")}));
    EXPECT_EQ(captions, (QStringList{"Top left", "Top right", "Bottom right", "Bottom left"}));
}

} // namespace
