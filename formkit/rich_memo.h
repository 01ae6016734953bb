#pragma once

// The rich-text control: a QTextEdit with the operations the statement frame
// needs (selection and its style, the style of the next typed text, words,
// blocks at the caret, hyperlinks, images and text boxes, RTF) and a paste
// that always inserts plain text.
//
// Pasting never changes the clipboard: the clipboard's plain text is
// inserted in the style at the caret and everything else on the clipboard
// (rich text, HTML, pictures) stays there for other programs.

#include "rich_document.h"
#include "rtf_reader.h"

#include <QTextEdit>
#include <QTextFrame>
#include <optional>

namespace formkit {

// What lies at the caret, innermost first: an image or a hyperlink, else the
// text box holding the caret, else plain text.
struct RichBlock
{
    enum class Kind { Text, Hyperlink, Image, TextBox };
    Kind kind = Kind::Text;
    // Image: the position of its character. Hyperlink: the first position of
    // its text. Text: the caret.
    int position = 0;
    int length = 0;                // hyperlink: the length of its text; image: 1
    QString href;                  // hyperlink
    QTextFrame *textBox = nullptr; // the innermost text box holding the block, if any
};

class RichMemo : public QTextEdit
{
    Q_OBJECT
public:
    explicit RichMemo(QWidget *parent = nullptr);

    // Selection. The caret is the selection's end (where the cursor is).
    bool selAvail() const { return textCursor().hasSelection(); }
    QString selText() const;
    int selStart() const { return textCursor().selectionStart(); }
    int selEnd() const { return textCursor().selectionEnd(); }
    int caret() const { return textCursor().position(); }
    void select(int start, int end);
    void deleteSelection();

    // The style of the first selected character, or without a selection of
    // the text at the caret (the character before it, or after it at the
    // start of a paragraph).
    TextStyle selectionTextStyle() const;
    // What the next typed character gets: the pending style when one is set,
    // else the style at the caret.
    TextStyle currentTextStyle() const;
    void applySelectionTextStyle(const TextStyle &style);
    // Makes style the look of the next typed text (until the caret moves).
    void setPendingStyle(const TextStyle &style);
    // Applies every attribute of style to the text between two positions;
    // hyperlinks stay hyperlinks and images stay images.
    void applyTextStyle(int start, int end, const TextStyle &style);
    TextStyle textStyleAt(int position) const;

    // The word around a position, within its paragraph: letters, digits and
    // marks. False when the position touches no word.
    bool wordBoundaries(int position, int *start, int *end) const;

    // The selected block (a selection of exactly one image), else the
    // innermost block at the caret.
    RichBlock blockAtCaret() const;
    RichBlock blockAt(int position) const;
    // The top-level paragraph at the caret; for a caret inside a text box,
    // the paragraph the box stands after.
    QTextBlock nearestParagraph() const;
    int nearestParagraphIndex() const;

    // Inserts a hyperlink at the caret in the given style.
    void insertHyperlink(const QString &text, const QString &href, const TextStyle &style);
    // Replaces the text and address of the hyperlink block, keeping its look;
    // an empty address makes it plain text.
    void updateHyperlink(const RichBlock &link, const QString &text, const QString &href);
    // Inserts an image at the caret, shown at width x height pixels (0: its own size).
    void insertImage(const QImage &image, int width, int height);
    // Changes the image at block.position; a null image keeps the picture.
    void updateImage(const RichBlock &block, const QImage &image, int width, int height);
    QTextImageFormat imageFormatAt(int position) const;
    // Inserts a text box holding text directly after the paragraph nearest to
    // the caret.
    QTextFrame *insertTextBox(const TextBoxGeometry &geometry, const QString &text,
                              const TextStyle &style);

    // Empties the document and takes away the page background.
    void clearAll();
    std::optional<int> pageColor() const { return m_pageColor; }
    void setPageColor(int colorValue);

    bool modified() const;
    void setModified(bool modified);

    // Puts the caret at a point of the viewport.
    void moveCaretToPoint(const QPoint &point);
    double pointsToPixelsX(double points) const;
    double pointsToPixelsY(double points) const;

    // RTF. Loading leaves the document unchanged on NotRtf and TooLarge and
    // clears the modified flag otherwise.
    RtfReadResult loadRtf(const QByteArray &rtf);
    QByteArray saveRtf() const;
    // False when the file cannot be read or is not usable RTF.
    bool loadRtfFile(const QString &path);
    bool saveRtfFile(const QString &path) const;

Q_SIGNALS:
    // A double click on an image or inside a text box asks for that block to
    // be edited; a handler that edits it sets *handled.
    void blockEditRequested(const formkit::RichBlock &block, bool *handled);

protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    bool isImageAt(int position) const;
    std::optional<int> m_pageColor;
    bool m_internalDrop = false;
};

} // namespace formkit
