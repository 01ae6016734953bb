/*
 * Drives the statement editor frame as a user would, with typed keys, mouse clicks, actions and
 * scripted answers to its dialogs, and then reads the result back from the memo's text, styles and
 * blocks. The fixture holds the frame in a shown, active window, because keyboard focus and
 * shortcuts depend on one. Dialog answers are queued before the action that opens the dialog,
 * since the call doesn't return until the dialog is done. Positions are document positions counted
 * from 0, and colours are numbers with red in the lowest byte. The last test joins the parts: it
 * types a statement, saves it as RTF, reopens it in the second frame class and compares the HTML.
 */
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/rich_text_html.h"
#include "shell/statement_dialogs.h"
#include "shell/statement_frame.h"
#include "support/doubles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using formkit::RichBlock;
using formkit::ScriptPosition;
using formkit::TextStyle;
using testsupport::Ask;
using testsupport::scriptedDialogs;

namespace {

// A frame in a shown, active window, as an editor holds it.
class Frame : public ::testing::Test
{
protected:
    void SetUp() override { make<shell::TKMemoFrame>(); }

    // Can be called again inside a test to swap the frame class. Assigning the new window destroys
    // the old one along with its frame, so pointers taken from the earlier frame are no longer
    // valid.
    template<class F>
    void make()
    {
        m_window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(m_window.get());
        // The window owns the frame as its Qt parent, so the plain pointer must not be deleted and
        // is usable as long as the window lives.
        m_frame = new F(m_window.get());
        layout->addWidget(m_frame);
        m_window->resize(700, 400);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        memo()->setFocus();
        // Activation arrives asynchronously from the window system. Without this wait, shortcuts
        // such as Ctrl+B could be sent before the window is active and do nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    shell::TKMemoFrame *frame() const { return m_frame; }
    formkit::RichMemo *memo() const { return m_frame->RichEnunciado; }

    // Types as a keyboard does; characters outside ASCII come as the text of
    // their key events, as an input method sends them.
    void type(const QString &text)
    {
        for (const QChar c : text) {
            // QTest's character version of keyClick is for ASCII, so a letter like "ñ" or "Ж" goes
            // the other way: an unknown key code with the character as the event's text.
            if (c.unicode() < 0x80) {
                QTest::keyClick(memo(), c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Press, memo(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, memo(), Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            }
        }
    }
    void caretAt(int position)
    {
        // The memo's cursor is a copy, so moving it has no effect until it is set back. Setting a
        // position without keeping the anchor also drops any selection.
        QTextCursor cursor = memo()->textCursor();
        cursor.setPosition(position);
        memo()->setTextCursor(cursor);
    }
    // The position is the index of the character asked about: in "a biu", 2 is the "b".
    TextStyle styleAt(int position) const { return memo()->textStyleAt(position); }
    QString text() const { return memo()->toPlainText(); }
    QPoint pointOf(int position) const
    {
        // A separate cursor is used so that measuring doesn't move the caret. The point is in
        // viewport coordinates, which is why the mouse and drop events below are sent to the
        // viewport and not to the memo.
        QTextCursor cursor(memo()->document());
        cursor.setPosition(position);
        return memo()->cursorRect(cursor).center();
    }

    std::unique_ptr<QWidget> m_window;
    shell::TKMemoFrame *m_frame = nullptr;
};

TEST_F(Frame, IsBuiltWithItsComponentsInOrder)
{
    // The order is part of what is checked, not just the set of names, so a component added or
    // moved in the frame needs the same change here.
    const QStringList expected = {"ToBFirst",
                                  "FonteEnunciado",
                                  "SpeedButton19",
                                  "ToBSep3",
                                  "CorFonte",
                                  "tamaEnunciado",
                                  "ToolButton1",
                                  "ALMain",
                                  "ACEditCopy",
                                  "ACEditCut",
                                  "ACEditPaste",
                                  "ACEditSelectAll",
                                  "ACFontBold",
                                  "ACFontItalic",
                                  "ACFontUnderline",
                                  "ACFontSubscript",
                                  "ACFontSuperscript",
                                  "ACEditHyperlink",
                                  "ACEditImage",
                                  "ACEditContainer",
                                  "ToBCopy",
                                  "ToBCut",
                                  "ToBPaste",
                                  "ToBSelectAll",
                                  "ToBSep2",
                                  "ToBFontBold",
                                  "ToBFontItalic",
                                  "ToBFontUnderline",
                                  "ToBFontSubscript",
                                  "ToBFontSuperscript",
                                  "RichEnunciado",
                                  "Comodin",
                                  "PMMain",
                                  "PMIEditCopy",
                                  "PMIEditCut",
                                  "PMIEditPaste",
                                  "N1",
                                  "PMIEditSelectAll",
                                  "PMIEditHyperlink",
                                  "PMIEditImage",
                                  "PMIEditContainer"};
    QStringList names;
    for (const formkit::Component &component : frame()->componentList().components())
        names.append(component.name);
    EXPECT_EQ(names, expected);
    // The name is given in lower case on purpose: the lookup must ignore case.
    EXPECT_EQ(frame()->componentList().findObject(QStringLiteral("richenunciado")), memo());

    EXPECT_EQ(frame()->FonteEnunciado->text(), QStringLiteral("Verdana, Geneva, sans-serif"));
    EXPECT_TRUE(frame()->FonteEnunciado->isReadOnly());
    QStringList sizes;
    for (int i = 0; i < frame()->tamaEnunciado->count(); ++i)
        sizes.append(frame()->tamaEnunciado->itemText(i));
    // 26 entries from 4 to 54 is what even sizes give: (54 - 4) / 2 + 1. Later tests look up 16,
    // 24 and 30 by their text.
    EXPECT_EQ(sizes.size(), 26);
    EXPECT_EQ(sizes.first(), QStringLiteral("4"));
    EXPECT_EQ(sizes.last(), QStringLiteral("54"));
    EXPECT_EQ(frame()->tamaEnunciado->currentText(), QStringLiteral("12"));
    EXPECT_EQ(frame()->CorFonte->buttonColor(), 0);

    struct ActionRow
    {
        QAction *action;
        const char *caption;
        QKeySequence shortcut;
    };
    // An empty key sequence is a real expectation here: those actions must not have a shortcut.
    const ActionRow actions[] = {
        {frame()->ACEditCopy, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C)},
        {frame()->ACEditCut, "Cut", QKeySequence(Qt::CTRL | Qt::Key_X)},
        {frame()->ACEditPaste, "Paste", QKeySequence(Qt::CTRL | Qt::Key_V)},
        {frame()->ACEditSelectAll, "Select all", QKeySequence()},
        {frame()->ACFontBold, "Bold text", QKeySequence(Qt::CTRL | Qt::Key_B)},
        {frame()->ACFontItalic, "Italic text", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {frame()->ACFontUnderline, "Underlined text", QKeySequence(Qt::CTRL | Qt::Key_U)},
        {frame()->ACFontSubscript, "Subscript", QKeySequence()},
        {frame()->ACFontSuperscript, "Superscript", QKeySequence()},
        {frame()->ACEditHyperlink, "Edit Hyperlink", QKeySequence()},
        {frame()->ACEditImage, "Edit image", QKeySequence()},
        {frame()->ACEditContainer, "Edit container (text box)", QKeySequence()},
    };
    for (const ActionRow &row : actions) {
        EXPECT_EQ(row.action->text(), QString::fromLatin1(row.caption));
        EXPECT_EQ(row.action->toolTip(), QString::fromLatin1(row.caption));
        EXPECT_EQ(row.action->shortcut(), row.shortcut) << row.caption;
    }
    EXPECT_EQ(frame()->ToBFontBold->toolTip(), QStringLiteral("Bold text"));
    // Qt draws what follows a tab in a menu text in the shortcut column, so the key is part of
    // this item's caption.
    EXPECT_EQ(frame()->PMIEditCopy->text(), QStringLiteral("Copy\tCtrl+C"));
    // The edit items for links, pictures and boxes start hidden. They appear when the popup
    // handler finds such a block at the caret.
    EXPECT_FALSE(frame()->PMIEditHyperlink->isVisible());

    EXPECT_TRUE(memo()->document()->isEmpty());
    // No page colour is stored at the start, which is different from a stored white or black.
    EXPECT_FALSE(memo()->pageColor().has_value());
    EXPECT_EQ(memo()->document()->defaultFont().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(memo()->document()->defaultFont().pointSize(), 12);
}

TEST_F(Frame, TheSecondClassDiffersInNameAndDefaultFont)
{
    // SetUp has already built the first class, so this replaces it. Frame and memo have to be
    // fetched again through the accessors, as the lines below do.
    make<shell::TKMemoFr2>();
    EXPECT_EQ(frame()->objectName(), QStringLiteral("KMemoFr2"));
    // The reopening test relies on this difference: text that is still in Tahoma inside this frame
    // must have got it from the file.
    EXPECT_NE(memo()->document()->defaultFont().family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(memo()->document()->defaultFont().pointSize(), 12);
    EXPECT_EQ(frame()->componentList().components().size(), 41u);
}

// Bold with the caret strictly inside a word bolds the word; anywhere else it
// sets the style of the next typed text and changes nothing visible.
struct CaretCase
{
    // Also becomes part of the test's name, so it has to be unique within the table and limited to
    // letters, digits and underscores.
    const char *name;
    int caret;
    int boldFrom; // the word that turns bold, or -1
    int boldTo;
};

// GoogleTest finds this by overload and uses it in its messages. Without it the parameter would be
// shown as raw bytes.
void PrintTo(const CaretCase &value, std::ostream *out)
{
    *out << value.name;
}

class BoldAtCaret : public Frame, public ::testing::WithParamInterface<CaretCase>
{
};

TEST_P(BoldAtCaret, FollowsTheWordRule)
{
    type(QStringLiteral("one two  three"));
    // Typing has marked the memo as modified. Clearing that first means the later check reports
    // what the bold command did and nothing else.
    memo()->setModified(false);
    caretAt(GetParam().caret);
    frame()->ACFontBold->trigger();

    for (int i = 0; i < text().size(); ++i) {
        // With -1 for both ends no index satisfies the range, so the same loop also checks that no
        // character turned bold. For a caret at 5 the word "two" covers 4 to 6, and 7 is the first
        // index after it.
        const bool inWord = i >= GetParam().boldFrom && i < GetParam().boldTo;
        EXPECT_EQ(styleAt(i).bold, inWord) << "character " << i;
    }
    EXPECT_EQ(memo()->modified(), GetParam().boldFrom >= 0);
    // The button goes down in every case, even where the text didn't change, because it also shows
    // the style waiting for the next typed character.
    EXPECT_TRUE(frame()->ACFontBold->isChecked());

    if (GetParam().boldFrom < 0) {
        // The waiting style can't be seen until something is typed. The new character takes the
        // caret's old position, so it is read back at that same index.
        type(QStringLiteral("X"));
        EXPECT_TRUE(styleAt(GetParam().caret).bold) << "the typed text is bold";
        EXPECT_EQ(text().at(GetParam().caret), QLatin1Char('X'));
    }
}

// The text is "one two  three", 14 characters long. "two" runs from 4 up to 7, so 5 is strictly
// inside, 4 and 7 are its edges, 8 lies between the two spaces and 14 is the end of the document.
INSTANTIATE_TEST_SUITE_P(Positions, BoldAtCaret,
                         ::testing::Values(CaretCase{"inside", 5, 4, 7},
                                           CaretCase{"inside_first_word", 1, 0, 3},
                                           CaretCase{"word_start", 4, -1, -1},
                                           CaretCase{"word_end", 7, -1, -1},
                                           CaretCase{"between_spaces", 8, -1, -1},
                                           CaretCase{"document_end", 14, -1, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Frame, ASelectionOfMixedStylesGetsTheWholeWorkingStyle)
{
    // The two halves differ in font, size, colour and italics, so that whichever of these survives
    // from the second half would show up in the comparison below.
    TextStyle first;
    first.fontName = QStringLiteral("Arial");
    first.fontSize = 10;
    first.color = 0x0000FF;
    TextStyle second = first;
    second.fontName = QStringLiteral("Times New Roman");
    second.fontSize = 20;
    second.color = 0xFF0000;
    second.italic = true;
    QTextCursor cursor(memo()->document());
    cursor.insertText(QStringLiteral("aa"), formkit::charFormatOf(first));
    cursor.insertText(QStringLiteral("bb"), formkit::charFormatOf(second));
    memo()->select(0, 4);

    frame()->tamaEnunciado->setCurrentIndex(frame()->tamaEnunciado->findText("16"));
    // The handler is called by hand after the index is set, in place of a user's choice in the
    // list.
    frame()->tamaEnunciadoChange();
    // Changing the size alone gives the selection the complete style of its first half: Arial,
    // red, upright, now at 16. The second half's font, colour and italics are overwritten, not
    // kept.
    TextStyle expected = first;
    expected.fontSize = 16;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(styleAt(i), expected) << "character " << i;

    frame()->ACFontBold->trigger();
    expected.bold = true;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(styleAt(i), expected) << "character " << i;
    // The selection must survive both commands, since a user applies several attributes in a row
    // to the same text.
    EXPECT_EQ(memo()->selStart(), 0);
    EXPECT_EQ(memo()->selEnd(), 4);
}

TEST_F(Frame, ButtonsFollowTheCaret)
{
    type(QStringLiteral("plain bold x2"));
    // In "plain bold x2", position 8 is strictly inside "bold", which covers 6 to 9, so the word
    // rule bolds that word without a selection. The "2" is the single character at 12.
    caretAt(8);
    frame()->ACFontBold->trigger();
    caretAt(13);
    memo()->select(12, 13);
    frame()->ACFontSuperscript->trigger();

    caretAt(2);
    EXPECT_FALSE(frame()->ACFontBold->isChecked());
    EXPECT_FALSE(frame()->ToBFontBold->isChecked());
    caretAt(8);
    EXPECT_TRUE(frame()->ACFontBold->isChecked());
    EXPECT_TRUE(frame()->ToBFontBold->isChecked());
    EXPECT_FALSE(frame()->ACFontSuperscript->isChecked());
    // At the end of the text there is no character after the caret, and the button reflects the
    // superscript "2" before it.
    caretAt(13);
    EXPECT_TRUE(frame()->ACFontSuperscript->isChecked());
    EXPECT_FALSE(frame()->ACFontSubscript->isChecked());

    // subscript replaces superscript, and a second click brings the text back
    memo()->select(12, 13);
    // The two script buttons exclude each other: a character has one script position, so setting
    // subscript must also release the other button.
    frame()->ACFontSubscript->trigger();
    EXPECT_EQ(styleAt(12).script, ScriptPosition::Subscript);
    EXPECT_TRUE(frame()->ACFontSubscript->isChecked());
    EXPECT_FALSE(frame()->ACFontSuperscript->isChecked());
    frame()->ACFontSubscript->trigger();
    EXPECT_EQ(styleAt(12).script, ScriptPosition::Normal);

    // the colour and size controls keep their last value
    frame()->tamaEnunciado->setCurrentIndex(frame()->tamaEnunciado->findText("30"));
    // The text at 2 was not typed at size 30, so a list that followed the caret as the bold button
    // does would change here.
    caretAt(2);
    EXPECT_EQ(frame()->tamaEnunciado->currentText(), QStringLiteral("30"));
}

TEST_F(Frame, KeyboardShortcutsToggleAttributes)
{
    type(QStringLiteral("a "));
    QTest::keyClick(memo(), Qt::Key_B, Qt::ControlModifier);
    type(QStringLiteral("b"));
    // An attribute has to be switched off before the next is switched on, otherwise the letters
    // would add them up: "i" would be bold too, and "u" bold and italic.
    QTest::keyClick(memo(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_I, Qt::ControlModifier);
    type(QStringLiteral("i"));
    QTest::keyClick(memo(), Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(memo(), Qt::Key_U, Qt::ControlModifier);
    type(QStringLiteral("u"));
    EXPECT_EQ(text(), QStringLiteral("a biu"));
    EXPECT_TRUE(styleAt(2).bold);
    EXPECT_FALSE(styleAt(2).italic);
    EXPECT_TRUE(styleAt(3).italic);
    EXPECT_FALSE(styleAt(3).bold);
    EXPECT_TRUE(styleAt(4).underline);
    EXPECT_FALSE(styleAt(4).italic);
}

TEST_F(Frame, TheColourButtonAppliesItsColourEvenWhenTheChoiceIsCancelled)
{
    type(QStringLiteral("abc def"));
    caretAt(7);
    frame()->CorFonte->setButtonColor(0x00FF00); // green: at a word's end only the next text
    // The caret stood at 7, the end of "def", so giving the button a colour left the existing text
    // alone. The button now holds green for the click below.
    EXPECT_EQ(styleAt(0).color, 0);
    memo()->select(0, 3);

    // An empty answer means the colour dialog was cancelled. The click still applies the colour
    // the button already had, so the selected "abc" turns green while "def" outside the selection
    // stays black.
    scriptedDialogs().answerColor(std::nullopt);
    QTest::mouseClick(frame()->CorFonte, Qt::LeftButton);
    EXPECT_EQ(styleAt(0).color, 0x00FF00);
    EXPECT_EQ(styleAt(2).color, 0x00FF00);
    EXPECT_EQ(styleAt(4).color, 0);

    scriptedDialogs().answerColor(0x0000FF);
    QTest::mouseClick(frame()->CorFonte, Qt::LeftButton);
    EXPECT_EQ(styleAt(1).color, 0x0000FF);
    EXPECT_EQ(frame()->CorFonte->buttonColor(), 0x0000FF);
}

// --- paste ------------------------------------------------------------------

QImage smallPicture()
{
    // Eight pixels square. The image dialog test expects that width to be read back from the saved
    // file, so a change of size here must be made there too.
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    return picture;
}

void putRichContentOnClipboard()
{
    // Three formats at once, so that a paste choosing a richer one is caught: the HTML would bring
    // bold, italics and 40pt, the image a picture character. The clipboard takes ownership of the
    // object, so it isn't deleted here.
    auto *data = new QMimeData;
    data->setText(QStringLiteral("pasted words"));
    data->setHtml(QStringLiteral("<b style=\"font-size:40pt\">pasted</b> <i>words</i>"));
    data->setImageData(smallPicture());
    QApplication::clipboard()->setMimeData(data);
}

struct PastePath
{
    const char *name;
    // Takes the frame as an argument because the table is built before any fixture exists.
    std::function<void(shell::TKMemoFrame *)> paste;
};

void PrintTo(const PastePath &value, std::ostream *out)
{
    *out << value.name;
}

class Paste : public Frame, public ::testing::WithParamInterface<PastePath>
{
};

TEST_P(Paste, InsertsPlainTextInTheCaretStyleAndLeavesTheClipboardAlone)
{
    type(QStringLiteral("red "));
    memo()->select(0, 3);
    scriptedDialogs().answerColor(0x0000FF);
    QTest::mouseClick(frame()->CorFonte, Qt::LeftButton);
    // Position 3 is right behind the coloured "red" and before an uncoloured space. The pasted
    // text has to take the colour of the character in front of the caret.
    caretAt(3);
    putRichContentOnClipboard();

    GetParam().paste(frame());

    EXPECT_EQ(text(), QStringLiteral("redpasted words "));
    // "pasted words" has 12 characters and starts at 3, so it fills 3 to 14. Size 12 shows that
    // the 40pt of the HTML was ignored.
    for (int i = 3; i < 15; ++i) {
        EXPECT_EQ(styleAt(i).color, 0x0000FF) << "character " << i;
        EXPECT_FALSE(styleAt(i).bold);
        EXPECT_FALSE(styleAt(i).italic);
        EXPECT_EQ(styleAt(i).fontSize, 12);
    }
    // Pasting as plain text must not be done by stripping the clipboard: the HTML and the image
    // must still be there for other programs to use.
    const QMimeData *clipboard = QApplication::clipboard()->mimeData();
    EXPECT_EQ(clipboard->text(), QStringLiteral("pasted words"));
    EXPECT_TRUE(clipboard->hasHtml());
    EXPECT_TRUE(clipboard->hasImage());
}

// The same test runs for the shortcut, the toolbar button and the popup item, so a paste route
// that bypasses the plain text handling fails under its own name.
INSTANTIATE_TEST_SUITE_P(
    Paths, Paste,
    ::testing::Values(
        PastePath{"CtrlV",
                  [](shell::TKMemoFrame *f) {
                      QTest::keyClick(f->RichEnunciado, Qt::Key_V, Qt::ControlModifier);
                  }},
        PastePath{"PasteButton",
                  [](shell::TKMemoFrame *f) { QTest::mouseClick(f->ToBPaste, Qt::LeftButton); }},
        PastePath{"PopupItem", [](shell::TKMemoFrame *f) { f->PMIEditPaste->trigger(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Frame, PastingOnlyAPictureInsertsNothingAndKeepsThePicture)
{
    type(QStringLiteral("text"));
    auto *data = new QMimeData;
    data->setImageData(smallPicture());
    QApplication::clipboard()->setMimeData(data);
    // Both the key and the action are tried, since either could let the memo's own paste put the
    // picture in.
    QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier);
    frame()->ACEditPaste->trigger();
    EXPECT_EQ(text(), QStringLiteral("text"));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasImage());
}

TEST_F(Frame, CtrlShiftVAndCtrlAltVAreNotPaste)
{
    type(QStringLiteral("text"));
    putRichContentOnClipboard();
    QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(memo(), Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    // The check is limited to the clipboard's words staying out, and doesn't demand that these key
    // combinations leave the text exactly as it was.
    EXPECT_FALSE(text().contains(QStringLiteral("pasted")));
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasHtml());
}

// --- blocks -------------------------------------------------------------------

// "plain link" + image + "end", then a text box after the first paragraph.
void buildBlocks(shell::TKMemoFrame *frame)
{
    // The order of the calls fixes the positions used by the popup table: "plain " takes 0 to 5,
    // "link" 6 to 9, the picture is the one character at 10, and "end" takes 11 to 13. Changing a
    // text here shifts the rest.
    formkit::RichMemo *memo = frame->RichEnunciado;
    QTest::keyClicks(memo, QStringLiteral("plain "));
    memo->insertHyperlink(QStringLiteral("link"), QStringLiteral("https://example.org/"),
                          frame->WorkTextStyle);
    memo->insertImage(smallPicture(), 16, 16);
    QTest::keyClicks(memo, QStringLiteral("end"));
    memo->insertTextBox({100, 60, 5, 5, 2}, QStringLiteral("boxed"), frame->WorkTextStyle);
}

struct PopupCase
{
    const char *name;
    int caret; // in "plain link\uFFFCend", then in the box's "boxed" from 15
    bool hyperlink;
    bool image;
    bool container;
};

void PrintTo(const PopupCase &value, std::ostream *out)
{
    *out << value.name;
}

class Popup : public Frame, public ::testing::WithParamInterface<PopupCase>
{
};

// The popup handler is called directly, without opening a menu, because a shown menu would wait
// for input. It sets the visibility of the edit items, and that is what is read afterwards.
TEST_P(Popup, OffersTheEditItemOfTheBlockAtTheCaret)
{
    buildBlocks(frame());
    caretAt(GetParam().caret);
    frame()->PMMainPopup();
    EXPECT_EQ(frame()->PMIEditHyperlink->isVisible(), GetParam().hyperlink);
    EXPECT_EQ(frame()->PMIEditImage->isVisible(), GetParam().image);
    EXPECT_EQ(frame()->PMIEditContainer->isVisible(), GetParam().container);
    // The general items must stay whichever block is at the caret.
    EXPECT_TRUE(frame()->PMIEditCopy->isVisible());
    EXPECT_TRUE(frame()->PMIEditSelectAll->isVisible());
}

// One position inside each kind of block: 2 in the plain text, 8 in the middle of "link", 10 at
// the picture's own character, and 18 inside "boxed", which starts at 15.
INSTANTIATE_TEST_SUITE_P(Blocks, Popup,
                         ::testing::Values(PopupCase{"plain_text", 2, false, false, false},
                                           PopupCase{"hyperlink", 8, true, false, false},
                                           PopupCase{"image", 10, false, true, false},
                                           PopupCase{"text_box", 18, false, false, true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Frame, HyperlinksAreMadeAndEditedInTheirDialog)
{
    type(QStringLiteral("visit the site now"));
    // Characters 10 to 13 are "site". With a selection the dialog starts with that text and an
    // empty address.
    memo()->select(10, 14);
    scriptedDialogs().answerModal([](QDialog &dialog) {
        // The cast to a reference throws if another kind of dialog opens, so the wrong dialog
        // can't pass unnoticed.
        auto &links = dynamic_cast<shell::HyperlinkDialog &>(dialog);
        EXPECT_EQ(links.text(), QStringLiteral("site"));
        EXPECT_EQ(links.url(), QString());
        links.urlEdit()->setText(QStringLiteral("https://example.org/"));
        return int(QDialog::Accepted);
    });
    frame()->ACEditHyperlink->trigger();
    EXPECT_EQ(text(), QStringLiteral("visit the site now"));
    RichBlock link = memo()->blockAt(12);
    ASSERT_EQ(link.kind, RichBlock::Kind::Hyperlink);
    EXPECT_EQ(link.position, 10);
    EXPECT_EQ(link.length, 4);
    EXPECT_EQ(link.href, QStringLiteral("https://example.org/"));
    EXPECT_TRUE(memo()->modified());

    // No selection this time: a caret inside the link is enough for the dialog to load the
    // existing text and address and to replace the whole link.
    caretAt(12);
    scriptedDialogs().answerModal([](QDialog &dialog) {
        auto &links = dynamic_cast<shell::HyperlinkDialog &>(dialog);
        EXPECT_EQ(links.text(), QStringLiteral("site"));
        EXPECT_EQ(links.url(), QStringLiteral("https://example.org/"));
        links.textEdit()->setText(QStringLiteral("web page"));
        links.urlEdit()->setText(QStringLiteral("https://example.net/"));
        return int(QDialog::Accepted);
    });
    frame()->ACEditHyperlink->trigger();
    EXPECT_EQ(text(), QStringLiteral("visit the web page now"));
    link = memo()->blockAt(12);
    // "web page" has 8 characters where "site" had 4, and position 12 still lies inside the link,
    // so the same lookup finds it.
    EXPECT_EQ(link.length, 8);
    EXPECT_EQ(link.href, QStringLiteral("https://example.net/"));

    caretAt(12);
    // The saved RTF is compared because it covers the address as well as the text. The plain text
    // alone would not show that a cancelled dialog had changed the link.
    const QString before = memo()->saveRtf();
    scriptedDialogs().answerModal([](QDialog &dialog) {
        dynamic_cast<shell::HyperlinkDialog &>(dialog).urlEdit()->setText(QStringLiteral("x"));
        return int(QDialog::Rejected);
    });
    frame()->ACEditHyperlink->trigger();
    EXPECT_EQ(memo()->saveRtf(), before);
}

TEST_F(Frame, ANewTextBoxStandsAfterTheParagraphAtTheCaret)
{
    type(QStringLiteral("first"));
    QTest::keyClick(memo(), Qt::Key_Return);
    type(QStringLiteral("second"));
    // The caret is in the middle of "first", yet the box must not split that paragraph: it goes
    // between the two.
    caretAt(2);
    const QString html = shell::RichTextToHtml(*memo());

    scriptedDialogs().answerModal([this](QDialog &dialog) {
        auto &box = dynamic_cast<shell::TextBoxDialog &>(dialog);
        const formkit::TextBoxGeometry geometry = box.geometry();
        // The defaults are given in points, 200 by 150 with 5, 5 and 2 for padding, margin and
        // border, while the dialog works in pixels. Converting them here keeps the test
        // independent of the screen's resolution.
        EXPECT_EQ(geometry.width, qRound(memo()->pointsToPixelsX(200)));
        EXPECT_EQ(geometry.height, qRound(memo()->pointsToPixelsY(150)));
        EXPECT_EQ(geometry.padding, qRound(memo()->pointsToPixelsX(5)));
        EXPECT_EQ(geometry.margin, qRound(memo()->pointsToPixelsX(5)));
        EXPECT_EQ(geometry.border, qRound(memo()->pointsToPixelsX(2)));
        return int(QDialog::Accepted);
    });
    frame()->ACEditContainer->trigger();

    QStringList items;
    // Walking the root frame gives paragraphs and nested frames in document order. The current
    // frame is null for a paragraph, and a frame is put in brackets to tell the two apart.
    for (auto it = memo()->document()->rootFrame()->begin(); !it.atEnd(); ++it)
        items.append(it.currentFrame()
                         ? QStringLiteral("[%1]").arg(
                               it.currentFrame()->firstCursorPosition().block().text())
                         : it.currentBlock().text());
    EXPECT_EQ(items, QStringList({"first",
                                  "[Enter the text box contents. The textbox can be placed "
                                  "anywhere in the document.]",
                                  "second"}));
    EXPECT_EQ(shell::RichTextToHtml(*memo()), html) << "a text box leaves no trace";

    // editing it from inside
    caretAt(memo()->document()->rootFrame()->childFrames().first()->firstPosition() + 3);
    scriptedDialogs().answerModal([](QDialog &dialog) {
        dynamic_cast<shell::TextBoxDialog &>(dialog).load({300, 40, 1, 2, 3});
        return int(QDialog::Accepted);
    });
    frame()->ACEditContainer->trigger();
    EXPECT_EQ(formkit::textBoxGeometryOf(
                  memo()->document()->rootFrame()->childFrames().first()->frameFormat()),
              (formkit::TextBoxGeometry{300, 40, 1, 2, 3}));
}

TEST_F(Frame, ImagesComeFromAPictureFileAndAFileThatIsNoPictureIsRefused)
{
    QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("dot.png"));
    ASSERT_TRUE(smallPicture().save(picture));
    const QString broken = folder.filePath(QStringLiteral("broken.png"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closing flushes the bytes to disk, so the dialog reads the complete broken file.
    file.close();

    type(QStringLiteral("ab"));
    caretAt(1);
    scriptedDialogs().answerModal([&](QDialog &dialog) {
        auto &images = dynamic_cast<shell::ImageBlockDialog &>(dialog);
        // The refusal comes from the dialog when the file is set. Although it is then accepted, it
        // holds no picture, so the text stays "ab" and one error message is recorded.
        EXPECT_FALSE(images.setFileName(broken));
        return int(QDialog::Accepted);
    });
    frame()->ACEditImage->trigger();
    EXPECT_EQ(text(), QStringLiteral("ab"));
    EXPECT_EQ(scriptedDialogs().texts(Ask::Error).size(), 1);

    scriptedDialogs().answerModal([&](QDialog &dialog) {
        auto &images = dynamic_cast<shell::ImageBlockDialog &>(dialog);
        EXPECT_TRUE(images.setFileName(picture));
        EXPECT_EQ(images.imageWidth(), 8);
        // The size starts at the file's own 8 pixels and is then set to 24 by 12, a different
        // proportion, so width and height are seen to be taken separately.
        images.setImageSize(24, 12);
        return int(QDialog::Accepted);
    });
    frame()->ACEditImage->trigger();
    const RichBlock image = memo()->blockAt(1);
    ASSERT_EQ(image.kind, RichBlock::Kind::Image);
    EXPECT_EQ(image.position, 1);
    // Image formats store sizes as real numbers, so they are rounded before being compared with
    // whole pixels.
    EXPECT_EQ(qRound(memo()->imageFormatAt(1).width()), 24);
    EXPECT_EQ(qRound(memo()->imageFormatAt(1).height()), 12);

    // a double click on the picture opens the same dialog for it
    scriptedDialogs().answerModal([](QDialog &dialog) {
        auto &images = dynamic_cast<shell::ImageBlockDialog &>(dialog);
        EXPECT_EQ(images.imageWidth(), 24);
        images.setImageSize(10, 10);
        return int(QDialog::Accepted);
    });
    bool handled = false;
    // The signal is sent directly, without a real double click. The flag is passed by pointer so
    // that the receiver can report that it dealt with the block.
    Q_EMIT memo()->blockEditRequested(image, &handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(qRound(memo()->imageFormatAt(1).width()), 10);
}

TEST_F(Frame, ARightClickKeepsTheSelectionInsideItAndMovesTheCaretOutside)
{
    type(QStringLiteral("alpha beta gamma"));
    memo()->select(6, 10);
    // Position 8 is inside the selected "beta", which covers 6 to 9. Keeping the selection matters
    // because a popup's Copy or Cut would otherwise have nothing to work on.
    QTest::mousePress(memo()->viewport(), Qt::RightButton, {}, pointOf(8));
    QTest::mouseRelease(memo()->viewport(), Qt::RightButton, {}, pointOf(8));
    EXPECT_EQ(memo()->selStart(), 6);
    EXPECT_EQ(memo()->selEnd(), 10);

    // Position 13 is in "gamma", outside the selection, so the click drops it and sets the caret
    // there. The popup's block items depend on the caret being where the user clicked.
    QTest::mousePress(memo()->viewport(), Qt::RightButton, {}, pointOf(13));
    QTest::mouseRelease(memo()->viewport(), Qt::RightButton, {}, pointOf(13));
    EXPECT_FALSE(memo()->selAvail());
    EXPECT_EQ(memo()->caret(), 13);
}

TEST_F(Frame, DroppedFilesAreNotInserted)
{
    type(QStringLiteral("text"));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/picture.png"))});
    // The path is offered as text as well as a file address, so a memo that accepted plain text
    // drops would insert it and fail the check.
    data.setText(QStringLiteral("/tmp/picture.png"));
    // A drop is preceded by a drag-enter event in Qt, so both are sent in that order, and to the
    // viewport, where a scrolling widget receives them.
    QDragEnterEvent enter(pointOf(2), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo()->viewport(), &enter);
    QDropEvent drop(QPointF(pointOf(2)), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(memo()->viewport(), &drop);
    EXPECT_EQ(text(), QStringLiteral("text"));
}

TEST_F(Frame, TheFontButtonTakesThePickersChoiceAndACancelChangesNothing)
{
    // The flag is a global that other tests may have changed. Setting it to 1 first lets the check
    // after the cancel detect a picker that marks the project as changed.
    shell::ProjectSaved = 1;
    scriptedDialogs().answerModal([](QDialog &) { return int(QDialog::Rejected); });
    QTest::mouseClick(frame()->SpeedButton19, Qt::LeftButton);
    EXPECT_EQ(frame()->FonteEnunciado->text(), QStringLiteral("Verdana, Geneva, sans-serif"));
    EXPECT_EQ(shell::ProjectSaved, 1);

    scriptedDialogs().answerModal([](QDialog &dialog) {
        auto *choices = dialog.findChild<formkit::RadioGroup *>(QStringLiteral("NotWoff"));
        EXPECT_TRUE(choices);
        // The null test is needed because an EXPECT failure doesn't stop the code, and an ASSERT
        // can't be used in a lambda that returns a value.
        if (choices)
            choices->setItemIndex(2);
        auto *accept = dialog.findChild<QWidget *>(QStringLiteral("PalabraAceptar"));
        EXPECT_TRUE(accept);
        if (accept)
            QTest::mouseClick(accept, Qt::LeftButton);
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(frame()->SpeedButton19, Qt::LeftButton);
    EXPECT_EQ(frame()->FonteEnunciado->text(), QStringLiteral("Arial, Helvetica, sans-serif"));
}

// The acceptance: a statement typed with every attribute, saved to
// RTF, read into a new frame and turned into HTML gives the same HTML.
TEST_F(Frame, ATypedStatementSurvivesSavingAndReopening)
{
    // The shortcuts and script buttons are pressed before and after each piece. With no selection
    // and the caret at the end of the text they style what is typed next, so the second press is
    // what returns to plain text.
    type(QStringLiteral("Find the "));
    QTest::keyClick(memo(), Qt::Key_B, Qt::ControlModifier);
    type(QStringLiteral("five"));
    QTest::keyClick(memo(), Qt::Key_B, Qt::ControlModifier);
    type(QStringLiteral(" words: "));
    QTest::keyClick(memo(), Qt::Key_I, Qt::ControlModifier);
    type(QStringLiteral("niño"));
    QTest::keyClick(memo(), Qt::Key_I, Qt::ControlModifier);
    type(QStringLiteral(", "));
    QTest::keyClick(memo(), Qt::Key_U, Qt::ControlModifier);
    type(QStringLiteral("€uro"));
    QTest::keyClick(memo(), Qt::Key_U, Qt::ControlModifier);
    type(QStringLiteral(" and Жук; H"));
    frame()->ACFontSubscript->trigger();
    type(QStringLiteral("2"));
    frame()->ACFontSubscript->trigger();
    type(QStringLiteral("O x"));
    frame()->ACFontSuperscript->trigger();
    type(QStringLiteral("2"));
    frame()->ACFontSuperscript->trigger();
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClick(memo(), Qt::Key_Return);
    frame()->tamaEnunciado->setCurrentIndex(frame()->tamaEnunciado->findText("24"));
    frame()->tamaEnunciadoChange();
    // Red is in the lowest byte, so 0x2080FF has red FF, green 80 and blue 20, which is the
    // #FF8020 expected in the HTML below.
    scriptedDialogs().answerColor(0x2080FF);
    QTest::mouseClick(frame()->CorFonte, Qt::LeftButton);
    type(QStringLiteral("Big & <orange>"));
    QTest::keyClick(memo(), Qt::Key_Return);
    scriptedDialogs().answerModal([](QDialog &dialog) {
        auto &links = dynamic_cast<shell::HyperlinkDialog &>(dialog);
        links.textEdit()->setText(QStringLiteral("help"));
        links.urlEdit()->setText(QStringLiteral("https://example.org/help"));
        return int(QDialog::Accepted);
    });
    frame()->ACEditHyperlink->trigger();
    memo()->insertImage(smallPicture(), 8, 8);
    type(QStringLiteral(" end"));
    scriptedDialogs().answerModal([](QDialog &) { return int(QDialog::Accepted); });
    frame()->ACEditContainer->trigger();
    QTest::keyClick(memo(), Qt::Key_Return);

    const QString html = shell::RichTextToHtml(*memo());
    // These checks come before the comparison with the reopened text. Without them, two
    // conversions that both lost an attribute would still be equal and the test would pass.
    ASSERT_TRUE(html.contains(QStringLiteral("<b>five</b>")));
    ASSERT_TRUE(html.contains(QStringLiteral("<i>niño</i>")));
    ASSERT_TRUE(html.contains(QStringLiteral("<u>€uro</u>")));
    ASSERT_TRUE(html.contains(QStringLiteral("<sub>2</sub>")));
    ASSERT_TRUE(html.contains(QStringLiteral("<sup>2</sup>")));
    ASSERT_TRUE(html.contains(
        QStringLiteral("<SPAN style=\"font-size:24px;color:#FF8020\">Big & <orange></SPAN>")));
    ASSERT_TRUE(html.contains(QStringLiteral("<u>help</u>")));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("enunciado.rtf"));
    ASSERT_TRUE(memo()->saveRtfFile(path));

    // The second class is used because its own default font differs, so anything the file failed
    // to store would show. It needs no window, since nothing is typed into it.
    shell::TKMemoFr2 reopened;
    ASSERT_TRUE(reopened.RichEnunciado->loadRtfFile(path));
    EXPECT_EQ(shell::RichTextToHtml(*reopened.RichEnunciado), html);
    // Loading must count as a starting point, not as an edit.
    EXPECT_FALSE(reopened.RichEnunciado->modified());
    // The HTML carries no trace of a text box, so the comparison above can't tell whether the box
    // was saved. Counting the nested frames does.
    EXPECT_EQ(reopened.RichEnunciado->document()->rootFrame()->childFrames().size(), 1);
    // the runs keep their font, whatever the reopening frame's own font
    EXPECT_EQ(reopened.RichEnunciado->textStyleAt(0).fontName, QStringLiteral("Tahoma"));
}

} // namespace
