/*
 * Builds a rich-text editing frame in code and ties its tool bar, pop-up menu and three dialogs to
 * one text control. Clipboard, attribute and block commands are QActions, which the tool buttons
 * and menu items mirror. A style change goes from a handler into WorkTextStyle, through
 * TextStyleChanged into the document, and back through UpdateActions, which reads the style from
 * the control again. Links, images and text boxes take another path: the block at the caret fills
 * a dialog, and the document changes only after the dialog was accepted. The component pointers
 * are set in build, so no handler may run before they exist.
 */
#include "statement_frame.h"

#include "font_picker.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "language.h"
#include "statement_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

namespace {

// The text of a new text box, as the rich-text control has always offered it.
const QString NewTextBoxText = QStringLiteral(
    "Enter the text box contents. The textbox can be placed anywhere in the document.");

// A tool image drawn from a few letters: the frame needs no picture files.
QIcon glyphIcon(const QString &text, bool bold, bool italic, bool underline)
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QFont font(QStringLiteral("Serif"));
    // Two or more characters need the smaller size to fit the 32-pixel square: "B" is drawn at 24
    // pixels, "Aa" and "[ ]" at 16.
    font.setPixelSize(text.size() > 1 ? 16 : 24);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, text);
    return QIcon(pixmap);
}

// Runs a handler as a window event: a failure is shown, never thrown into Qt.
template<class F>
auto guardedSlot(F handler)
{
    // The handler is captured by value, so it outlives the connect call that made it. The returned
    // lambda takes no arguments, and Qt drops those a signal carries, such as the checked flag of
    // triggered or the index of activated.
    return [handler] { formkit::guarded(handler); };
}

} // namespace

TKMemoFrame::TKMemoFrame(QWidget *parent)
    : TKMemoFrame(parent, Variant::First)
{}

// The whole frame is built here, in the base constructor, while the object is not yet a TKMemoFr2.
// A difference between the two frames therefore has to come in through the variant and cannot be
// an override in the derived class.
TKMemoFrame::TKMemoFrame(QWidget *parent, Variant variant)
    : formkit::Frame(parent)
{
    build(variant);
}

TKMemoFrame::~TKMemoFrame() = default;

TKMemoFr2::TKMemoFr2(QWidget *parent)
    : TKMemoFrame(parent, Variant::Second)
{}

// Creates an action under ALMain, which must already exist, and registers it under its name. A
// null handler leaves the action unconnected; build uses that for the clipboard actions and
// connects them to the text control once it has been created.
QAction *TKMemoFrame::makeAction(const QString &name, const QString &caption,
                                 const QKeySequence &shortcut, bool checkable,
                                 void (TKMemoFrame::*handler)())
{
    auto *action = add<QAction>(name, formkit::Kind::Other, ALMain);
    action->setText(caption);
    action->setToolTip(caption);
    action->setCheckable(checkable);
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        // The shortcut works only while the focus is in this frame or one of its children, so two
        // frames on one form can both use Ctrl+B without the keys becoming ambiguous.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    }
    // A widget-bound shortcut needs its action to be attached to a widget. ALMain is a plain
    // QObject and cannot serve, so the frame itself takes the action.
    QWidget::addAction(action);
    // The caption above is the design text; the teacher reads the action's
    // text in the interface language, keyed by its name.
    SetActionKey(action, name);
    if (handler)
        connect(action, &QAction::triggered, this,
                guardedSlot([this, handler] { (this->*handler)(); }));
    return action;
}

QToolButton *TKMemoFrame::addToolButton(const QString &name, QAction *action)
{
    auto *button = add<QToolButton>(name, formkit::Kind::Other, ToBFirst);
    // The default action gives the button its icon, tip, enabled and checked state and is
    // triggered by a click, so the button needs no connection of its own.
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    // A click must not take the keyboard focus from the text, or the author could not go on typing
    // after switching an attribute.
    button->setFocusPolicy(Qt::NoFocus);
    ToBFirst->addWidget(button);
    return button;
}

// A pop-up item that stands for an action: it shows the action's caption,
// image and visibility and runs the action.
QAction *TKMemoFrame::addMenuItem(const QString &name, QAction *action, bool showShortcut)
{
    // The item is an action of its own, not the original added to the menu, so it can have its own
    // component name and a caption with or without the shortcut.
    auto *item = new QAction(PMMain);
    item->setObjectName(name);
    componentList().add(item, name, formkit::Kind::MenuItem);
    // Copies the action's present state to the item. It runs once now and again at each changed
    // signal, so code that alters the action never has to touch the menu. The shortcut is added as
    // text only, after a tab: "Copy" with Ctrl+C becomes "Copy", tab, "Ctrl+C". Giving the item a
    // real shortcut would make it compete with the action for the same keys.
    auto follow = [item, action, showShortcut] {
        QString caption = action->text();
        if (showShortcut && !action->shortcut().isEmpty())
            caption += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
        item->setText(caption);
        item->setIcon(action->icon());
        item->setVisible(action->isVisible());
        item->setEnabled(action->isEnabled());
    };
    follow();
    // With the item as the context object, the connection ends when the item is destroyed, and the
    // lambda cannot run on a dead pointer.
    connect(action, &QAction::changed, item, follow);
    connect(item, &QAction::triggered, action, [action] { action->trigger(); });
    PMMain->addAction(item);
    return item;
}

// The order of the steps matters, as each uses pointers set earlier: the tool bar comes before its
// fields, ALMain before the actions, the actions before their buttons and menu items, and the text
// control before the clipboard connections. The event filter also reads the attribute actions, so
// they exist before it is installed.
void TKMemoFrame::build(Variant variant)
{
    using formkit::Kind;
    setObjectName(variant == Variant::First ? QStringLiteral("KMemoFrame")
                                            : QStringLiteral("KMemoFr2"));
    resize(597, 269);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    ToBFirst = add<QToolBar>(QStringLiteral("ToBFirst"), Kind::Other, this);
    ToBFirst->setIconSize(QSize(16, 16));
    // Every tool stays in view: the bar never folds the last ones behind a button of its own.
    ToBFirst->setSizePolicy(QSizePolicy::Minimum, ToBFirst->sizePolicy().verticalPolicy());
    layout->addWidget(ToBFirst);

    FonteEnunciado = add<QLineEdit>(QStringLiteral("FonteEnunciado"), Kind::Edit, ToBFirst);
    FonteEnunciado->setReadOnly(true);
    FonteEnunciado->setFixedWidth(177);
    QPalette fieldColors = FonteEnunciado->palette();
    fieldColors.setColor(QPalette::Base, QColor(249, 255, 225));
    FonteEnunciado->setPalette(fieldColors);
    FonteEnunciado->setText(QStringLiteral("Verdana, Geneva, sans-serif"));
    ToBFirst->addWidget(FonteEnunciado);
    // The tool bar's fields have no caption line: their tips name them.
    SetHintKey(FonteEnunciado, QStringLiteral("Fonte"));

    SpeedButton19 =
        add<formkit::SpeedButton>(QStringLiteral("SpeedButton19"), Kind::SpeedButton, ToBFirst);
    SpeedButton19->setFixedWidth(25);
    SpeedButton19->setIcon(glyphIcon(QStringLiteral("Aa"), false, false, false));
    ToBFirst->addWidget(SpeedButton19);
    SetHintKey(SpeedButton19, QStringLiteral("EscollerFonte"));
    connect(SpeedButton19, &QToolButton::clicked, this,
            guardedSlot([this] { SpeedButton19Click(); }));

    // A separator is created by the tool bar and not through add, so its name and its entry in the
    // component list are set by hand. The other separators are treated the same way.
    ToBSep3 = ToBFirst->addSeparator();
    ToBSep3->setObjectName(QStringLiteral("ToBSep3"));
    componentList().add(ToBSep3, QStringLiteral("ToBSep3"), Kind::Other);

    CorFonte = add<formkit::ColorButton>(QStringLiteral("CorFonte"), Kind::ColorButton, ToBFirst);
    CorFonte->setFixedWidth(25);
    // The starting colour is set before the signals are connected. A handler run at this point
    // would reach for the text control, which has not been created yet.
    CorFonte->setButtonColor(0);
    ToBFirst->addWidget(CorFonte);
    SetHintKey(CorFonte, QStringLiteral("CorDoTexto"));
    connect(CorFonte, &QToolButton::clicked, this, guardedSlot([this] { CorFonteClick(); }));
    connect(CorFonte, &formkit::ColorButton::colorChanged, this,
            guardedSlot([this] { CorFonteColorChanged(); }));

    tamaEnunciado = add<QComboBox>(QStringLiteral("tamaEnunciado"), Kind::ComboBox, ToBFirst);
    // Fills in the even sizes 4, 6, 8 and so on up to 54, which makes 26 entries; "12" is found at
    // index 4.
    for (int size = 4; size <= 54; size += 2)
        tamaEnunciado->addItem(QString::number(size));
    tamaEnunciado->setCurrentIndex(tamaEnunciado->findText(QStringLiteral("12")));
    tamaEnunciado->setFixedWidth(48);
    ToBFirst->addWidget(tamaEnunciado);
    SetHintKey(tamaEnunciado, QStringLiteral("Tamano"));
    // The activated signal comes only from a choice by the user, so selecting an entry in code
    // restyles nothing. It also comes when the same entry is chosen again, which lets the size
    // already shown be applied to another piece of text.
    connect(tamaEnunciado, &QComboBox::activated, this,
            guardedSlot([this] { tamaEnunciadoChange(); }));

    ToolButton1 = ToBFirst->addSeparator();
    ToolButton1->setObjectName(QStringLiteral("ToolButton1"));
    componentList().add(ToolButton1, QStringLiteral("ToolButton1"), Kind::Other);

    ALMain = add<QObject>(QStringLiteral("ALMain"), Kind::Other, this);
    const QKeySequence none;
    ACEditCopy = makeAction(QStringLiteral("ACEditCopy"), QStringLiteral("Copy"),
                            QKeySequence(Qt::CTRL | Qt::Key_C), false, nullptr);
    ACEditCut = makeAction(QStringLiteral("ACEditCut"), QStringLiteral("Cut"),
                           QKeySequence(Qt::CTRL | Qt::Key_X), false, nullptr);
    ACEditPaste = makeAction(QStringLiteral("ACEditPaste"), QStringLiteral("Paste"),
                             QKeySequence(Qt::CTRL | Qt::Key_V), false, nullptr);
    ACEditSelectAll = makeAction(QStringLiteral("ACEditSelectAll"), QStringLiteral("Select all"),
                                 none, false, nullptr);
    ACFontBold =
        makeAction(QStringLiteral("ACFontBold"), QStringLiteral("Bold text"),
                   QKeySequence(Qt::CTRL | Qt::Key_B), true, &TKMemoFrame::ACFontBoldExecute);
    ACFontItalic =
        makeAction(QStringLiteral("ACFontItalic"), QStringLiteral("Italic text"),
                   QKeySequence(Qt::CTRL | Qt::Key_I), true, &TKMemoFrame::ACFontItalicExecute);
    ACFontUnderline =
        makeAction(QStringLiteral("ACFontUnderline"), QStringLiteral("Underlined text"),
                   QKeySequence(Qt::CTRL | Qt::Key_U), true, &TKMemoFrame::ACFontUnderlineExecute);
    ACFontSubscript = makeAction(QStringLiteral("ACFontSubscript"), QStringLiteral("Subscript"),
                                 none, true, &TKMemoFrame::ACFontSubscriptExecute);
    ACFontSuperscript =
        makeAction(QStringLiteral("ACFontSuperscript"), QStringLiteral("Superscript"), none, true,
                   &TKMemoFrame::ACFontSuperscriptExecute);
    ACEditHyperlink =
        makeAction(QStringLiteral("ACEditHyperlink"), QStringLiteral("Edit Hyperlink"), none, false,
                   &TKMemoFrame::ACEditHyperlinkExecute);
    ACEditImage = makeAction(QStringLiteral("ACEditImage"), QStringLiteral("Edit image"), none,
                             false, &TKMemoFrame::ACEditImageExecute);
    ACEditContainer =
        makeAction(QStringLiteral("ACEditContainer"), QStringLiteral("Edit container (text box)"),
                   none, false, &TKMemoFrame::ACEditContainerExecute);
    ACEditCopy->setIcon(glyphIcon(QStringLiteral("C"), false, false, false));
    ACEditCut->setIcon(glyphIcon(QStringLiteral("X"), false, false, false));
    ACEditPaste->setIcon(glyphIcon(QStringLiteral("V"), false, false, false));
    ACEditSelectAll->setIcon(glyphIcon(QStringLiteral("[ ]"), false, false, false));
    ACFontBold->setIcon(glyphIcon(QStringLiteral("B"), true, false, false));
    ACFontItalic->setIcon(glyphIcon(QStringLiteral("I"), false, true, false));
    ACFontUnderline->setIcon(glyphIcon(QStringLiteral("U"), false, false, true));
    ACFontSubscript->setIcon(glyphIcon(QStringLiteral("x\u2082"), false, false, false));
    ACFontSuperscript->setIcon(glyphIcon(QStringLiteral("x\u00B2"), false, false, false));

    ToBCopy = addToolButton(QStringLiteral("ToBCopy"), ACEditCopy);
    ToBCut = addToolButton(QStringLiteral("ToBCut"), ACEditCut);
    ToBPaste = addToolButton(QStringLiteral("ToBPaste"), ACEditPaste);
    ToBSelectAll = addToolButton(QStringLiteral("ToBSelectAll"), ACEditSelectAll);
    ToBSep2 = ToBFirst->addSeparator();
    ToBSep2->setObjectName(QStringLiteral("ToBSep2"));
    componentList().add(ToBSep2, QStringLiteral("ToBSep2"), Kind::Other);
    ToBFontBold = addToolButton(QStringLiteral("ToBFontBold"), ACFontBold);
    ToBFontItalic = addToolButton(QStringLiteral("ToBFontItalic"), ACFontItalic);
    ToBFontUnderline = addToolButton(QStringLiteral("ToBFontUnderline"), ACFontUnderline);
    ToBFontSubscript = addToolButton(QStringLiteral("ToBFontSubscript"), ACFontSubscript);
    ToBFontSuperscript = addToolButton(QStringLiteral("ToBFontSuperscript"), ACFontSuperscript);

    RichEnunciado = add<formkit::RichMemo>(QStringLiteral("RichEnunciado"), Kind::RichMemo, this);
    layout->addWidget(RichEnunciado, 1);
    RichEnunciado->setFrameShape(QFrame::NoFrame);
    RichEnunciado->document()->setDocumentMargin(5);
    // Only the family depends on the variant: the first frame uses Tahoma, the second keeps the
    // font its control came with. Both are then set to 12 points.
    QFont font =
        variant == Variant::First ? QFont(QStringLiteral("Tahoma")) : RichEnunciado->font();
    font.setPointSize(12);
    RichEnunciado->setFont(font);
    RichEnunciado->document()->setDefaultFont(font);
    RichEnunciado->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed because the control is a scroll area: key events arrive at the
    // control itself, mouse events at its viewport. The eventFilter method tells them apart by the
    // watched object.
    RichEnunciado->installEventFilter(this);
    RichEnunciado->viewport()->installEventFilter(this);

    connect(ACEditCopy, &QAction::triggered, RichEnunciado, &QTextEdit::copy);
    connect(ACEditCut, &QAction::triggered, RichEnunciado, &QTextEdit::cut);
    connect(ACEditPaste, &QAction::triggered, RichEnunciado, &QTextEdit::paste);
    connect(ACEditSelectAll, &QAction::triggered, RichEnunciado, &QTextEdit::selectAll);

    // A hidden memo of the layout. The plain-text paste no longer passes the
    // clipboard through it (the clipboard is left as it is), so it stays empty.
    Comodin = add<QPlainTextEdit>(QStringLiteral("Comodin"), Kind::Memo, this);
    Comodin->setGeometry(0, -600, 185, 90);
    Comodin->hide();

    PMMain = new QMenu(this);
    PMMain->setObjectName(QStringLiteral("PMMain"));
    componentList().add(PMMain, QStringLiteral("PMMain"), Kind::Other);
    PMIEditCopy = addMenuItem(QStringLiteral("PMIEditCopy"), ACEditCopy, true);
    PMIEditCut = addMenuItem(QStringLiteral("PMIEditCut"), ACEditCut, true);
    PMIEditPaste = addMenuItem(QStringLiteral("PMIEditPaste"), ACEditPaste, true);
    N1 = PMMain->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    componentList().add(N1, QStringLiteral("N1"), Kind::MenuItem);
    PMIEditSelectAll = addMenuItem(QStringLiteral("PMIEditSelectAll"), ACEditSelectAll, false);
    PMIEditHyperlink = addMenuItem(QStringLiteral("PMIEditHyperlink"), ACEditHyperlink, false);
    PMIEditImage = addMenuItem(QStringLiteral("PMIEditImage"), ACEditImage, false);
    PMIEditContainer = addMenuItem(QStringLiteral("PMIEditContainer"), ACEditContainer, false);
    // Hidden after the menu items were made; the items follow through the changed signal. From
    // here on PMMainPopup decides which of the three is shown.
    ACEditHyperlink->setVisible(false);
    ACEditImage->setVisible(false);
    ACEditContainer->setVisible(false);

    // The visibility is settled first, so the menu opens with the entries that suit the caret. The
    // point is in viewport coordinates, as Qt gives it for scroll areas, and has to be mapped from
    // the viewport.
    connect(RichEnunciado, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        formkit::guarded([this] { PMMainPopup(); });
        PMMain->popup(RichEnunciado->viewport()->mapToGlobal(at));
    });
    // The handler answers through a bool pointer, so this must stay a direct call within one
    // thread; a queued connection would write the answer after the sender had gone on.
    connect(RichEnunciado, &formkit::RichMemo::blockEditRequested, this,
            &TKMemoFrame::RichEnunciadoBlockEdit);
    // Following the caret: every move, selection change and change of the
    // style at the caret refreshes the working style and the buttons.
    connect(RichEnunciado, &QTextEdit::cursorPositionChanged, this, [this] { UpdateActions(); });
    connect(RichEnunciado, &QTextEdit::selectionChanged, this, [this] { UpdateActions(); });
    connect(RichEnunciado, &QTextEdit::currentCharFormatChanged, this, [this] { UpdateActions(); });

    // The dialogs are children of the frame and are used again for every edit. Each edit therefore
    // calls load first, to replace the values left from the one before.
    m_hyperlinkDialog = new HyperlinkDialog(this);
    m_imageDialog = new ImageBlockDialog(this);
    m_textBoxDialog = new TextBoxDialog(this);

    UpdatingActions = false;
    NewDocument();
    UpdateActions();
}

void TKMemoFrame::DocumentClosed(const QString &) {}

void TKMemoFrame::NewDocument()
{
    RichEnunciado->clearAll();
}

void TKMemoFrame::TextStyleChanged()
{
    formkit::RichMemo *memo = RichEnunciado;
    int start = 0;
    int end = 0;
    const int caret = memo->caret();
    if (memo->selAvail()) {
        memo->applySelectionTextStyle(WorkTextStyle);
        memo->setModified(true);
    } else if (memo->wordBoundaries(caret, &start, &end) && start < caret && end > caret) {
        memo->applyTextStyle(start, end, WorkTextStyle);
        memo->setModified(true);
    } else {
        // Nothing in the document has changed yet, so this branch does not mark it as modified.
        memo->setPendingStyle(WorkTextStyle);
    }
    // Reads the style back from the control, so the buttons show what the text now has and not
    // just what was asked for.
    UpdateActions();
}

void TKMemoFrame::SetActionChecked(QAction *action, bool checked)
{
    // The flag covers just this one call and is lowered outright, not put back to an earlier
    // value. Handlers that see it raised return at once, so showing a state is never taken for a
    // command.
    UpdatingActions = true;
    action->setChecked(checked);
    UpdatingActions = false;
}

void TKMemoFrame::UpdateActions()
{
    // WorkTextStyle is overwritten here, and this runs at every caret move. A handler that changes
    // the style must therefore apply it at once, and code that moves the caret must copy the style
    // beforehand. Only the five attribute buttons are refreshed; the colour button and the size
    // list keep the last choice.
    WorkTextStyle = RichEnunciado->selAvail() ? RichEnunciado->selectionTextStyle()
                                              : RichEnunciado->currentTextStyle();
    SetActionChecked(ACFontBold, WorkTextStyle.bold);
    SetActionChecked(ACFontItalic, WorkTextStyle.italic);
    SetActionChecked(ACFontUnderline, WorkTextStyle.underline);
    SetActionChecked(ACFontSubscript, WorkTextStyle.script == formkit::ScriptPosition::Subscript);
    SetActionChecked(ACFontSuperscript,
                     WorkTextStyle.script == formkit::ScriptPosition::Superscript);
}

// The check state of a button is on exactly when WorkTextStyle has its
// attribute, so the handlers toggle the attribute itself: Qt has already
// flipped a checkable action's state when its handler runs.
void TKMemoFrame::ACFontBoldExecute()
{
    if (UpdatingActions)
        return;
    WorkTextStyle.bold = !WorkTextStyle.bold;
    TextStyleChanged();
}

void TKMemoFrame::ACFontItalicExecute()
{
    if (UpdatingActions)
        return;
    WorkTextStyle.italic = !WorkTextStyle.italic;
    TextStyleChanged();
}

void TKMemoFrame::ACFontUnderlineExecute()
{
    if (UpdatingActions)
        return;
    WorkTextStyle.underline = !WorkTextStyle.underline;
    TextStyleChanged();
}

void TKMemoFrame::ACFontSubscriptExecute()
{
    if (UpdatingActions)
        return;
    // Both script buttons work on one field, so they exclude each other. Pressing subscript on
    // superscript text gives Subscript, and the superscript button goes off at the next
    // UpdateActions; pressing subscript again gives Normal.
    WorkTextStyle.script = WorkTextStyle.script == formkit::ScriptPosition::Subscript
                               ? formkit::ScriptPosition::Normal
                               : formkit::ScriptPosition::Subscript;
    TextStyleChanged();
}

void TKMemoFrame::ACFontSuperscriptExecute()
{
    if (UpdatingActions)
        return;
    WorkTextStyle.script = WorkTextStyle.script == formkit::ScriptPosition::Superscript
                               ? formkit::ScriptPosition::Normal
                               : formkit::ScriptPosition::Superscript;
    TextStyleChanged();
}

void TKMemoFrame::CorFonteClick()
{
    if (UpdatingActions)
        return;
    // Applies the colour the button holds at this moment. A newly picked colour comes the same way
    // through CorFonteColorChanged, so picking one restyles the text without a second click.
    WorkTextStyle.color = formkit::colorToRgb(CorFonte->buttonColor());
    TextStyleChanged();
}

void TKMemoFrame::CorFonteColorChanged()
{
    CorFonteClick();
}

void TKMemoFrame::tamaEnunciadoChange()
{
    if (UpdatingActions)
        return;
    bool ok = false;
    const int size = tamaEnunciado->currentText().toInt(&ok);
    // Text that is not a whole number leaves the style and the document as they were.
    if (!ok)
        return;
    WorkTextStyle.fontSize = size;
    TextStyleChanged();
}

void TKMemoFrame::ACEditHyperlinkExecute()
{
    formkit::RichMemo *memo = RichEnunciado;
    // This description is taken before the dialog runs and used again afterwards to update the
    // link. Its position and length hold only as long as the document does not change in between.
    const formkit::RichBlock atCaret = memo->blockAtCaret();
    const bool onLink = atCaret.kind == formkit::RichBlock::Kind::Hyperlink;
    // A selection always leads to a new link, even when the caret is on an existing one; the old
    // address is then only offered as the starting value. Without a selection, a caret on a link
    // edits that link.
    const bool isNew = memo->selAvail() || !onLink;
    QString text;
    QString url;
    if (memo->selAvail()) {
        text = memo->selText();
        if (onLink)
            url = atCaret.href;
    } else if (onLink) {
        // A separate cursor reads the link's text, so the author's own caret stays where it is. A
        // link at position 10 with length 4 is selected from 10 to 14.
        QTextCursor link(memo->document());
        link.setPosition(atCaret.position);
        link.setPosition(atCaret.position + atCaret.length, QTextCursor::KeepAnchor);
        text = link.selectedText();
        url = atCaret.href;
    }
    m_hyperlinkDialog->load(text, url);
    if (formkit::dialogs().runModal(*m_hyperlinkDialog) != QDialog::Accepted)
        return;
    text = m_hyperlinkDialog->text();
    url = m_hyperlinkDialog->url();
    // A link without text shows its address instead. Below this point the text is empty only if
    // the address is empty too.
    if (text.isEmpty())
        text = url;
    if (isNew) {
        if (url.isEmpty())
            return; // a hyperlink needs an address
        // A copy is needed: deleting the selection moves the caret, which runs UpdateActions and
        // overwrites WorkTextStyle. The new link is to have the style that was in force before.
        const formkit::TextStyle style = WorkTextStyle;
        if (memo->selAvail())
            memo->deleteSelection();
        memo->insertHyperlink(text, url, style);
    } else {
        if (text.isEmpty())
            return;
        memo->updateHyperlink(atCaret, text, url);
    }
    memo->setModified(true);
}

bool TKMemoFrame::EditImageBlock(const formkit::RichBlock &block)
{
    formkit::RichMemo *memo = RichEnunciado;
    // Any block that is not an image means a new one, so the caller can pass on whatever lies at
    // the caret.
    const bool isNew = block.kind != formkit::RichBlock::Kind::Image;
    if (isNew) {
        m_imageDialog->load(0, 0);
    } else {
        // The format stores its measures as floating-point numbers and the dialog takes whole
        // pixels, so a width of 120.6 is loaded as 121.
        const QTextImageFormat format = memo->imageFormatAt(block.position);
        m_imageDialog->load(qRound(format.width()), qRound(format.height()));
    }
    if (formkit::dialogs().runModal(*m_imageDialog) != QDialog::Accepted)
        return false;
    const QImage picture = m_imageDialog->picture();
    if (isNew) {
        if (picture.isNull())
            return false; // no picture was chosen: there is nothing to insert
        // The selection is removed only now, after the dialog was accepted and a picture is known
        // to be there; giving up earlier leaves the selected text in place.
        if (memo->selAvail())
            memo->deleteSelection();
        memo->insertImage(picture, m_imageDialog->imageWidth(), m_imageDialog->imageHeight());
    } else {
        // The picture may be null here, when the author changed only the size and chose no file.
        memo->updateImage(block, picture, m_imageDialog->imageWidth(),
                          m_imageDialog->imageHeight());
    }
    memo->setModified(true);
    return true;
}

void TKMemoFrame::ACEditImageExecute()
{
    EditImageBlock(RichEnunciado->blockAtCaret());
}

bool TKMemoFrame::EditContainerBlock(const formkit::RichBlock &block)
{
    formkit::RichMemo *memo = RichEnunciado;
    // The choice rests on this pointer and not on the kind of the block, so a caret in text held
    // by a box edits that box. The document owns the frame, and the pointer is used again after
    // the dialog, so the box must still exist then.
    QTextFrame *box = block.textBox;
    formkit::TextBoxGeometry geometry;
    if (box) {
        geometry = formkit::textBoxGeometryOf(box->frameFormat());
    } else {
        // The defaults are in points and the dialog works in pixels. At 96 dots per inch, 200
        // points are 266.67 pixels and become 267, and 5 points become 7. Height uses the vertical
        // scale; padding, margin and border have one value for all sides and use the horizontal
        // one.
        geometry.width = qRound(memo->pointsToPixelsX(ContainerSize.width()));
        geometry.height = qRound(memo->pointsToPixelsY(ContainerSize.height()));
        geometry.padding = qRound(memo->pointsToPixelsX(ContainerPadding));
        geometry.margin = qRound(memo->pointsToPixelsX(ContainerMargin));
        geometry.border = qRound(memo->pointsToPixelsX(ContainerBorder));
    }
    m_textBoxDialog->load(geometry);
    if (formkit::dialogs().runModal(*m_textBoxDialog) != QDialog::Accepted)
        return false;
    geometry = m_textBoxDialog->geometry();
    if (box) {
        // Only the frame's format is replaced; the text inside the box is not touched.
        box->setFrameFormat(formkit::textBoxFormat(geometry));
    } else {
        // Copied for the same reason as with a new link: removing the selection refreshes
        // WorkTextStyle.
        const formkit::TextStyle style = WorkTextStyle;
        if (memo->selAvail())
            memo->deleteSelection();
        memo->insertTextBox(geometry, NewTextBoxText, style);
    }
    memo->setModified(true);
    return true;
}

void TKMemoFrame::ACEditContainerExecute()
{
    EditContainerBlock(RichEnunciado->blockAtCaret());
}

void TKMemoFrame::RichEnunciadoBlockEdit(const formkit::RichBlock &block, bool *handled)
{
    // The answer is written only for images and text boxes. For other kinds, or when the edit
    // fails with an exception, the sender's own value stays.
    formkit::guarded([&] {
        if (block.kind == formkit::RichBlock::Kind::Image)
            *handled = EditImageBlock(block);
        else if (block.kind == formkit::RichBlock::Kind::TextBox)
            *handled = EditContainerBlock(block);
    });
}

void TKMemoFrame::PMMainPopup()
{
    // A block has one kind, so at most one of the three entries is shown. Setting the actions is
    // enough, as the menu items copy their visibility.
    const formkit::RichBlock block = RichEnunciado->blockAtCaret();
    ACEditImage->setVisible(block.kind == formkit::RichBlock::Kind::Image);
    ACEditHyperlink->setVisible(block.kind == formkit::RichBlock::Kind::Hyperlink);
    ACEditContainer->setVisible(block.kind == formkit::RichBlock::Kind::TextBox);
}

void TKMemoFrame::RichEnunciadoMouseDown(const QPoint &point)
{
    // A right click inside the selection keeps it for the pop-up menu.
    const int position = RichEnunciado->cursorForPosition(point).position();
    // The end is exclusive, as in the selection itself: with a selection from 5 to 9, a click at 5
    // to 8 keeps it and one at 9 moves the caret.
    if (RichEnunciado->selAvail() && position >= RichEnunciado->selStart() &&
        position < RichEnunciado->selEnd())
        return;
    // The menu is fitted to the block at the caret, so the caret has to go to the clicked place
    // before the menu opens.
    RichEnunciado->moveCaretToPoint(point);
}

void TKMemoFrame::SpeedButton19Click()
{
    // The page font lives only in this field. Choosing one changes neither WorkTextStyle nor the
    // text in the control.
    FonteEnunciado->setText(PickFont(FonteEnunciado->text(), this));
}

bool TKMemoFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The press is not consumed: it goes on to the base class below and then to the control as
    // usual.
    if (watched == RichEnunciado->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton)
            RichEnunciadoMouseDown(mouse->position().toPoint());
    } else if (watched == RichEnunciado && event->type() == QEvent::ShortcutOverride) {
        // The text control claims some keys for itself (Ctrl+U deletes the
        // line on some desktops); the attribute shortcuts go to the frame.
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction *action : {ACFontBold, ACFontItalic, ACFontUnderline}) {
            if (action->shortcut() == pressed) {
                // An accepted override would deliver the keys to the control as ordinary typing.
                // Ignoring the event and returning true keeps the control from seeing it, so Qt
                // goes on to the shortcut and triggers the action. Shortcuts outside this list,
                // such as Ctrl+C, take the normal way.
                event->ignore();
                return true;
            }
        }
    }
    return formkit::Frame::eventFilter(watched, event);
}

} // namespace shell
