// The album editor and its item dialog as the author uses them: a new
// album's values, the 4:3 picture size, the mode rule, moving and deleting
// items with both grids, where a double click opens the dialog, and the
// dialog's steps, checks, picture copies, accept and cancel.
#include "album_fixture.h"
#include "formkit/widgets.h"
#include "shell/language.h"
#include "shell/media.h"

#include <QComboBox>
#include <QLabel>

using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

class AlbumEditorTest : public albumtest::AlbumFixture
{
protected:
    // Rows 1 to n hold items "a", "b", ... with answers "a1".."a5" and description "about a".
    void fill(int n)
    {
        const QString path = picture("p.png", 8, 6);
        for (int row = 1; row <= album::LastRow; ++row) {
            if (row > n) {
                setItem(row, {}, {});
                continue;
            }
            const QString name(QChar('a' + row - 1));
            QStringList answers;
            for (int k = 1; k <= 5; ++k)
                answers << name + QString::number(k);
            setItem(row, name, path, answers, "about " + name);
        }
    }
    // Row holds the whole item named name.
    void expectItem(int row, const QString &name)
    {
        EXPECT_EQ(rowText(row).section('|', 2),
                  QStringList({name + "1", name + "2", name + "3", name + "4", name + "5",
                               "about " + name})
                      .join('|'))
            << "row " << row;
    }
    QSpinBox *width() { return part<QSpinBox>("anchoIma"); }
    QSpinBox *height() { return part<QSpinBox>("altoIma"); }
};

TEST_F(AlbumEditorTest, ANewAlbumHasTwelveEmptyRowsAndItsDesignValues)
{
    editor().show();
    EXPECT_EQ(items().rowCount(), 13);
    EXPECT_EQ(items().colCount(), 2);
    EXPECT_EQ(more().rowCount(), 13);
    EXPECT_EQ(more().colCount(), 6);
    EXPECT_TRUE(more().isHidden());
    EXPECT_EQ(items().cell(0, 0), shell::UiText("SPal3"));
    EXPECT_EQ(items().cell(1, 0), shell::UiText("SIma2"));
    EXPECT_EQ(names(), "");
    // The size the new editor sets, 150 then 115, is kept as set: the 4:3
    // rule answers the author's changes only.
    const std::pair<const char *, int> values[] = {
        {"anchoIma", 150}, {"altoIma", 115}, {"tamaTexto", 14}, {"acertosPuntos", 1},
        {"quitaPun", 1},   {"Ima_anchoBorde", 1}, {"txt_anchoBorde", 1}};
    for (const auto &[name, value] : values)
        EXPECT_EQ(part<QSpinBox>(name)->value(), value) << name;
    for (const char *chosen : {"aliCenter", "esquinaCurva", "Ima_degradadoRadial", "Text_degradadoRadial"})
        EXPECT_FALSE(part<formkit::SpeedButton>(chosen)->isFlat()) << chosen;
    for (const char *other : {"aliLeft", "aliRight", "esquinaRecta", "Ima_degradadoNon", "Text_degradadoLineal"})
        EXPECT_TRUE(part<formkit::SpeedButton>(other)->isFlat()) << other;
    for (const char *combo : {"Ima_tipoBorde", "txt_tipoBorde"})
        EXPECT_EQ(formkit::ChosenValue(*part<QComboBox>(combo)), "solid") << combo;
    for (const char *box : {"Propo", "LabelCorrecta", "SombraIma", "SombraText"})
        EXPECT_TRUE(part<QCheckBox>(box)->isChecked()) << box;
    EXPECT_FALSE(part<QCheckBox>("MayusMin")->isChecked());
    EXPECT_FALSE(part<QCheckBox>("MayusMin")->isEnabled());
    EXPECT_EQ(part<formkit::RadioGroup>("TipoAlbum")->itemIndex(), 0);
    EXPECT_EQ(part<formkit::RadioGroup>("aleatorio")->itemIndex(), 0);
    EXPECT_FALSE(part<QWidget>("Candado")->isHidden());
    EXPECT_EQ(shell::ProjectSaved, 1);
}

// The width and the height keep 4:3 while Propo is ticked, rounding halves
// to the even neighbour, until a recomputed side equals its field.
TEST_F(AlbumEditorTest, PictureSizeKeepsFourToThreeUntilThePairSettles)
{
    struct Case
    {
        bool width;
        int value;
        int settledWidth, settledHeight;
    };
    const Case cases[] = {
        {true, 200, 200, 150}, {true, 202, 203, 152}, {true, 206, 205, 154},
        {false, 300, 400, 300}, {false, 151, 201, 151}, {true, 80, 80, 60},
        // The height's range holds the width's partner; the width's range clamps.
        {false, 800, 400, 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.width ? "width " : "height ") << c.value);
        width()->setValue(150);
        height()->setValue(115);
        if (c.width) {
            width()->setValue(c.value);
            editor().anchoImaChange();
        } else {
            height()->setValue(c.value);
            editor().altoImaChange();
        }
        EXPECT_EQ(width()->value(), c.settledWidth);
        EXPECT_EQ(height()->value(), c.settledHeight);
    }
    // Without Propo the sides are independent and the padlock hides.
    part<QCheckBox>("Propo")->setChecked(false);
    editor().PropoClick();
    EXPECT_TRUE(part<QWidget>("Candado")->isHidden());
    width()->setValue(300);
    editor().anchoImaChange();
    EXPECT_EQ(height()->value(), 300);
    // A value set by code (a project being restored) is left as it is.
    part<QCheckBox>("Propo")->setChecked(true);
    width()->setValue(222);
    EXPECT_EQ(height()->value(), 300);
}

TEST_F(AlbumEditorTest, TheModeEnablesCaseAndOrderWithoutChangingThem)
{
    auto *mode = part<formkit::RadioGroup>("TipoAlbum");
    part<QCheckBox>("MayusMin")->setChecked(true);
    part<formkit::RadioGroup>("aleatorio")->setItemIndex(1);
    const struct
    {
        int mode;
        bool caseEnabled, orderEnabled;
    } cases[] = {{2, true, true}, {3, false, false}, {1, false, true}, {0, false, true}};
    for (const auto &c : cases) {
        mode->setItemIndex(c.mode);
        editor().TipoAlbumClick();
        EXPECT_EQ(part<QWidget>("MayusMin")->isEnabled(), c.caseEnabled) << c.mode;
        EXPECT_EQ(part<QWidget>("aleatorio")->isEnabled(), c.orderEnabled) << c.mode;
        EXPECT_TRUE(part<QCheckBox>("MayusMin")->isChecked());
        EXPECT_EQ(part<formkit::RadioGroup>("aleatorio")->itemIndex(), 1);
    }
}

// An item moves whole, both grids' cells together; it never moves past the
// ends of the list or into its empty part. A move marks the activity
// unsaved only when the list changes.
TEST_F(AlbumEditorTest, ItemsMoveAndGoWithTheirAnswersAndDescription)
{
    enum Op { Up, Down, Delete, DeclinedDelete };
    struct Case
    {
        const char *label;
        Op op;
        int filled, row;
        const char *order;
        int selectedAfter;
        int saved;
    };
    const Case cases[] = {
        {"item 2 up", Up, 4, 2, "b,a,c,d", 1, 0},
        {"item 1 up", Up, 4, 1, "a,b,c,d", 1, 1},
        {"item 2 down", Down, 4, 2, "a,c,b,d", 3, 0},
        {"the last item down", Down, 4, 4, "a,b,c,d", 4, 1},
        {"item 12 of a full list down", Down, 12, 12, "a,b,c,d,e,f,g,h,i,j,k,l", 12, 1},
        {"delete item 2 of five", Delete, 5, 2, "a,c,d,e", 2, 0},
        {"delete item 12", Delete, 12, 12, "a,b,c,d,e,f,g,h,i,j,k", 12, 0},
        {"delete answered no", DeclinedDelete, 5, 2, "a,b,c,d,e", 2, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        fill(c.filled);
        editor().selectRow(c.row);
        shell::ProjectSaved = 1;
        switch (c.op) {
        case Up: click("arriba"); break;
        case Down: click("abaixo"); break;
        case Delete:
            scriptedDialogs().answerYes();
            click("PalabraBorrar");
            break;
        case DeclinedDelete:
            scriptedDialogs().answerNo();
            click("PalabraBorrar");
            break;
        }
        EXPECT_EQ(names(), c.order);
        EXPECT_EQ(editor().selectedRow(), c.selectedAfter);
        EXPECT_EQ(shell::ProjectSaved, c.saved);
        for (int row = 1; row <= album::LastRow; ++row) {
            const QString name = items().cell(album::ColName, row);
            if (name.isEmpty())
                EXPECT_EQ(rowText(row), "|||||||") << "row " << row;
            else
                expectItem(row, name);
        }
    }
    EXPECT_EQ(scriptedDialogs().texts(Ask::Confirm).value(0), shell::UiText("EliminarC1"));
}

// A double click on an item opens it; below the list it opens the first
// free row; the dialog shows the row's cells of both grids.
TEST_F(AlbumEditorTest, ADoubleClickOpensTheItemOrTheFirstFreeRow)
{
    const struct
    {
        int filled, clicked, opened;
    } cases[] = {{3, 2, 2}, {3, 9, 4}, {3, 4, 4}, {0, 7, 1}, {12, 12, 12}};
    for (const auto &c : cases) {
        fill(c.filled);
        QStringList shown;
        runDialog(c.clicked, [&](activities::TponAAlbumW &dialog) {
            for (const char *name : {"Edit1", "g1", "al1", "al5"})
                shown << field(dialog, name);
            shown << dialog.find<QPlainTextEdit>("TxtAlt1")->toPlainText();
            EXPECT_EQ(dialog.find<QLabel>("Label1")->text(), shell::UiText("SPal3"));
            return false;
        });
        const QString name = items().cell(album::ColName, c.opened);
        const QStringList expected =
            name.isEmpty() ? QStringList{"", "", "", "", ""}
                           : QStringList{name, items().cell(1, c.opened), name + "1", name + "5",
                                         "about " + name};
        EXPECT_EQ(shown, expected) << c.clicked;
        EXPECT_EQ(editor().selectedRow(), c.opened) << c.clicked;
    }
}

// Previous and next store the item at once and stay on rows 1 and 12;
// a missing name or picture stops them and accept with "ErroAlbum".
TEST_F(AlbumEditorTest, DialogStepsStoreTheItemAndStayInsideTheList)
{
    fill(12);
    struct Case
    {
        int row;
        bool next;
        int after;
    };
    const Case cases[] = {{1, false, 1}, {12, true, 12}, {11, true, 12}, {5, false, 4}};
    for (const Case &c : cases) {
        shell::ProjectSaved = 1;
        runDialog(c.row, [&](activities::TponAAlbumW &dialog) {
            type(dialog, "Edit1", "changed");
            if (c.next)
                dialog.SpeedButton3Click();
            else
                dialog.SpeedButton2Click();
            EXPECT_EQ(field(dialog, "Edit1"), items().cell(album::ColName, c.after));
            return false;
        });
        EXPECT_EQ(items().cell(album::ColName, c.row), "changed") << c.row;
        EXPECT_EQ(editor().selectedRow(), c.after) << c.row;
        EXPECT_EQ(shell::ProjectSaved, 0) << c.row;
        fill(12);
    }

    const struct
    {
        const char *name;
        bool picture;
    } refused[] = {{"", true}, {"name", false}};
    for (const auto &r : refused) {
        fill(3);
        scriptedDialogs().clearAsked();
        shell::ProjectSaved = 1;
        runDialog(2, [&](activities::TponAAlbumW &dialog) {
            type(dialog, "Edit1", QString::fromLatin1(r.name));
            if (!r.picture) {
                dialog.PalabraBorrarClick();
                EXPECT_EQ(dialog.find<QLabel>("Detalles")->text(), "0");
                EXPECT_EQ(dialog.find<QLabel>("peso")->text(), "0");
            }
            dialog.SpeedButton3Click();
            dialog.SpeedButton2Click();
            dialog.PalabraAceptarClick();
            EXPECT_FALSE(dialog.closeResult().has_value());
            return false;
        });
        EXPECT_EQ(scriptedDialogs().texts(Ask::Error),
                  QStringList(3, shell::UiText("ErroAlbum")));
        EXPECT_EQ(names(), "a,b,c");
        expectItem(2, "b");
        EXPECT_EQ(shell::ProjectSaved, 1);
    }
}

// Accept stores the item with its description on one line; the picture
// becomes a copy in the picked media folder unless it is one already, and a
// picture of the same name from elsewhere keeps a copy of its own.
TEST_F(AlbumEditorTest, AcceptStoresAllFieldsAndCopiesThePictureOnce)
{
    const QString first = picture("one/photo.png", 40, 30, Qt::red);
    const QString second = picture("two/photo.png", 30, 40, Qt::blue);
    runDialog(1, [&](activities::TponAAlbumW &dialog) {
        type(dialog, "Edit1", "Tom & \"Jerry\"");
        scriptedDialogs().answerFiles({first, second, picture("x.png", 5, 5)}, "AbreJPGpngMulti");
        dialog.Alter1EscolleClick();
        EXPECT_EQ(dialog.find<QLabel>("Detalles")->text(), "40 X 30 px");
        EXPECT_EQ(dialog.find<QLabel>("peso")->text(), "0.00 MB");
        for (int k = 1; k <= 5; ++k)
            type(dialog, QStringLiteral("al%1").arg(k).toLatin1().constData(),
                 QStringLiteral("#{%1}@").arg(k));
        dialog.find<QPlainTextEdit>("TxtAlt1")->setPlainText("A cat,\r\nand\na mouse ");
        return true;
    });
    const QString copy = items().cell(album::ColPicture, 1);
    EXPECT_TRUE(copy.startsWith(shell::PickedMediaFolder())) << copy.toStdString();
    EXPECT_EQ(QImage(copy).size(), QSize(40, 30));
    EXPECT_EQ(rowText(1).section('|', 2), "#{1}@|#{2}@|#{3}@|#{4}@|#{5}@|A cat,anda mouse");
    EXPECT_EQ(items().cell(album::ColName, 1), "Tom & \"Jerry\"");
    EXPECT_EQ(shell::ProjectSaved, 0);

    // Stored again unchanged: the copy is not copied once more.
    runDialog(1, [&](activities::TponAAlbumW &) { return true; });
    EXPECT_EQ(items().cell(album::ColPicture, 1), copy);

    runDialog(2, [&](activities::TponAAlbumW &dialog) {
        type(dialog, "Edit1", "second");
        scriptedDialogs().answerFiles({second}, "AbreJPGpngMulti");
        dialog.Alter1EscolleClick();
        return true;
    });
    const QString other = items().cell(album::ColPicture, 2);
    EXPECT_NE(other, copy);
    EXPECT_EQ(QImage(other).size(), QSize(30, 40));
    EXPECT_EQ(QImage(copy).size(), QSize(40, 30));
}

// Items stored by the steps stay when the dialog is cancelled afterwards,
// and the activity is unsaved; the link targets keep their choice.
TEST_F(AlbumEditorTest, CancelAfterStepsKeepsTheStoredItems)
{
    fill(0);
    part<QComboBox>("ComboFelicitacion")->setCurrentIndex(2);
    part<QComboBox>("ComboErro")->setCurrentIndex(1);
    const QString path = picture("p.png", 10, 10);
    runDialog(1, [&](activities::TponAAlbumW &dialog) {
        for (const char *name : {"one", "two"}) {
            type(dialog, "Edit1", QString::fromLatin1(name));
            scriptedDialogs().answerFiles({path}, "AbreJPGpngMulti");
            dialog.Alter1EscolleClick();
            dialog.SpeedButton3Click();
        }
        type(dialog, "Edit1", "three, dropped");
        return false;
    });
    EXPECT_EQ(names(), "one,two");
    EXPECT_EQ(shell::ProjectSaved, 0);
    EXPECT_EQ(part<QComboBox>("ComboFelicitacion")->currentIndex(), 2);
    EXPECT_EQ(part<QComboBox>("ComboErro")->currentIndex(), 1);
}

} // namespace
