/*
 * Edits the rich document through text cursors, taking and giving looks as TextStyle and structure
 * as RichBlock. Positions are document offsets: a query finds the fragment at an offset and reads
 * its format. Caret queries and double clicks share blockAt, and the update methods work on the
 * position and length in a RichBlock, so one must be used before another edit shifts the text.
 * Content from outside enters as plain text; m_internalDrop lifts that rule for the duration of a
 * drop that started in this memo.
 */
#include "rich_memo.h"

#include "rtf_writer.h"
#include "widgets.h"

#include <QAbstractTextDocumentLayout>
#include <QDragEnterEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMimeData>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace formkit {

namespace {

bool isWordChar(QChar c)
{
    // Combining marks count, so an accent stored as its own character does not split a word.
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// The fragment of block that holds position, or an invalid fragment at the
// paragraph's end.
QTextFragment fragmentAt(const QTextBlock &block, int position)
{
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (fragment.contains(position))
            return fragment;
    }
    return {};
}

} // namespace

RichMemo::RichMemo(QWidget *parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setTabChangesFocus(false);
}

QString RichMemo::selText() const
{
    QString text = textCursor().selectedText();
    // selectedText() separates paragraphs with U+2029 instead of a newline.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// start becomes the anchor and end the caret, so an end before start selects backwards.
void RichMemo::select(int start, int end)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void RichMemo::deleteSelection()
{
    // textCursor() returns a copy, so the caret moves only once the copy is set back.
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

TextStyle RichMemo::textStyleAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const QTextFragment fragment = fragmentAt(block, position);
    // The end of a paragraph and an empty paragraph have no fragment; the format kept by the block
    // stands in.
    const QTextCharFormat format = fragment.isValid() ? fragment.charFormat() : block.charFormat();
    return textStyleOf(format, document()->defaultFont());
}

// A selection shows the look of its first character. A bare caret shows the character before it,
// except at a paragraph's start: in a paragraph starting at 10, caret 13 reads position 12 and
// caret 10 reads position 10.
TextStyle RichMemo::selectionTextStyle() const
{
    const QTextCursor cursor = textCursor();
    if (cursor.hasSelection())
        return textStyleAt(cursor.selectionStart());
    const int position = cursor.position();
    const QTextBlock block = cursor.block();
    if (position > block.position())
        return textStyleAt(position - 1);
    return textStyleAt(position);
}

// This is the look the next typed text will get, which may differ from the text around the caret
// after setPendingStyle.
TextStyle RichMemo::currentTextStyle() const
{
    return textStyleOf(currentCharFormat(), document()->defaultFont());
}

void RichMemo::applySelectionTextStyle(const TextStyle &style)
{
    applyTextStyle(selStart(), selEnd(), style);
}

void RichMemo::setPendingStyle(const TextStyle &style)
{
    setCurrentCharFormat(charFormatOf(style));
}

void RichMemo::applyTextStyle(int start, int end, const TextStyle &style)
{
    if (end <= start)
        return;
    // A cursor of its own formats the range without touching the user's caret or selection.
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.mergeCharFormat(charFormatOf(style));
}

// Widens from position in both directions, so a caret just after a word still finds it: with "ab
// cd" in a paragraph at 10, position 12 gives 10 to 12. Between two spaces nothing is found, and
// start and end are left unwritten.
bool RichMemo::wordBoundaries(int position, int *start, int *end) const
{
    const QTextBlock block = document()->findBlock(position);
    if (!block.isValid())
        return false;
    const QString text = block.text();
    const int offset = position - block.position();
    int first = offset;
    while (first > 0 && isWordChar(text.at(first - 1)))
        --first;
    int last = offset;
    while (last < text.size() && isWordChar(text.at(last)))
        ++last;
    if (first == last)
        return false;
    *start = block.position() + first;
    *end = block.position() + last;
    return true;
}

bool RichMemo::isImageAt(int position) const
{
    const QTextFragment fragment = fragmentAt(document()->findBlock(position), position);
    return fragment.isValid() && fragment.charFormat().isImageFormat();
}

QTextImageFormat RichMemo::imageFormatAt(int position) const
{
    const QTextFragment fragment = fragmentAt(document()->findBlock(position), position);
    return fragment.isValid() ? fragment.charFormat().toImageFormat() : QTextImageFormat();
}

// Looks for an image first, then a hyperlink, and only then settles for the text box or plain
// text. textBox is filled in whenever the position lies in a child frame, so an image or link
// inside a box reports both.
RichBlock RichMemo::blockAt(int position) const
{
    RichBlock result;
    result.position = position;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    if (QTextFrame *frame = cursor.currentFrame(); frame && frame != document()->rootFrame())
        result.textBox = frame;

    const QTextBlock block = cursor.block();
    // length() counts the paragraph's end mark. A paragraph at 20 with five characters has length
    // 6, so blockEnd is 25, the mark's own position.
    const int blockEnd = block.position() + block.length() - 1;
    // The character after the caret is tried before the one in front of it, so a caret on either
    // side of an image finds it.
    for (const int at : {position, position - 1}) {
        if (at < block.position() || at >= blockEnd || !isImageAt(at))
            continue;
        result.kind = RichBlock::Kind::Image;
        result.position = at;
        result.length = 1;
        return result;
    }
    for (const int at : {position, position - 1}) {
        if (at < block.position() || at >= blockEnd)
            continue;
        const QTextFragment fragment = fragmentAt(block, at);
        if (!fragment.isValid() || !fragment.charFormat().isAnchor() ||
            fragment.charFormat().anchorHref().isEmpty())
            continue;
        // the link's whole text: the neighbouring fragments with the same address
        const QString href = fragment.charFormat().anchorHref();
        int first = fragment.position();
        int last = fragment.position() + fragment.length();
        bool grown = true;
        // A change of look inside a link splits it into several fragments. Starting from 8 to 10
        // with neighbours 5 to 8 and 10 to 12, the range grows to 5 to 12; passes repeat until one
        // adds nothing. Only touching fragments join, so a second link to the same address further
        // on stays separate.
        while (grown) {
            grown = false;
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (!f.charFormat().isAnchor() || f.charFormat().anchorHref() != href)
                    continue;
                if (f.position() + f.length() == first) {
                    first = f.position();
                    grown = true;
                } else if (f.position() == last) {
                    last = f.position() + f.length();
                    grown = true;
                }
            }
        }
        result.kind = RichBlock::Kind::Hyperlink;
        result.position = first;
        result.length = last - first;
        result.href = href;
        return result;
    }
    result.kind = result.textBox ? RichBlock::Kind::TextBox : RichBlock::Kind::Text;
    return result;
}

RichBlock RichMemo::blockAtCaret() const
{
    const QTextCursor cursor = textCursor();
    // A selected image is looked up by its own position, not by the caret. With images at 4 and 5
    // and the first one selected, the caret may be at 5, where blockAt would pick the second.
    if (cursor.hasSelection() && cursor.selectionEnd() - cursor.selectionStart() == 1 &&
        isImageAt(cursor.selectionStart()))
        return blockAt(cursor.selectionStart());
    return blockAt(cursor.position());
}

// Gives a paragraph of the root frame. From inside a text box it climbs to the outermost box and
// takes the paragraph just before it.
QTextBlock RichMemo::nearestParagraph() const
{
    const QTextCursor cursor = textCursor();
    QTextFrame *frame = cursor.currentFrame();
    QTextFrame *root = document()->rootFrame();
    if (!frame || frame == root)
        return cursor.block();
    while (frame->parentFrame() && frame->parentFrame() != root)
        frame = frame->parentFrame();
    // firstPosition() is the first place inside the frame; one less is the frame's opening mark,
    // which ends the paragraph in front.
    return document()->findBlock(frame->firstPosition() - 1);
}

// Counts the root frame's own paragraphs and skips the boxes between them. If the paragraph is not
// among them, the result is their number, one past the last index.
int RichMemo::nearestParagraphIndex() const
{
    const QTextBlock paragraph = nearestParagraph();
    int index = 0;
    for (auto it = document()->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (it.currentFrame())
            continue;
        if (it.currentBlock() == paragraph)
            return index;
        ++index;
    }
    return index;
}

void RichMemo::insertHyperlink(const QString &text, const QString &href, const TextStyle &style)
{
    TextStyle look = style;
    look.color = 0xFF0000; // blue
    look.underline = true;
    QTextCharFormat format = charFormatOf(look);
    format.setAnchor(true);
    format.setAnchorHref(href);
    QTextCursor cursor = textCursor();
    cursor.insertText(text, format);
    setTextCursor(cursor);
    // Goes back to the caller's style, which has no anchor, so text typed after the link does not
    // become part of it.
    setCurrentCharFormat(charFormatOf(style));
}

void RichMemo::updateHyperlink(const RichBlock &link, const QString &text, const QString &href)
{
    QTextCursor cursor(document());
    // charFormat() describes the character before the cursor, so one past the start reads the
    // link's first character. Its look is given to the whole new text, even if the old link mixed
    // several.
    cursor.setPosition(link.position + 1);
    QTextCharFormat format = cursor.charFormat();
    // An empty address turns the link into ordinary text and leaves the rest of its look alone.
    format.setAnchor(!href.isEmpty());
    if (href.isEmpty())
        format.clearProperty(QTextFormat::AnchorHref);
    else
        format.setAnchorHref(href);
    cursor.setPosition(link.position);
    cursor.setPosition(link.position + link.length, QTextCursor::KeepAnchor);
    cursor.insertText(text, format);
    setTextCursor(cursor);
}

void RichMemo::insertImage(const QImage &image, int width, int height)
{
    QTextImageFormat format;
    format.setName(addImageResource(*document(), image));
    // Each side falls back on its own: a 640x480 picture with width 320 and height 0 is shown at
    // 320x480.
    format.setWidth(width > 0 ? width : image.width());
    format.setHeight(height > 0 ? height : image.height());
    QTextCursor cursor = textCursor();
    cursor.insertImage(format);
    setTextCursor(cursor);
}

// A null image keeps the present picture, and a width or height of 0 or less keeps the present
// measure. If the position no longer holds an image, nothing happens.
void RichMemo::updateImage(const RichBlock &block, const QImage &image, int width, int height)
{
    QTextImageFormat format = imageFormatAt(block.position);
    if (!format.isValid())
        return;
    if (!image.isNull())
        format.setName(addImageResource(*document(), image));
    if (width > 0)
        format.setWidth(width);
    if (height > 0)
        format.setHeight(height);
    QTextCursor cursor(document());
    cursor.setPosition(block.position);
    // An image takes up exactly one character.
    cursor.setPosition(block.position + 1, QTextCursor::KeepAnchor);
    cursor.setCharFormat(format);
}

QTextFrame *RichMemo::insertTextBox(const TextBoxGeometry &geometry, const QString &text,
                                    const TextStyle &style)
{
    const QTextBlock paragraph = nearestParagraph();
    const QTextBlock next = paragraph.next();
    bool nextIsParagraph = false;
    // The next block may also be the inside of another box, or there may be none at the document's
    // end; the probe's frame tells these cases apart.
    if (next.isValid()) {
        QTextCursor probe(document());
        probe.setPosition(next.position());
        nextIsParagraph = probe.currentFrame() == document()->rootFrame();
    }

    QTextCursor cursor(document());
    // The edit block makes the frame, the join and the text a single undo step.
    cursor.beginEditBlock();
    QTextFrame *box = nullptr;
    if (nextIsParagraph) {
        // Inserting at the start of the next paragraph splits off an empty
        // one before the box; joining it to the paragraph before keeps the
        // paragraphs as they were.
        cursor.setPosition(next.position());
        box = cursor.insertFrame(textBoxFormat(geometry));
        const QTextBlock split = document()->findBlock(box->firstPosition() - 1);
        // Length 1 is just the end mark, an empty paragraph. Together with the check on its
        // predecessor this limits the join to the paragraph split off here.
        if (split.length() == 1 && split.previous() == paragraph) {
            QTextCursor join(document());
            join.setPosition(split.position());
            join.deletePreviousChar();
        }
    } else {
        // The last place in the paragraph, before its end mark, so the box lands after all its
        // text.
        cursor.setPosition(paragraph.position() + paragraph.length() - 1);
        box = cursor.insertFrame(textBoxFormat(geometry));
    }
    QTextCursor inside = box->firstCursorPosition();
    const QTextCharFormat format = charFormatOf(style);
    // Gives the block itself the style, so a box with empty text still reports and continues it.
    inside.setBlockCharFormat(format);
    inside.insertText(text, format);
    cursor.endEditBlock();
    return box;
}

void RichMemo::clearAll()
{
    document()->clear();
    // Clearing the text does not undo the typing format, the page colour or the palette, so each
    // is reset separately.
    setCurrentCharFormat(QTextCharFormat());
    m_pageColor.reset();
    setPalette(QPalette());
}

void RichMemo::setPageColor(int colorValue)
{
    // Kept beside the palette, so a page colour that was set can be told from the ordinary
    // background.
    m_pageColor = colorValue;
    QPalette page = palette();
    page.setColor(QPalette::Base, toQColor(colorValue));
    setPalette(page);
}

bool RichMemo::modified() const
{
    return document()->isModified();
}

void RichMemo::setModified(bool modified)
{
    document()->setModified(modified);
}

void RichMemo::moveCaretToPoint(const QPoint &point)
{
    setTextCursor(cursorForPosition(point));
}

// A point is 1/72 inch: 12 points at 96 dots per inch are 16 pixels.
double RichMemo::pointsToPixelsX(double points) const
{
    return points * logicalDpiX() / 72.0;
}

double RichMemo::pointsToPixelsY(double points) const
{
    return points * logicalDpiY() / 72.0;
}

RtfReadResult RichMemo::loadRtf(const QByteArray &rtf)
{
    const RtfReadResult result = readRtf(rtf, *document());
    // After a failed read the caret and the modified flag are left as they are.
    if (result.usable()) {
        moveCursor(QTextCursor::Start);
        setModified(false);
    }
    return result;
}

QByteArray RichMemo::saveRtf() const
{
    return writeRtf(*document());
}

bool RichMemo::loadRtfFile(const QString &path)
{
    QFile file(path);
    // The size is checked before reading, so an oversized file is never brought into memory.
    if (!file.open(QIODevice::ReadOnly) || file.size() > RtfMaxInputBytes)
        return false;
    return loadRtf(file.readAll()).usable();
}

bool RichMemo::saveRtfFile(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The write needs no check here: QSaveFile remembers a failure, commit() then returns false
    // and the existing file stays as it was.
    file.write(saveRtf());
    return file.commit();
}

bool RichMemo::canInsertFromMimeData(const QMimeData *source) const
{
    if (m_internalDrop)
        return QTextEdit::canInsertFromMimeData(source);
    // Images or other data without a text form are refused.
    return source->hasText();
}

void RichMemo::insertFromMimeData(const QMimeData *source)
{
    // A piece of this memo dragged within it keeps its formatting; anything
    // from outside (the clipboard, another program) comes in as plain text.
    if (m_internalDrop) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    const QString text = source->text();
    if (text.isEmpty())
        return;
    QTextCursor cursor = textCursor();
    // Without a format argument the text takes the look at the caret; a selection is replaced.
    cursor.insertText(text);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void RichMemo::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->source() != this && event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QTextEdit::dragEnterEvent(event);
}

void RichMemo::dragMoveEvent(QDragMoveEvent *event)
{
    // Repeated from dragEnterEvent because the base class decides anew on each move and could
    // accept the files.
    if (event->source() != this && event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QTextEdit::dragMoveEvent(event);
}

void RichMemo::dropEvent(QDropEvent *event)
{
    // Dropped files are not content of the statement.
    if (event->source() != this && event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    // The base class calls insertFromMimeData during the drop, so the flag must be set around that
    // call and cleared after it; left set, the next paste would keep its formatting.
    m_internalDrop = event->source() == this;
    QTextEdit::dropEvent(event);
    m_internalDrop = false;
}

void RichMemo::keyPressEvent(QKeyEvent *event)
{
    // The document holds paragraphs, not line breaks inside them: Shift+Enter
    // starts a paragraph like Enter.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & Qt::ShiftModifier)) {
        // Only the Shift bit is removed, so other modifiers still have their effect.
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier,
                        event->text());
        QTextEdit::keyPressEvent(&plain);
        // The base class judged the copy; its verdict has to reach the real event, which Qt uses
        // to decide whether to pass the key on.
        event->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void RichMemo::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    const int position = cursorForPosition(point).position();
    RichBlock block = blockAt(position);
    // A double click on the box's own area (padding, border), not on its text.
    const QPointF documentPoint(point.x() + horizontalScrollBar()->value(),
                                point.y() + verticalScrollBar()->value());
    const bool onText = document()->documentLayout()->hitTest(documentPoint, Qt::ExactHit) >= 0;
    if (block.kind == RichBlock::Kind::Image || (block.textBox && !onText)) {
        // The nearest text may be a link inside the box; the click was on the box itself, so the
        // kind is changed to match.
        if (block.kind != RichBlock::Kind::Image)
            block.kind = RichBlock::Kind::TextBox;
        bool handled = false;
        // handled is a local variable, so a receiver must set it before the signal returns; a
        // queued connection would be too late. Left false, the double click keeps its usual
        // effect.
        Q_EMIT blockEditRequested(block, &handled);
        if (handled) {
            event->accept();
            return;
        }
    }
    QTextEdit::mouseDoubleClickEvent(event);
}

} // namespace formkit
