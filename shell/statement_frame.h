#pragma once

// The statement frames: the small word processor in which the author writes
// the statement of an activity. Most editors embed a TKMemoFrame in their
// statement group box; the two editors with a second statement add a
// TKMemoFr2, which differs only in its name and its default font.
//
// The frame is a tool bar (page font of the statement, colour, size, clipboard
// and text attributes), the rich-text control RichEnunciado and its pop-up
// menu. The attribute buttons, the colour button and the size list change
// WorkTextStyle, and TextStyleChanged applies the whole of it to the selection,
// else to the word the caret stands strictly inside, else to the text typed
// next. WorkTextStyle and the buttons' check states follow the caret.
//
// The frame's inner components are on its own component list, not on the
// editor form's.

#include "formkit/form.h"
#include "formkit/rich_memo.h"

#include <QSize>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolBar;
class QToolButton;

namespace formkit {
class ColorButton;
class SpeedButton;
} // namespace formkit

namespace shell {

class HyperlinkDialog;
class ImageBlockDialog;
class TextBoxDialog;

class TKMemoFrame : public formkit::Frame
{
    Q_OBJECT
public:
    explicit TKMemoFrame(QWidget *parent = nullptr);
    ~TKMemoFrame() override;

    // Components, as on the frame's list.
    QToolBar *ToBFirst;
    QLineEdit *FonteEnunciado;
    formkit::SpeedButton *SpeedButton19;
    QAction *ToBSep3;
    formkit::ColorButton *CorFonte;
    QComboBox *tamaEnunciado;
    QAction *ToolButton1;
    QToolButton *ToBCopy;
    QToolButton *ToBCut;
    QToolButton *ToBPaste;
    QToolButton *ToBSelectAll;
    QAction *ToBSep2;
    QToolButton *ToBFontBold;
    QToolButton *ToBFontItalic;
    QToolButton *ToBFontUnderline;
    QToolButton *ToBFontSubscript;
    QToolButton *ToBFontSuperscript;
    formkit::RichMemo *RichEnunciado;
    QPlainTextEdit *Comodin;
    QObject *ALMain;
    QAction *ACEditCopy;
    QAction *ACEditCut;
    QAction *ACEditPaste;
    QAction *ACEditSelectAll;
    QAction *ACFontBold;
    QAction *ACFontItalic;
    QAction *ACFontUnderline;
    QAction *ACFontSubscript;
    QAction *ACFontSuperscript;
    QAction *ACEditHyperlink;
    QAction *ACEditImage;
    QAction *ACEditContainer;
    QMenu *PMMain;
    QAction *PMIEditCopy;
    QAction *PMIEditCut;
    QAction *PMIEditPaste;
    QAction *N1;
    QAction *PMIEditSelectAll;
    QAction *PMIEditHyperlink;
    QAction *PMIEditImage;
    QAction *PMIEditContainer;

    // The style the attribute buttons work on.
    formkit::TextStyle WorkTextStyle;
    // Raised while the check states are being set from WorkTextStyle.
    bool UpdatingActions = false;
    // A new text box, in points.
    int ContainerBorder = 2;
    int ContainerMargin = 5;
    int ContainerPadding = 5;
    QSize ContainerSize{200, 150};

    // Called with a document's file name when a document that has one is
    // closed. The frame never ties its document to a file, so nothing calls it.
    virtual void DocumentClosed(const QString &fileName);
    // Edits the text box of block (the box itself, or the box holding it) or,
    // when there is none, a new one; true when the dialog was accepted.
    virtual bool EditContainerBlock(const formkit::RichBlock &block);
    // Edits the image block or, for any other block, a new image; true when
    // the dialog was accepted.
    virtual bool EditImageBlock(const formkit::RichBlock &block);

    // Handlers.
    void NewDocument();
    void TextStyleChanged();
    void UpdateActions();
    void ACFontBoldExecute();
    void ACFontItalicExecute();
    void ACFontUnderlineExecute();
    void ACFontSubscriptExecute();
    void ACFontSuperscriptExecute();
    void CorFonteClick();
    void CorFonteColorChanged();
    void tamaEnunciadoChange();
    void ACEditHyperlinkExecute();
    void ACEditImageExecute();
    void ACEditContainerExecute();
    void PMMainPopup();
    void SpeedButton19Click();
    void SetActionChecked(QAction *action, bool checked);

    HyperlinkDialog *hyperlinkDialog() const { return m_hyperlinkDialog; }
    ImageBlockDialog *imageDialog() const { return m_imageDialog; }
    TextBoxDialog *textBoxDialog() const { return m_textBoxDialog; }

protected:
    enum class Variant { First, Second };
    TKMemoFrame(QWidget *parent, Variant variant);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(Variant variant);
    QAction *makeAction(const QString &name, const QString &caption, const QKeySequence &shortcut,
                        bool checkable, void (TKMemoFrame::*handler)());
    QToolButton *addToolButton(const QString &name, QAction *action);
    QAction *addMenuItem(const QString &name, QAction *action, bool showShortcut);
    void RichEnunciadoMouseDown(const QPoint &point);
    void RichEnunciadoBlockEdit(const formkit::RichBlock &block, bool *handled);

    HyperlinkDialog *m_hyperlinkDialog = nullptr;
    ImageBlockDialog *m_imageDialog = nullptr;
    TextBoxDialog *m_textBoxDialog = nullptr;
};

class TKMemoFr2 : public TKMemoFrame
{
    Q_OBJECT
public:
    explicit TKMemoFr2(QWidget *parent = nullptr);
};

} // namespace shell
