#pragma once

// The teacher who picks media with an editor's own buttons: she answers each
// file dialog with the file the test hands her for its name, every question
// yes, and closes every other window (or hands it to the test), and the
// helpers that reach a field's picker as she reaches it.

#include "formkit/services.h"

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QLineEdit;
class QWidget;

namespace testsupport {

class PickingAuthor : public formkit::Dialogs
{
public:
    // The file for a file dialog of that name; empty cancels it.
    using Pick = std::function<QString(const QString &dialog)>;
    // A window an editor opens: its result (Rejected when not set).
    using Window = std::function<int(QDialog &window)>;

    explicit PickingAuthor(Pick pick)
        : m_pick(std::move(pick))
    {}
    QStringList errors;
    QStringList warnings;
    QString saveAs;
    QString open;
    Window window;

    bool confirm(const QString &) override { return true; }
    void information(const QString &) override {}
    void warning(const QString &text) override { warnings << text; }
    void error(const QString &text) override { errors << text; }
    bool runFileDialog(formkit::FileDialog &dialog) override;
    QString chooseFolder(const QString &, const QString &) override { return {}; }
    std::optional<int> chooseColor(int) override { return std::nullopt; }
    int runModal(QDialog &dialog) override;

private:
    Pick m_pick;
};

// The dialog name's kind of file: "picture", "mp3", "ogg", "mp4" or "ogv";
// empty for any other dialog.
QString KindOfFileDialog(const QString &dialog);

// Brings the tab that holds widget to the front, as the teacher clicks it.
void BringForward(QWidget *widget);

// Clicks the button beside edit that picks its file (the first of the
// buttons in its box that leaves a picked copy in it), its tab brought
// forward and an option of its tab ticked first where the field needs one;
// whether one did.
bool PickWithItsButton(QLineEdit &edit);

} // namespace testsupport
