/*
 * Finds the words that name a field by trying candidates from the most explicit to the least and
 * taking the first that holds a letter. FieldCaption asks for a buddy label, then climbs from the
 * field towards its window, trying the layout and the group box title at each level, and ends with
 * the tool tip. Candidates pass through plain, whose empty result means "keep looking". The
 * widgets are only read.
 */
#include "field_caption.h"

#include "escaping.h"
#include "language.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>

namespace shell {

namespace {

// A caption without "&" and the closing colon; empty when it holds no word
// (a sign or a glyph names nothing).
QString plain(const QString &text)
{
    // "&Name :" becomes "Name :", then "Name " without the colon; the later trim drops the space
    // the colon leaves behind.
    QString caption = RemoveAmpersands(text).simplified();
    while (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    caption = caption.trimmed();
    const bool words =
        std::any_of(caption.cbegin(), caption.cend(), [](QChar c) { return c.isLetter(); });
    return words ? caption : QString();
}

// Takes null, as an empty grid cell gives. isHidden is true only for a label hidden on purpose, so
// captions are also found before the form is shown.
QString labelCaption(QLayoutItem *item)
{
    if (!item || !item->widget())
        return {};
    auto *label = qobject_cast<const QLabel *>(item->widget());
    return label && !label->isHidden() ? plain(label->text()) : QString();
}

// Searches nested layouts but not the layouts of child widgets; FieldCaption reaches those by
// climbing through the parents.
bool holds(const QLayout *layout, const QWidget *field)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == field || (item->layout() && holds(item->layout(), field)))
            return true;
    }
    return false;
}

// The caption the layout gives the item at index i that holds field.
QString captionInLayout(const QLayout *layout, const QWidget *field)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() != field && !(item->layout() && holds(item->layout(), field)))
            continue;
        // A caption inside the nested layout is nearer to the field, so it wins over one beside
        // the whole group.
        if (item->layout())
            if (QString inner = captionInLayout(item->layout(), field); !inner.isEmpty())
                return inner;
        if (auto *form = qobject_cast<const QFormLayout *>(layout)) {
            QWidget *label = item->widget() ? form->labelForField(item->widget())
                                            : form->labelForField(item->layout());
            if (auto *text = qobject_cast<QLabel *>(label))
                return plain(text->text());
            return {};
        }
        if (auto *grid = qobject_cast<const QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            const_cast<QGridLayout *>(grid)->getItemPosition(i, &row, &column, &rowSpan,
                                                             &columnSpan);
            // The cell to the left goes first; without a caption there, a field at row 2, column 1
            // takes the label at row 1, column 1.
            if (column > 0)
                if (QString left = labelCaption(grid->itemAtPosition(row, column - 1));
                    !left.isEmpty())
                    return left;
            if (row > 0)
                return labelCaption(grid->itemAtPosition(row - 1, column));
            return {};
        }
        // Only the nearest item that is not a spacer counts. In a line of label, edit and button,
        // the button gets no caption, since the edit stands before it.
        for (int k = i - 1; k >= 0; --k) {
            QLayoutItem *before = layout->itemAt(k);
            if (before->spacerItem())
                continue;
            return labelCaption(before);
        }
        return {};
    }
    return {};
}

} // namespace

QString FieldCaption(const QWidget *field)
{
    if (!field)
        return {};
    if (const QWidget *window = field->window())
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->buddy() == field && !plain(label->text()).isEmpty())
                return plain(label->text());
    // The field's own line first, then the line or group of what holds it.
    for (const QWidget *up = field; up && !up->isWindow(); up = up->parentWidget()) {
        // Each turn looks for the current widget in its parent's layout, so an edit alone in a
        // panel can take the label beside the panel.
        const QWidget *parent = up->parentWidget();
        if (!parent)
            break;
        if (parent->layout())
            if (QString caption = captionInLayout(parent->layout(), up); !caption.isEmpty())
                return caption;
        if (auto *group = qobject_cast<const QGroupBox *>(parent))
            if (QString title = plain(group->title()); !title.isEmpty())
                return title;
    }
    return plain(field->toolTip());
}

QString EmptyFieldMessage(const QWidget *field)
{
    const QString message = UiText(QStringLiteral("EscribaDatos"));
    const QString caption = FieldCaption(field);
    return caption.isEmpty() ? message : message + QStringLiteral(": ") + caption;
}

} // namespace shell
