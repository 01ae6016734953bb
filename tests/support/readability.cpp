#include "readability.h"

#include "formkit/form.h"
#include "formkit/widgets.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSet>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

// Texts with no mnemonic marks, no colon at the end, no blanks around.
QString plain(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.trimmed();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

QString labelText(const QLabel *label)
{
    if (!label->pixmap().isNull())
        return {};
    const QString text = label->text();
    if (label->textFormat() == Qt::PlainText ||
        (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

// Widgets that draw their own parts: their children are no controls of the form.
bool drawsItsOwnParts(const QWidget *w)
{
    if (qobject_cast<const QScrollArea *>(w))
        return false;
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QScrollBar *>(w) || qobject_cast<const formkit::DirectoryEdit *>(w);
}

// Qt's own pieces of a widget (a tab widget's page stack, a scroll area's viewport).
bool isInternal(const QWidget *w)
{
    return w->objectName().startsWith(QLatin1String("qt_"));
}

// The visible widgets inside root, parents before children, skipping windows
// and the parts of widgets that draw their own.
QList<QWidget *> visibleWidgets(QWidget *root)
{
    QList<QWidget *> found;
    const std::function<void(QWidget *)> walk = [&](QWidget *parent) {
        const auto children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            // A control moved wholly out of its parent's view is kept out of sight on purpose.
            if (child->isWindow() || !child->isVisible() ||
                !child->geometry().intersects(parent->rect()))
                continue;
            found << child;
            if (!drawsItsOwnParts(child))
                walk(child);
        }
    };
    found << root;
    walk(root);
    return found;
}

QString where(const QWidget *root, const QWidget *w)
{
    QStringList path;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !isInternal(p))
            path.prepend(p->objectName());
    QString name = path.join(QLatin1Char('/'));
    if (w->objectName().isEmpty())
        name += (name.isEmpty() ? QString() : QStringLiteral("/")) +
                QString::fromLatin1(w->metaObject()->className());
    return name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name;
}

// The captions a widget shows: its text or title, a tab widget's tab texts,
// a table's column headings; and its tool tip.
QStringList captionsOf(const QWidget *w)
{
    QStringList texts;
    if (auto *label = qobject_cast<const QLabel *>(w))
        texts << labelText(label);
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        texts << button->text();
    else if (auto *group = qobject_cast<const QGroupBox *>(w))
        texts << group->title();
    else if (auto *tabs = qobject_cast<const QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                texts << tabs->tabText(i);
    } else if (auto *table = qobject_cast<const QTableWidget *>(w)) {
        if (table->horizontalHeader()->isVisible())
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem *item = table->horizontalHeaderItem(c))
                    texts << item->text();
    }
    texts << w->toolTip();
    QStringList result;
    for (const QString &text : texts)
        if (const QString p = plain(text); !p.isEmpty())
            result << p;
    return result;
}

// Words a caption may hold though no language file has them.
const QSet<QString> &universalWords()
{
    static const QSet<QString> words = {
        QStringLiteral("url"),   QStringLiteral("html"),   QStringLiteral("scorm"),
        QStringLiteral("moodle"), QStringLiteral("php"),   QStringLiteral("css"),
        QStringLiteral("mp3"),   QStringLiteral("ogg"),    QStringLiteral("jpg"),
        QStringLiteral("png"),   QStringLiteral("gif"),    QStringLiteral("svg"),
        QStringLiteral("px"),    QStringLiteral("plexon"), QStringLiteral("embed"),
        QStringLiteral("rgb"),   QStringLiteral("www"),    QStringLiteral("http"),
        QStringLiteral("https"), QStringLiteral("csv"),    QStringLiteral("rtf"),
        QStringLiteral("zip"),   QStringLiteral("plx"),    QStringLiteral("ok"),
        // Samples of letters: the case of a text, an alphabet.
        QStringLiteral("aa"),    QStringLiteral("abc"),
        // The faces of a scientific calculator's keys, alike in every language.
        QStringLiteral("sin"),   QStringLiteral("cos"),    QStringLiteral("tan"),
        QStringLiteral("asin"),  QStringLiteral("acos"),   QStringLiteral("atan"),
        QStringLiteral("ln"),    QStringLiteral("log"),    QStringLiteral("x²"),
        QStringLiteral("xʸ"),    QStringLiteral("10ˣ"),   QStringLiteral("eˣ"),
        QStringLiteral("ms"),    QStringLiteral("mr"),
    };
    return words;
}

const QRegularExpression &wordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("[\\p{L}\\p{N}]*\\p{L}[\\p{L}\\p{N}]*"));
    return pattern;
}

const QRegularExpression &identifierPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^_?[A-Za-z][A-Za-z0-9_]*$"));
    return pattern;
}

bool looksLikeIdentifier(const QString &text)
{
    if (!identifierPattern().match(text).hasMatch())
        return false;
    static const QRegularExpression inner(QStringLiteral("[0-9_]|[a-z][A-Z]"));
    return inner.match(text).hasMatch();
}

// The current language's texts and words, folded to lower case.
struct LanguageTexts
{
    QSet<QString> texts;
    QSet<QString> words;
    QSet<QString> keys;
};

// Read only: a writing access would detach the lists from the copies kept below and in FindUiKey.
LanguageTexts readTexts()
{
    LanguageTexts result;
    for (const QString &line : std::as_const(shell::UiTexts)) {
        result.texts.insert(plain(line).toLower());
        for (const QString &piece : shell::CutPieces(line))
            result.texts.insert(plain(piece).toLower());
        for (const auto &match : wordPattern().globalMatch(line))
            result.words.insert(match.captured().toLower());
    }
    for (const QString &key : std::as_const(shell::UiKeys))
        if (!key.isEmpty())
            result.keys.insert(key.toLower());
    return result;
}

// Read again only when a language is loaded: every window checked in one language shares it. The
// lists kept share their data with UiTexts and UiKeys until either changes, so the same data
// means the same texts (and, being kept, it cannot be freed and its memory taken by new texts).
// A language loaded again (each check walks the languages, each test anew) has equal lists at
// another address: comparing them costs far less than reading their words again.
const LanguageTexts &currentTexts()
{
    struct Read
    {
        QStringList texts;
        QStringList keys;
        LanguageTexts read;
    };
    static std::vector<Read> loaded;
    static std::size_t current = 0;
    const QStringList &texts = shell::UiTexts;
    const QStringList &keys = shell::UiKeys;
    const auto same = [&](const Read &r) {
        return r.texts.constData() == texts.constData() && r.texts.size() == texts.size() &&
               r.keys.constData() == keys.constData() && r.keys.size() == keys.size();
    };
    if (current < loaded.size() && same(loaded[current]))
        return loaded[current].read;
    for (current = 0; current < loaded.size(); ++current) {
        Read &r = loaded[current];
        if (same(r) || (r.texts == texts && r.keys == keys)) {
            r.texts = texts; // shares the data now loaded, for the quick test above
            r.keys = keys;
            return r.read;
        }
    }
    loaded.push_back({texts, keys, readTexts()});
    return loaded.back().read;
}

// The text a component shows by its name, and what it shows now.
struct ShownText
{
    QString expected;
    QString shown;
};

std::optional<ShownText> componentText(const formkit::Component &component)
{
    using formkit::Kind;
    QObject *object = component.object.data();
    const QString text = shell::UiText(component.name);
    if (!object || text.isEmpty())
        return std::nullopt;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget || !widget->isVisible())
        return std::nullopt;
    // A component given a text key of its own shows that key's text: one
    // component name ("Label1", "GroupBox3") means other things in other editors.
    if (widget->property("plexonTextKey").isValid() || widget->property("plexonHintKey").isValid())
        return std::nullopt;
    switch (component.kind) {
    case Kind::Label:
    case Kind::StaticText:
        if (auto *label = qobject_cast<QLabel *>(object))
            return ShownText{text, labelText(label)};
        break;
    case Kind::Button:
    case Kind::CheckBox:
        if (auto *button = qobject_cast<QAbstractButton *>(object))
            return ShownText{text, button->text()};
        break;
    case Kind::SpeedButton:
        return ShownText{text, widget->toolTip()};
    case Kind::GroupBox:
        // Two group titles are cut from a longer text.
        if (component.name == QLatin1String("GroupTempo") ||
            component.name == QLatin1String("GroupIntentos"))
            break;
        if (auto *group = qobject_cast<QGroupBox *>(object))
            return ShownText{text, group->title()};
        break;
    case Kind::RadioGroup:
        if (auto *group = qobject_cast<formkit::RadioGroup *>(object))
            return ShownText{shell::CutPieces(text).value(0), group->title()};
        break;
    default:
        break;
    }
    return std::nullopt;
}

bool isInput(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) ||
        qobject_cast<const QComboBox *>(w) || qobject_cast<const QPlainTextEdit *>(w) ||
        qobject_cast<const QTextEdit *>(w) || qobject_cast<const formkit::ColorButton *>(w) ||
        qobject_cast<const formkit::DirectoryEdit *>(w))
        return true;
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text().trimmed().isEmpty();
    return false;
}

// A caption says something in words or numbers: a glyph alone names nothing.
bool saysSomething(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool isCaption(const QLayoutItem *item)
{
    if (!item || !item->widget() || !item->widget()->isVisible())
        return false;
    if (auto *label = qobject_cast<const QLabel *>(item->widget()))
        return saysSomething(plain(labelText(label)));
    if (qobject_cast<const QCheckBox *>(item->widget()) ||
        qobject_cast<const QRadioButton *>(item->widget()))
        return saysSomething(plain(static_cast<QAbstractButton *>(item->widget())->text()));
    return false;
}

bool containsWidget(QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w || (item->layout() && containsWidget(item->layout(), w)))
            return true;
    }
    return false;
}

const QWidget *firstControlOf(QLayout *layout)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget())
            return item->widget();
        if (item->layout())
            if (const QWidget *first = firstControlOf(item->layout()))
                return first;
    }
    return nullptr;
}

// Whether the layout names its item i: a form layout's label, the cell to its
// left or above it in a grid, the caption just before it in a box.
bool namedAt(QLayout *layout, int i)
{
    QLayoutItem *item = layout->itemAt(i);
    if (auto *form = qobject_cast<QFormLayout *>(layout)) {
        QWidget *label = item->widget() ? form->labelForField(item->widget())
                                        : form->labelForField(item->layout());
        return label && label->isVisible();
    }
    // Signs between a caption and its field ("+", "(", "=") are passed over.
    const auto sign = [](QLayoutItem *item) {
        if (!item || !item->widget() || !item->widget()->isVisible())
            return false;
        auto *label = qobject_cast<const QLabel *>(item->widget());
        const QString text = label ? plain(labelText(label)) : QString();
        return label && !text.isEmpty() && !saysSomething(text);
    };
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        int left = column - 1;
        while (left > 0 && sign(grid->itemAtPosition(row, left)))
            --left;
        return (left >= 0 && isCaption(grid->itemAtPosition(row, left))) ||
               (row > 0 && isCaption(grid->itemAtPosition(row - 1, column)));
    }
    for (int k = i - 1; k >= 0; --k) {
        QLayoutItem *before = layout->itemAt(k);
        if (before->spacerItem() || sign(before))
            continue;
        return isCaption(before);
    }
    return false;
}

// Whether w is named inside layout: by what comes before it in its own line,
// or, for the first control of a nested line, by the line's caption.
bool layoutNames(QLayout *layout, const QWidget *w)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return namedAt(layout, i);
        if (item->layout() && containsWidget(item->layout(), w))
            return layoutNames(item->layout(), w) ||
                   (firstControlOf(item->layout()) == w && namedAt(layout, i));
    }
    return false;
}

// A label drawn just left of w or just above it, for controls placed by hand.
bool labelBeside(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if (!parent)
        return false;
    const QRect field = w->geometry();
    const auto siblings = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *label : siblings) {
        if (!label->isVisible() || !saysSomething(plain(labelText(label))))
            continue;
        const QRect r = label->geometry();
        const bool left = r.right() <= field.left() + 2 && field.left() - r.right() <= 60 &&
                          r.bottom() >= field.top() && r.top() <= field.bottom();
        const bool above = r.bottom() <= field.top() + 2 && field.top() - r.bottom() <= 30 &&
                           r.right() >= field.left() && r.left() <= field.right();
        if (left || above)
            return true;
    }
    return false;
}

// The grid, among layout and the layouts inside it, that holds w as an item of its own.
QGridLayout *gridHolding(QLayout *layout, const QWidget *w)
{
    if (!layout)
        return nullptr;
    auto *grid = qobject_cast<QGridLayout *>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w)
            return grid;
        if (item->layout())
            if (QGridLayout *inner = gridHolding(item->layout(), w))
                return inner;
    }
    return nullptr;
}

QGridLayout *gridOf(QWidget *w)
{
    return w->parentWidget() ? gridHolding(w->parentWidget()->layout(), w) : nullptr;
}

// Whether w is a field of a table of lines alike (the clock's ten lines of
// hour and minute boxes, a pair's two lines of picture and sound fields): another
// field of its class shares its line, and the lines above or below hold one of its
// class in its column. Its tool tip alone does not tell it from its neighbours; its
// column needs a heading.
bool oneOfSeveralAlike(QWidget *w)
{
    if (qobject_cast<QAbstractButton *>(w))
        return false; // a command, not a field
    QGridLayout *grid = gridOf(w);
    if (!grid)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
    // A field of w's class that lies in that very cell (not one spanning it).
    const auto alike = [&](int r, int c) {
        QLayoutItem *item = grid->itemAtPosition(r, c);
        QWidget *other = item ? item->widget() : nullptr;
        if (!other || other == w || !other->isVisible() || !isInput(other) ||
            other->metaObject() != w->metaObject())
            return false;
        int otherRow = 0, otherColumn = 0, otherRowSpan = 0, otherColumnSpan = 0;
        grid->getItemPosition(grid->indexOf(other), &otherRow, &otherColumn, &otherRowSpan,
                              &otherColumnSpan);
        return otherColumn == c && otherColumnSpan == 1;
    };
    bool sharesItsLine = false;
    for (int c = 0; c < grid->columnCount(); ++c)
        sharesItsLine = sharesItsLine || alike(row, c);
    return sharesItsLine && (alike(row - 1, column) || alike(row + rowSpan, column));
}

// Whether w is a line of a form whose other lines have their captions to the left and
// its own caption cell is empty (the memory pair's picture field under the text, above
// "MP3 sound"): its tool tip alone does not say what it is.
bool lineWithoutItsCaption(QWidget *w)
{
    if (qobject_cast<QAbstractButton *>(w))
        return false; // a command or a colour, beside the field or caption it serves
    QGridLayout *grid = gridOf(w);
    if (!grid)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
    if (column == 0)
        return false;
    const auto shown = [&](int r, int c) {
        QLayoutItem *item = grid->itemAtPosition(r, c);
        return item && item->widget() && item->widget()->isVisible();
    };
    // Beside a caption, or the second field of a line that has several.
    if (QLayoutItem *left = grid->itemAtPosition(row, column - 1);
        isCaption(left) || (shown(row, column - 1) && !qobject_cast<QLabel *>(left->widget())))
        return false;
    for (int r = 0; r < grid->rowCount(); ++r) {
        QLayoutItem *field = grid->itemAtPosition(r, column);
        if (r != row && field && field->widget() && field->widget()->isVisible() &&
            isInput(field->widget()) && isCaption(grid->itemAtPosition(r, column - 1)))
            return true;
    }
    return false;
}

// Whether w is one of a block of fields alike laid out together under one caption (an
// album picture's five other answers): the caption names each of them.
bool oneOfANamedBlock(QWidget *w)
{
    QLayout *outer = w->parentWidget() ? w->parentWidget()->layout() : nullptr;
    if (!outer)
        return false;
    for (int i = 0; i < outer->count(); ++i) {
        QLayout *block = outer->itemAt(i)->layout();
        if (!block || !containsWidget(block, w))
            continue;
        for (int k = 0; k < block->count(); ++k) {
            QWidget *other = block->itemAt(k)->widget();
            if (!other || other->metaObject() != w->metaObject())
                return false;
        }
        return namedAt(outer, i);
    }
    return false;
}

// A caption at the top of w's column (or of the columns it spans), over the
// rows of its grid.
bool columnHeading(QWidget *w)
{
    QGridLayout *grid = gridOf(w);
    if (!grid)
        return false;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(w), &row, &column, &rowSpan, &columnSpan);
    for (int top = 0; top < row; ++top)
        if (isCaption(grid->itemAtPosition(top, column)))
            return true;
    return false;
}

bool hasCaption(QWidget *w, const QSet<const QWidget *> &buddies, QWidget *root)
{
    if (!w->accessibleName().isEmpty() || buddies.contains(w))
        return true;
    // A spin box whose prefix names it ("3: " for the third piece) shows what it is.
    if (auto *spin = qobject_cast<QSpinBox *>(w); spin && saysSomething(plain(spin->prefix())))
        return true;
    // A text area is a large empty box until the pointer rests on it: its tool tip alone
    // does not say what goes in it.
    const bool textArea = qobject_cast<QTextEdit *>(w) || qobject_cast<QPlainTextEdit *>(w);
    if (!textArea && !plain(w->toolTip()).isEmpty())
        return !lineWithoutItsCaption(w) &&
               (!oneOfSeveralAlike(w) || columnHeading(w) || oneOfANamedBlock(w) ||
                (w->parentWidget()->layout() && layoutNames(w->parentWidget()->layout(), w)) ||
                labelBeside(w));
    QWidget *parent = w->parentWidget();
    if (parent && parent->layout() && layoutNames(parent->layout(), w))
        return true;
    if (labelBeside(w) || columnHeading(w))
        return true;
    // A titled group box that holds this one input only, or this text area: a
    // group's text area is what the group is about.
    for (QWidget *p = parent; p && p != root->parentWidget(); p = p->parentWidget()) {
        if (auto *group = qobject_cast<QGroupBox *>(p); group && !plain(group->title()).isEmpty()) {
            if (textArea)
                return true;
            int inputs = 0;
            for (QWidget *inside : group->findChildren<QWidget *>())
                if (inside->isVisible() && isInput(inside) &&
                    !drawsItsOwnParts(inside->parentWidget()))
                    ++inputs;
            return inputs == 1;
        }
    }
    return false;
}

void captionFits(QWidget *root, QWidget *w, QStringList &faults)
{
    const auto fault = [&](const QString &text, QSize needed) {
        faults << QStringLiteral("%1: \"%2\" is cut (needs %3x%4, has %5x%6)")
                      .arg(where(root, w), text)
                      .arg(needed.width())
                      .arg(needed.height())
                      .arg(w->width())
                      .arg(w->height());
    };
    const QFontMetrics metrics = w->fontMetrics();
    if (auto *label = qobject_cast<QLabel *>(w)) {
        const QString text = labelText(label);
        if (text.trimmed().isEmpty())
            return;
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(label->width());
            if (needed > label->height() + 1)
                fault(text, QSize(label->width(), needed));
        } else if (const QSize hint = label->sizeHint();
                   hint.width() > label->width() + 1 || hint.height() > label->height() + 1) {
            fault(text, hint);
        }
    } else if (qobject_cast<QCheckBox *>(w) || qobject_cast<QRadioButton *>(w)) {
        auto *button = static_cast<QAbstractButton *>(w);
        if (button->text().isEmpty())
            return;
        const QSize needed(button->sizeHint().width(), metrics.height());
        if (needed.width() > w->width() + 1 || needed.height() > w->height())
            fault(plain(button->text()), needed);
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const QString text = plain(button->text());
        if (text.isEmpty())
            return;
        if (auto *tool = qobject_cast<QToolButton *>(w);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
            return;
        const int iconWidth = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QSize needed(metrics.horizontalAdvance(text) + iconWidth + 6, metrics.height() + 2);
        if (needed.width() > w->width() || needed.height() > w->height())
            fault(text, needed);
    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
        const QString title = plain(group->title());
        if (!title.isEmpty() && metrics.horizontalAdvance(title) + 16 > w->width())
            fault(title, QSize(metrics.horizontalAdvance(title) + 16, w->height()));
    } else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        QTabBar *bar = tabs->tabBar();
        const QFontMetrics barMetrics = bar->fontMetrics();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const QRect r = bar->tabRect(i);
            const QString text = plain(tabs->tabText(i));
            if (r.right() > bar->width() + 1 ||
                r.width() < barMetrics.horizontalAdvance(text) + 8)
                faults << QStringLiteral("%1: tab \"%2\" is cut").arg(where(root, w), text);
        }
    }
}

// The characters of text that no family of font draws (the system's own
// fallback is no help: a machine may have no other font).
QString undrawable(const QFont &font, const QString &text)
{
    QStringList families = font.families();
    if (families.isEmpty())
        families << font.family();
    QString missing;
    for (const char32_t c : text.toUcs4()) {
        if (c < 0x20 || QChar::isSpace(c))
            continue;
        const bool drawn = std::any_of(families.cbegin(), families.cend(), [&](const QString &f) {
            QFont one(font);
            one.setFamilies({f});
            return QFontMetrics(one).inFontUcs4(c);
        });
        const QString character = QString::fromUcs4(&c, 1);
        if (!drawn && !missing.contains(character))
            missing += character;
    }
    return missing;
}

// The headings of a grid: its fixed rows' cells in the columns shown.
QList<std::pair<int, QString>> headingsOf(const formkit::StringGrid *grid)
{
    QList<std::pair<int, QString>> headings;
    for (int row = 0; row < grid->fixedRows() && row < grid->rowCount(); ++row) {
        if (grid->isRowHidden(row))
            continue;
        for (int col = 0; col < grid->columnCount(); ++col)
            if (!grid->isColumnHidden(col) && grid->columnWidth(col) > 0 &&
                !grid->cell(col, row).trimmed().isEmpty())
                headings.append({col, grid->cell(col, row)});
    }
    return headings;
}

// Every caption and button text, and every grid heading, is drawn by the
// control's font: no character shows as an empty box.
void glyphsDrawn(QWidget *root, QWidget *w, QStringList &faults)
{
    QStringList texts;
    if (auto *label = qobject_cast<QLabel *>(w))
        texts << labelText(label);
    else if (auto *button = qobject_cast<QAbstractButton *>(w))
        texts << button->text();
    else if (auto *group = qobject_cast<QGroupBox *>(w))
        texts << group->title();
    else if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->isTabVisible(i))
                texts << tabs->tabText(i);
    } else if (auto *grid = qobject_cast<formkit::StringGrid *>(w)) {
        for (const auto &[col, text] : headingsOf(grid))
            texts << text;
    }
    for (const QString &text : texts)
        if (const QString missing = undrawable(w->font(), text); !missing.isEmpty())
            faults << QStringLiteral("%1: \"%2\" holds characters its font does not draw (%3)")
                          .arg(where(root, w), plain(text), missing);
}

// A grid's headings fit their columns.
// Whether a list is named by a caption in front of it or above it, or by the title of the
// group it is the only list of.
bool listNamed(QWidget *w)
{
    QWidget *parent = w->parentWidget();
    if ((parent && parent->layout() && layoutNames(parent->layout(), w)) || labelBeside(w))
        return true;
    for (QWidget *p = parent; p; p = p->parentWidget())
        if (auto *group = qobject_cast<QGroupBox *>(p); group && !plain(group->title()).isEmpty())
            return group->findChildren<formkit::StringGrid *>().size() == 1;
    return false;
}

void headingsFit(QWidget *root, QWidget *w, QStringList &faults)
{
    auto *grid = qobject_cast<formkit::StringGrid *>(w);
    if (!grid)
        return;
    // A heading row with nothing in it and no caption: the list does not say what it lists.
    if (grid->fixedRows() > 0 && grid->rowCount() > 0 && !grid->isRowHidden(0) &&
        headingsOf(grid).isEmpty() && !listNamed(w))
        faults << QStringLiteral("%1: its headings are empty").arg(where(root, w));
    const QFontMetrics metrics = grid->fontMetrics();
    for (const auto &[col, text] : headingsOf(grid)) {
        const int needed = metrics.horizontalAdvance(text.trimmed()) + 6;
        if (needed > grid->columnWidth(col))
            faults << QStringLiteral("%1: heading \"%2\" is cut (needs %3, has %4)")
                          .arg(where(root, w), text.trimmed())
                          .arg(needed)
                          .arg(grid->columnWidth(col));
    }
}

void inputUsable(QWidget *root, QWidget *w, QStringList &faults)
{
    const auto fault = [&](int needed) {
        faults << QStringLiteral("%1: squeezed to %2 px (needs %3)")
                      .arg(where(root, w))
                      .arg(w->width())
                      .arg(needed);
    };
    if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        const int characters = std::min(8, std::max(1, edit->maxLength()));
        const int needed = edit->fontMetrics().averageCharWidth() * characters + 8;
        if (w->width() < needed)
            fault(needed);
    } else if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        // Room for the widest value and the arrows.
        const QString widest = spin->prefix() +
                               QString::number(std::max(std::abs(spin->minimum()),
                                                        std::abs(spin->maximum()))) +
                               spin->suffix();
        const int needed = w->fontMetrics().horizontalAdvance(widest) + 24;
        if (w->width() < needed)
            fault(needed);
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        const int needed = w->fontMetrics().horizontalAdvance(combo->currentText()) + 24;
        if (w->width() < std::max(needed, 40))
            fault(std::max(needed, 40));
    }
}

void siblingsApart(QWidget *root, QWidget *parent, QStringList &faults)
{
    if (drawsItsOwnParts(parent) || isInternal(parent))
        return;
    QList<QWidget *> children;
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisible() && !isInternal(child))
            children << child;
    const QRect inside = parent->rect().adjusted(-1, -1, 1, 1);
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QRect r = children[i]->geometry();
        // A control moved wholly out of view is kept out of sight on purpose.
        if (r.intersects(parent->rect()) && !inside.contains(r))
            faults << QStringLiteral("%1: sticks out of its parent (%2,%3 %4x%5 in %6x%7)")
                          .arg(where(root, children[i]))
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(parent->width())
                          .arg(parent->height());
        for (qsizetype k = i + 1; k < children.size(); ++k) {
            // An outline shape drawn around a field marks it on purpose.
            const auto outlines = [](const QWidget *shape, const QWidget *field) {
                return qobject_cast<const formkit::Shape *>(shape) &&
                       shape->geometry().contains(field->geometry());
            };
            if (outlines(children[i], children[k]) || outlines(children[k], children[i]))
                continue;
            const QRect both = r.intersected(children[k]->geometry());
            if (both.width() > 1 && both.height() > 1)
                faults << QStringLiteral("%1 and %2 overlap")
                              .arg(where(root, children[i]), where(root, children[k]));
        }
    }
}

QStringList sortedUnique(QStringList lines)
{
    lines.sort();
    lines.removeDuplicates();
    return lines;
}

} // namespace

void SettleLayouts()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

void ForEachTabState(QWidget *root, const std::function<void()> &check)
{
    SettleLayouts();
    check();
    const QList<QTabWidget *> tabWidgets = root->findChildren<QTabWidget *>();
    for (QTabWidget *tabs : tabWidgets) {
        // The pages that hold this tab widget, made current first.
        QList<std::pair<QTabWidget *, int>> saved;
        for (QWidget *p = tabs; p && p != root; p = p->parentWidget()) {
            auto *stack = qobject_cast<QStackedWidget *>(p->parentWidget());
            auto *outer = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr;
            if (outer && outer->indexOf(p) >= 0) {
                saved << std::pair{outer, outer->currentIndex()};
                outer->setCurrentIndex(outer->indexOf(p));
            }
        }
        const int first = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            tabs->setCurrentIndex(i);
            SettleLayouts();
            check();
        }
        tabs->setCurrentIndex(first);
        for (auto it = saved.rbegin(); it != saved.rend(); ++it)
            it->first->setCurrentIndex(it->second);
        SettleLayouts();
    }
}

void ForEachChoice(QWidget *root, const std::function<void()> &check)
{
    SettleLayouts();
    check();
    QList<QPointer<QAbstractButton>> choices;
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
        if ((qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) &&
            button->isVisible() && button->isEnabled())
            choices << button;
    QList<QPointer<QAbstractButton>> chosen;
    for (const QPointer<QAbstractButton> &button : choices)
        if (qobject_cast<QRadioButton *>(button) && button->isChecked())
            chosen << button;
    for (const QPointer<QAbstractButton> &button : choices) {
        // A choice an earlier one hid or switched off is not the teacher's to click.
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        button->click();
        SettleLayouts();
        check();
    }
    for (const QPointer<QAbstractButton> &button : choices)
        if (qobject_cast<QCheckBox *>(button) && button->isVisible() && button->isEnabled())
            button->click();
    for (const QPointer<QAbstractButton> &button : chosen)
        if (button && button->isVisible() && button->isEnabled())
            button->click();
    SettleLayouts();
}

void ForEachListChoice(QWidget *root, const std::function<void(const QString &)> &check)
{
    QList<QPointer<QComboBox>> lists;
    for (QComboBox *list : root->findChildren<QComboBox *>())
        if (list->isVisible() && list->isEnabled() && !list->isEditable())
            lists << list;
    for (const QPointer<QComboBox> &list : lists) {
        if (!list || !list->isVisible() || !list->isEnabled())
            continue;
        const int shown = list->currentIndex();
        for (int entry = 0; entry < list->count() && list; ++entry) {
            if (entry == shown)
                continue;
            list->setCurrentIndex(entry);
            Q_EMIT list->activated(entry);
            SettleLayouts();
            if (list)
                check(QStringLiteral(", after choosing \"%1\" in %2")
                          .arg(list->itemText(entry), where(root, list)));
        }
        if (list) {
            list->setCurrentIndex(shown);
            if (shown >= 0)
                Q_EMIT list->activated(shown);
        }
        SettleLayouts();
    }
}

QMap<QString, int> SidewaysOverflow(QWidget *root)
{
    QMap<QString, int> overflow;
    for (QWidget *w : visibleWidgets(root)) {
        if (auto *area = qobject_cast<QScrollArea *>(w); area && area->widget()) {
            const int beyond = area->widget()->width() - area->viewport()->width();
            if (beyond > 0)
                overflow.insert(where(root, w), beyond);
        }
        if (w->objectName() == QLatin1String("BPublicar")) {
            const int hidden = w->width() - w->visibleRegion().boundingRect().width();
            if (hidden > 0)
                overflow.insert(where(root, w), hidden);
        }
    }
    return overflow;
}

namespace {

// What a teacher clicks, types into or scrolls: buttons, fields, lists, text areas, tab bars.
bool isControl(const QWidget *w)
{
    if (qobject_cast<const QScrollBar *>(w) || qobject_cast<const QScrollArea *>(w))
        return false;
    return qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w) ||
           qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QTabBar *>(w) ||
           qobject_cast<const QAbstractScrollArea *>(w) ||
           qobject_cast<const formkit::DirectoryEdit *>(w);
}

// Null when every part of w can be brought into view, else what is cut: w, or the scrolled view
// holding it that is itself out of reach.
const QWidget *cutPlace(const QWidget *w)
{
    QRect part = w->rect(); // in the coordinates of c
    for (const QWidget *c = w; !c->isWindow() && c->parentWidget(); c = c->parentWidget()) {
        part &= c->rect();
        const QWidget *p = c->parentWidget();
        const auto *view = qobject_cast<const QAbstractScrollArea *>(p->parentWidget());
        if (view && view->viewport() == p) {
            // Scrolled content: shown wherever it lies, along a way the view scrolls.
            const QRect inView = part.translated(c->pos());
            const QRect shown = p->rect();
            const bool across = view->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                                (inView.left() >= shown.left() && inView.right() <= shown.right());
            const bool down = view->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
                              (inView.top() >= shown.top() && inView.bottom() <= shown.bottom());
            if (part.size() != w->size() || !across || !down)
                return w;
            return cutPlace(view);
        }
        part.translate(c->pos());
    }
    part &= w->window()->rect();
    return part.size() == w->size() ? nullptr : w;
}

} // namespace

QStringList ReachFaults(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : visibleWidgets(root))
        if (isControl(w))
            if (const QWidget *cut = cutPlace(w))
                faults << QStringLiteral("%1: out of reach").arg(where(root, cut));
    faults.removeDuplicates();
    faults.sort();
    return faults;
}

QStringList FitFaults(QWidget *window, const QRect &screen)
{
    QStringList faults;
    const QRect frame = window->frameGeometry();
    const QSize size = frame.size();
    if (size.width() > screen.width() || size.height() > screen.height())
        faults << QStringLiteral("%1: %2x%3 on a screen of %4x%5")
                      .arg(where(window, window))
                      .arg(size.width())
                      .arg(size.height())
                      .arg(screen.width())
                      .arg(screen.height());
    else if (!screen.contains(frame))
        faults << QStringLiteral("%1: at %2,%3 reaches past a screen of %4x%5 at %6,%7")
                      .arg(where(window, window))
                      .arg(frame.x())
                      .arg(frame.y())
                      .arg(screen.width())
                      .arg(screen.height())
                      .arg(screen.x())
                      .arg(screen.y());
    for (const char *name : {"PalabraAceptar", "PalabraCancelar"})
        for (QWidget *button : window->findChildren<QWidget *>(QString::fromLatin1(name))) {
            if (!button->isVisible())
                continue;
            // What of the button its window shows, through every scrolled view.
            const QRegion shown = button->visibleRegion();
            if (shown.boundingRect() != button->rect() ||
                !window->rect().contains(QRect(button->mapTo(window, QPoint()), button->size())))
                faults << QStringLiteral("%1: out of view").arg(where(window, button));
        }
    return faults;
}

QStringList CaptionFaults(QWidget *root, const formkit::Form *form)
{
    const LanguageTexts &language = currentTexts();
    QSet<QString> componentNames;
    if (form)
        for (const formkit::Component &component : form->components())
            componentNames.insert(component.name.toLower());
    QStringList faults;
    for (QWidget *w : visibleWidgets(root)) {
        for (const QString &caption : captionsOf(w)) {
            const QString folded = caption.toLower();
            // A table position ("B2": a column letter and a row number) is data.
            static const QRegularExpression position(QStringLiteral("^[A-T][1-9][0-9]?$"));
            // An inline tag the author types ("[*S1]", "[*/L2]") is data too, and
            // so is a row or range of them ("[*L1] [*/L1]", "[*S1]…[*S6]").
            static const QRegularExpression tag(
                QStringLiteral("^\\[\\*/?[A-Z]*[0-9]+\\](( |\u2026)\\[\\*/?[A-Z]*[0-9]+\\])*$"));
            if (language.texts.contains(folded) || position.match(caption).hasMatch() ||
                tag.match(caption).hasMatch())
                continue;
            if (componentNames.contains(folded) || language.keys.contains(folded) ||
                looksLikeIdentifier(caption)) {
                faults << QStringLiteral("%1: shows the name \"%2\"").arg(where(root, w), caption);
                continue;
            }
            QStringList foreign;
            for (const auto &match : wordPattern().globalMatch(caption)) {
                const QString word = match.captured().toLower();
                if (word.size() > 1 && !language.words.contains(word) &&
                    !universalWords().contains(word))
                    foreign << match.captured();
            }
            if (!foreign.isEmpty())
                faults << QStringLiteral("%1: \"%2\" is not in the language's texts (%3)")
                              .arg(where(root, w), caption, foreign.join(QStringLiteral(", ")));
        }
        // A list of stylesheet values shows the teacher's words for them, not the values.
        if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                if (shell::HasValueWord(combo->itemText(i)))
                    faults << QStringLiteral("%1: shows the stylesheet value \"%2\"")
                                  .arg(where(root, w), combo->itemText(i));
    }
    if (form) {
        for (const formkit::Component &component : form->components()) {
            const std::optional<ShownText> text = componentText(component);
            // An editor may set a caption's letter case (build-the-word writes its
            // found-words box in lower case); the words must still be the language's.
            if (text && plain(text->shown).compare(plain(text->expected), Qt::CaseInsensitive))
                faults << QStringLiteral("%1: shows \"%2\" where the language has \"%3\"")
                              .arg(component.name, text->shown, text->expected);
        }
    }
    return sortedUnique(faults);
}

QStringList LayoutFaults(QWidget *root)
{
    const QList<QWidget *> widgets = visibleWidgets(root);
    QSet<const QWidget *> buddies;
    for (QWidget *w : widgets)
        if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
            buddies.insert(label->buddy());
    QStringList faults;
    for (QWidget *w : widgets) {
        captionFits(root, w, faults);
        glyphsDrawn(root, w, faults);
        headingsFit(root, w, faults);
        inputUsable(root, w, faults);
        siblingsApart(root, w, faults);
        if (w != root && isInput(w) && !drawsItsOwnParts(w->parentWidget()) &&
            !hasCaption(w, buddies, root))
            faults << (plain(w->toolTip()).isEmpty() ? QStringLiteral("%1: no caption or tool tip")
                       : oneOfSeveralAlike(w)
                           ? QStringLiteral("%1: one of several alike in its row, told apart by "
                                            "its tool tip alone (its column needs a heading)")
                           : QStringLiteral("%1: named by its tool tip alone"))
                          .arg(where(root, w));
    }
    return sortedUnique(faults);
}

QStringList FirstTabFaults(QWidget *root)
{
    QStringList faults;
    for (QWidget *w : visibleWidgets(root)) {
        auto *tabs = qobject_cast<QTabWidget *>(w);
        if (!tabs)
            continue;
        int first = 0;
        while (first < tabs->count() && !tabs->isTabVisible(first))
            ++first;
        if (first < tabs->count() && tabs->currentIndex() != first)
            faults << QStringLiteral("%1: opens on tab \"%2\"")
                          .arg(where(root, w), plain(tabs->tabText(tabs->currentIndex())));
    }
    return faults;
}

QStringList ShownCaptions(QWidget *root)
{
    QStringList shown;
    for (QWidget *w : visibleWidgets(root))
        for (const QString &caption : captionsOf(w))
            shown << where(root, w) + QStringLiteral(": ") + caption;
    return shown;
}

} // namespace testsupport
