// Publishes the flip books the browser tests read into the web pages folder:
// "book", twelve pages with covers, headers, contents, the go-to-page box and
// read-aloud (page 3 holds every kind of medium and marker, page 5 is blank,
// page 4 has its own background and no header); "plain", the same book
// without covers from page 2 to 9, with the go-to-page box only; "bare", the
// same without covers and without a bottom bar; "first", a new teacher's book:
// covers ticked at their defaults, the title typed on the first tab, one
// written page; "primero", the same book made by a teacher whose program
// speaks Spanish.

#include "libro_book.h"
#include "pages/libro/libro_page.h"
#include "shell/language.h"
#include "support/archive_listing.h"

using testsupport::scriptedDialogs;

namespace {

const QString Pages = testsupport::webPagesFolder() + QStringLiteral("libro/");

class LibroPagesTest : public librotest::LibroBookFixture
{
protected:
    void publish(const QString &name)
    {
        part<formkit::DirectoryEdit>("DirectorioGardar")->setText(Pages);
        part<QLineEdit>("Iniciais")->setText(name);
        EXPECT_TRUE(pages::libro::GeneratePages(*m_editor, shell::PublishMode::Folder));
        EXPECT_EQ(scriptedDialogs().texts(testsupport::Ask::Error), QStringList{});
        EXPECT_TRUE(QFile::exists(Pages + name + "/" + name + ".htm"));
    }
};

TEST_F(LibroPagesTest, PlayedBooks)
{
    ASSERT_TRUE(testsupport::StartPagesFolder(Pages));
    twelvePages();
    publish("book");

    part<QCheckBox>("Portada")->setChecked(false);
    part<QCheckBox>("HaiAudio")->setChecked(false);
    part<QSpinBox>("IniciaEn")->setValue(2);
    part<QSpinBox>("RemataEn")->setValue(9);
    for (int r = 0; r < 5; ++r) {
        editor().TablaIndice()->setCell(0, r, "");
        editor().TablaIndice()->setCell(1, r, "");
    }
    publish("plain");

    part<QCheckBox>("HaiIrPax")->setChecked(false);
    part<QSpinBox>("IniciaEn")->setValue(1);
    publish("bare");
}

TEST_F(LibroPagesTest, FirstBook)
{
    part<QLineEdit>("Tit_paxinas")->setText("Our first book");
    part<QLineEdit>("Tit")->setText("Our first book");
    part<QCheckBox>("Portada")->setChecked(true);
    page(0, "Once upon a time there was a book.");
    publish("first");
}

TEST_F(LibroPagesTest, SpanishFirstBook)
{
    shell::ChooseLanguage(QStringLiteral("C"));
    delete m_editor.data();
    m_editor =
        shell::OperationsOf(*shell::FindActivityType(QStringLiteral("MLIBRO"))).createEditor();
    // The page-turning texts start in the teacher's language.
    EXPECT_EQ(part<QLineEdit>("textoPrevious")->text(), "Anterior");
    EXPECT_EQ(part<QLineEdit>("textoNext")->text(), "Siguiente");
    part<QLineEdit>("Tit_paxinas")->setText("Nuestro primer libro");
    part<QLineEdit>("Tit")->setText("Nuestro primer libro");
    part<QCheckBox>("Portada")->setChecked(true);
    page(0, "Había una vez un libro.");
    publish("primero");
    shell::ChooseLanguage(QStringLiteral("I"));
}

} // namespace
