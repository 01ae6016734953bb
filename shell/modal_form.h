#pragma once

// A form shown as a modal window of its own (the configuration dialog, the
// about window, the Moodle module export). The form keeps its name and its
// component list like any other; a dialog window around it gives the
// modality, run through the dialog service so that tests never block in
// exec(). Closing the window by Escape or the window manager asks the form
// (closeRequested), so a form can undo what it must on every way out. In
// every such form Tab moves on from a plain-text box as from any field.

#include "formkit/form.h"

#include <QDialog>
#include <QImage>
#include <QStyle>
#include <optional>

class QAbstractButton;
class QHBoxLayout;
class QScrollArea;

namespace shell {

class ModalForm;

// A window without the window manager's frame draws a frame of its own
// around the form when shown, so that it stands apart from the page behind it.
//
// The window keeps within the room it has (the main window it belongs to, or
// the screen): it lies wholly inside it whenever it shows or grows, and when
// the form grows taller or wider than that room (a choice that shows more
// fields), the form scrolls inside the window while its foot row (✔, ✖ and
// their neighbours) stays in view below it.
class ModalWindow : public QDialog
{
    Q_OBJECT
public:
    ModalWindow(ModalForm *form, QWidget *parent);
    ~ModalWindow() override;
    void reject() override;
    void detach() { m_form = nullptr; }
    // The width of the frame a borderless window draws.
    static constexpr int FrameWidth = 2;
    bool hasOwnFrame() const { return m_framed; }
    // The area the window must keep within, in global coordinates.
    QRect room() const;
    // Whether the form has grown past the room and scrolls.
    bool scrolls() const { return m_scroller != nullptr; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void fitIntoRoom();
    void startScrolling();
    ModalForm *m_form;
    bool m_framed = false;
    bool m_fitting = false;
    QScrollArea *m_scroller = nullptr;
};

// While a modal form runs: what it changes in the form that opened it is
// judged once it has closed (the author may still cancel).
class ModalRun
{
public:
    ModalRun() { ++s_depth; }
    ~ModalRun() { --s_depth; }
    ModalRun(const ModalRun &) = delete;
    ModalRun &operator=(const ModalRun &) = delete;
    static bool running() { return s_depth > 0; }

private:
    static inline int s_depth = 0;
};

class ModalForm : public formkit::Form
{
    Q_OBJECT
public:
    // owner: the window this one stays above (the main window), or null.
    ModalForm(const QString &name, QWidget *owner);
    ~ModalForm() override;

    // The top-level window that shows the form (null once it is gone).
    QDialog *window() const { return m_window; }
    // Runs the window modally through the dialog service; its result code.
    // When the run ends without closeForm (Escape, the window manager, a
    // scripted answer), closeRequested runs before it returns.
    int runModal();
    // Ends a modal run (or hides the window) with result.
    void closeForm(int result = QDialog::Rejected);
    // The result the form last closed with since it was last shown; none
    // while it stays open.
    std::optional<int> closeResult() const { return m_closeResult; }
    // The window was asked to close without one of the form's own buttons.
    virtual void closeRequested() { closeForm(QDialog::Rejected); }

    // The row along the foot of an item dialog: cancel "PalabraCancelar" (✖)
    // at the left, accept "PalabraAceptar" (✔) at the right and, in a dialog
    // that steps through the items, "SpeedButton2" (▲) and "SpeedButton3" (▼)
    // in the middle. The caller places row and binds the buttons.
    struct FootButtons
    {
        QAbstractButton *cancel = nullptr;
        QAbstractButton *accept = nullptr;
        QAbstractButton *previous = nullptr;
        QAbstractButton *next = nullptr;
        QHBoxLayout *row = nullptr;
    };
    enum class Stepping { None, UpDown };
    // After a step to the previous or next item (once the form's own handler
    // has run) the cursor goes to the form's first field: the next item is
    // typed where it starts, never into the field the last one ended in.
    FootButtons addFootButtons(QWidget *panel, Stepping stepping = Stepping::None);
    // The keyboard focus to the first field of the form that takes typing
    // (in Tab order, shown and enabled): a one-line field's text selected, a
    // longer text's cursor at its end.
    void StartAtFirstField();
    // The button that accepts the form (✔), which Return presses: the foot
    // row's, or else the form's "PalabraAceptar"; null when it has none.
    QAbstractButton *acceptButton() const;

private:
    friend class ModalWindow;
    ModalWindow *m_window;
    std::optional<int> m_closeResult;
    // The foot row made by addFootButtons, which stays in view when the form
    // scrolls.
    QHBoxLayout *m_footRow = nullptr;
    QAbstractButton *m_accept = nullptr;
    // The step buttons of the foot row, followed by StartAtFirstField once the
    // form's own handlers are bound (its first run).
    QList<QAbstractButton *> m_stepButtons;
    bool m_stepsFollowed = false;
};

// The strip along the top of the shell's own windows: the product's name on
// its colour.
QImage BannerPicture(int width, int height);
// One of the style's standard pictures as widget shows it. The style reads its
// picture files again at every call, and some dialogs show dozens of them, so
// each picture is read once per style and direction.
QIcon StandardIcon(const QWidget *widget, QStyle::StandardPixmap picture);
// A flat speed button at geometry showing one of the style's standard pictures.
void StyleSpeedButton(QAbstractButton *button, QStyle::StandardPixmap picture,
                      const QRect &geometry);

} // namespace shell
