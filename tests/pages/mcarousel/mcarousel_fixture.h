#pragma once

// The carousel editor driven as a teacher drives it: a slide row chosen, its
// dialog opened by a double click, pictures picked and items stored there.

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "pages/mcarousel/mcarousel_dialog.h"
#include "pages/mcarousel/mcarousel_editor.h"
#include "support/editor_fixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace cartest {

using testsupport::Ask;
using testsupport::scriptedDialogs;
using Dialog = pages::TPonCarouselW;

class CarouselTest : public testsupport::EditorFixture
{
protected:
    CarouselTest()
        : EditorFixture(QStringLiteral("MCAROUSEL"))
    {}
    pages::TMCarouselW &editor() { return editorAs<pages::TMCarouselW>(); }
    formkit::StringGrid &slides() { return editor().slides(); }
    formkit::StringGrid &items() { return editor().items(); }

    // Opens the dialog on slide row and runs script in it.
    bool onSlide(int row, const std::function<void(Dialog &)> &script)
    {
        editor().selectRow(row);
        return testsupport::RunDialog<Dialog>([this] { formkit::guarded([this] { editor().PanelFrasesDblClick(); }); },
                                              script);
    }
    template<class T>
    static T *in(Dialog &dialog, const char *name)
    {
        T *found = dialog.find<T>(QString::fromLatin1(name));
        EXPECT_TRUE(found) << name;
        return found;
    }
    static void press(Dialog &dialog, const char *button)
    {
        in<QAbstractButton>(dialog, button)->click();
        settle();
    }
    static void type(Dialog &dialog, const char *field, const QString &text)
    {
        if (auto *memo = dialog.find<QPlainTextEdit>(QString::fromLatin1(field)))
            memo->setPlainText(text);
        else
            in<QLineEdit>(dialog, field)->setText(text);
    }
    // Picks pictures into the free slide rows as the dialog's picture button does.
    static void pickSlides(Dialog &dialog, const QStringList &files)
    {
        scriptedDialogs().answerFiles(files, QStringLiteral("AbreJPGpngMulti"));
        press(dialog, "bDIma1");
    }
    // Stores a new label of kind on the shown slide: main is column 3's
    // field, second the MP3 or MP4 one.
    static void addItem(Dialog &dialog, int kind, const QString &label, const QString &main,
                        const QString &second = {}, int target = 0, QSize size = {800, 600}, const QString &alt = {})
    {
        dialog.selectLabel(int(dialog.labelRows().size()) + 1);
        in<formkit::RadioGroup>(dialog, "fClic")->setItemIndex(kind);
        const char *fields[][2] = {{"EditURL", nullptr},   {"EditIma", nullptr},     {"editOgg", "editMP3"},
                                   {"editOGV", "editMP4"}, {"EditEmbed", nullptr},   {"EditCarpeta", nullptr},
                                   {"editArquivos", nullptr}};
        type(dialog, fields[kind][0], main);
        if (fields[kind][1])
            type(dialog, fields[kind][1], second);
        in<formkit::RadioGroup>(dialog, "DestinoIframe")->setItemIndex(target);
        in<QSpinBox>(dialog, "ancho2")->setValue(size.width());
        in<QSpinBox>(dialog, "alto2")->setValue(size.height());
        type(dialog, "EtiquetaEdit", label);
        type(dialog, "Alttxt2", alt);
        press(dialog, "AceptarMenu");
    }
    QStringList pictures(int count, const QString &stem = QStringLiteral("p"), QSize size = {40, 30})
    {
        QStringList files;
        for (int k = 1; k <= count; ++k)
            files << picture(QStringLiteral("%1%2.png").arg(stem).arg(k), size.width(), size.height(),
                             QColor::fromHsv(k * 37 % 360, 200, 200));
        return files;
    }
    QStringList column(formkit::StringGrid &grid, int c, int from, int to)
    {
        QStringList cells;
        for (int r = from; r <= to; ++r)
            cells << grid.cell(c, r);
        return cells;
    }
};

} // namespace cartest
