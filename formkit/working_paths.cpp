/*
 * Replaces a stored path inside the working folder with a file name for display only. ShownPath
 * decides what to show from two function-local statics, the folder lookup and the table of given
 * names. One shared event filter asks it at every paint of a line edit and draws the result
 * itself, so the edit's text is never changed. Until SetWorkingFolderLookup has stored a lookup,
 * texts come back as they are.
 */
#include "working_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace formkit {

namespace {

std::function<QString()> &workingFolder()
{
    static std::function<QString()> lookup;
    return lookup;
}

// Working files shown by another name than their own, by their clean paths.
QHash<QString, QString> &namesGiven()
{
    static QHash<QString, QString> names;
    return names;
}

// Paints a line edit that holds a working path as the edit it is, with the
// file's name in place of the path.
class NamePainter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *edit = qobject_cast<QLineEdit *>(watched);
        // While the author can type, Qt must paint the real text, or the cursor and selection
        // would not match what is seen.
        if (!edit || (edit->hasFocus() && !edit->isReadOnly()))
            return false;
        const QString shown = ShownPath(edit->text());
        if (shown == edit->text())
            return false;
        paint(*edit, shown);
        // True stops the event here; otherwise the edit's own painting would follow and cover the
        // name with the path.
        return true;
    }

private:
    static void paint(QLineEdit &edit, const QString &shown)
    {
        QPainter painter(&edit);
        QStyleOptionFrame panel;
        panel.initFrom(&edit);
        panel.rect = edit.rect();
        panel.lineWidth =
            edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit)
                            : 0;
        panel.midLineWidth = 0;
        panel.state |= QStyle::State_Sunken;
        if (edit.isReadOnly())
            panel.state |= QStyle::State_ReadOnly;
        edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &edit);
        // Where the edit draws its text: inside its contents and margins,
        // two pixels from the sides as a line edit keeps them.
        QRect area = edit.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit);
        area = area.marginsRemoved(edit.textMargins()).adjusted(2, 0, -2, 0);
        painter.setPen(edit.palette().color(edit.isEnabled() ? QPalette::Active : QPalette::Disabled,
                                            QPalette::Text));
        // In a right-to-left layout this swaps left and right, as the edit does for its own text.
        const Qt::Alignment sideways = QStyle::visualAlignment(
            edit.layoutDirection(), edit.alignment() & Qt::AlignHorizontal_Mask);
        painter.drawText(area, int(sideways | Qt::AlignVCenter),
                         edit.fontMetrics().elidedText(shown, Qt::ElideMiddle, area.width()));
    }
};

} // namespace

void SetWorkingFolderLookup(std::function<QString()> folder)
{
    workingFolder() = std::move(folder);
}

QString ShownPath(const QString &text)
{
    if (text.isEmpty() || !workingFolder())
        return text;
    // The lookup runs on every call, so during painting too, and has to stay quick.
    const QString folder = QDir::cleanPath(workingFolder()());
    if (folder.isEmpty() || !QDir::isAbsolutePath(text))
        return text;
    const QString path = QDir::cleanPath(text);
    // The added slash keeps out folders that merely begin alike: with "/a/Temp",
    // "/a/Temp/t1/x.jpg" shows "x.jpg", but "/a/Temp2/x.jpg" stays whole.
    if (!path.startsWith(folder + QLatin1Char('/')))
        return text;
    if (const auto given = namesGiven().constFind(path); given != namesGiven().cend())
        return *given;
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? text : name;
}

void ShowWorkingFileAs(const QString &path, const QString &name)
{
    // Keys are cleaned just as ShownPath cleans its text, or the two would not meet; a later name
    // for the same path replaces the earlier one.
    if (!path.isEmpty() && !name.isEmpty())
        namesGiven().insert(QDir::cleanPath(path), name);
}

void ShowWorkingPathsByName(QLineEdit *edit)
{
    static NamePainter *painter = nullptr;
    if (!painter)
        painter = new NamePainter(QCoreApplication::instance());
    // Installing the same filter on an edit again does not make it run twice.
    if (edit && painter)
        edit->installEventFilter(painter);
}

} // namespace formkit
