// The two menu editors of the web space: the tree menu with its four stores
// and the graphic menu's grid of at most 15 icons.

#include "ewmenu_editor.h"

#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "shell/blinking_outline.h"
#include "shell/control_table.h"
#include "shell/escaping.h"
#include "shell/folder_page.h"
#include "shell/grids.h"
#include "shell/item_form.h"
#include "shell/language.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

namespace webspace {

using namespace ewmenu;

namespace {


// The name is looked up as a plain QObject and then tried as each of the three editor types, so
// one call serves every kind of content field. A name that is not found, or a control of another
// type, gives an empty string and no error.
QString textOf(const formkit::Form &form, const char *name)
{
    QObject *object = form.find<QObject>(latin(name));
    if (auto *line = qobject_cast<QLineEdit *>(object))
        return line->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        return memo->toPlainText();
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        return folder->text();
    return {};
}

// Writes through the same three casts as textOf. A control that is missing or of another type is
// skipped silently, so a misspelt name shows up only as a field that never changes.
void setTextOf(const formkit::Form &form, const char *name, const QString &text)
{
    QObject *object = form.find<QObject>(latin(name));
    if (auto *line = qobject_cast<QLineEdit *>(object))
        line->setText(text);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(object))
        memo->setPlainText(text);
    else if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        folder->setText(text);
}

// Where a folder entry's page was picked, for its row; empty for any other kind.
QString pickedFrom(const formkit::Form &form, int kind, const KindControls (&kinds)[6])
{
    if (kind != KindFolder)
        return {};
    return shell::PickedFrom(*shell::ControlNamed<QLineEdit>(form, kinds[KindFolder].edit));
}

// A whole number stored by the editor; the component library's conversion
// error for anything else.
int number(const QString &text)
{
    // Blanks around the number are accepted, but an empty cell is not: "" makes toInt fail and
    // throws. Every row read through here therefore needs its numeric cells filled, which is why
    // addEntry writes defaults for a new entry.
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw formkit::Error(QStringLiteral("\"") + text + QStringLiteral("\" is not a valid integer value"));
    return value;
}

// Depth-first walk of a tree, parents before children.
void collect(QTreeWidgetItem *item, std::vector<QTreeWidgetItem *> &items)
{
    // The item goes in before its children, which fixes the numbering used everywhere below. A
    // tree with A (children B and C) followed by D is listed as A 0, B 1, C 2, D 3.
    items.push_back(item);
    for (int i = 0; i < item->childCount(); ++i)
        collect(item->child(i), items);
}

// A position in this list is the "absolute index" that links m_tree, m_keys and the rows of
// m_index. It holds only until a node is added, removed or moved.
std::vector<QTreeWidgetItem *> allItems(const QTreeWidget &tree)
{
    std::vector<QTreeWidgetItem *> items;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        collect(tree.topLevelItem(i), items);
    return items;
}

// The new node is the last of its siblings, and the parent or the tree owns it from then on. A
// null parent means top level.
QTreeWidgetItem *appendNode(QTreeWidget &tree, QTreeWidgetItem *parent, const QString &text)
{
    auto *item = new QTreeWidgetItem(QStringList{text});
    if (parent)
        parent->addChild(item);
    else
        tree.addTopLevelItem(item);
    return item;
}

// Moves item among its siblings to position index (of the list without it).
void placeAmongSiblings(QTreeWidget &tree, QTreeWidgetItem *item, int index)
{
    // Parent and expanded state are read first, because taking the item out detaches it from its
    // parent and the view forgets that it was open. Sub-entries travel with the item.
    QTreeWidgetItem *parent = item->parent();
    const bool expanded = item->isExpanded();
    if (parent) {
        // The removal comes before the insertion, so index counts the remaining siblings. Moving
        // the middle one of three down uses index 2: two are left after the take, and inserting at
        // 2 puts it last.
        parent->takeChild(parent->indexOfChild(item));
        parent->insertChild(index, item);
    } else {
        tree.takeTopLevelItem(tree.indexOfTopLevelItem(item));
        tree.insertTopLevelItem(index, item);
    }
    item->setExpanded(expanded);
}

int siblingIndex(const QTreeWidget &tree, const QTreeWidgetItem *item)
{
    return item->parent() ? item->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(item))
                          : tree.indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item));
}

int siblingCount(const QTreeWidget &tree, const QTreeWidgetItem *item)
{
    return item->parent() ? item->parent()->childCount() : tree.topLevelItemCount();
}

// What keeps an entry's content from being accepted, in words: nothing given, or a users site
// chosen as a server page; empty when it may be accepted.
QString entryProblem(int kind, const QString &value)
{
    // Empty content is refused for every kind; only a server page goes through the further check.
    if (value.isEmpty())
        return shell::UiText(QStringLiteral("EscribaDatos"));
    return kind == KindServer ? UsersSiteLinkProblem(value) : QString();
}

} // namespace

QTreeWidgetItem *TEWmenuW::SelectedNode() const
{
    // The current item counts only while it is selected: the panel shows what the list shows.
    QTreeWidgetItem *current = m_tree->currentItem();
    return current && current->isSelected() ? current : nullptr;
}

// Gives -1 both for a null item and for one that is not in the tree. RebuildTreeIndex relies on
// the null case, since the -1 it stores for a missing parent is what marks a top-level entry.
int TEWmenuW::AbsoluteIndex(const QTreeWidget &tree, const QTreeWidgetItem *item)
{
    if (!item)
        return -1;
    const auto items = allItems(tree);
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The reverse of AbsoluteIndex, with null for an index out of range. Each call walks the whole
// tree again, so the answer follows the tree as it is at that moment.
QTreeWidgetItem *TEWmenuW::ItemAt(const QTreeWidget &tree, int index)
{
    const auto items = allItems(tree);
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : nullptr;
}

int TEWmenuW::ItemCount(const QTreeWidget &tree)
{
    return static_cast<int>(allItems(tree).size());
}

// The helpers ------------------------------------------------------------------

void TEWmenuW::RebuildTreeIndex()
{
    // Row i of m_index describes the i-th node: column 0 is its parent's absolute index, column 1
    // its key. For A (children B and C) and D, column 0 reads -1, 0, 0, -1. This needs m_tree and
    // m_keys to have the same shape, so each change to one must be made to the other before this
    // runs.
    m_index->clearCells();
    const auto items = allItems(*m_tree);
    for (int i = 0; i < static_cast<int>(items.size()) && i < MenuRows; ++i) {
        const int parent = AbsoluteIndex(*m_tree, items[i]->parent());
        m_index->setCell(0, i, QString::number(parent));
        QTreeWidgetItem *key = ItemAt(*m_keys, i);
        m_index->setCell(1, i, key ? key->text(0) : QString());
    }
}

int TEWmenuW::rowOfKey(const QString &key) const
{
    // An empty key must never match, because unused rows of m_data have an empty key cell and the
    // first of them would be taken for the entry.
    for (int row = 0; row < MenuRows; ++row)
        if (!key.isEmpty() && m_data->cell(KeyColumn, row) == key)
            return row;
    return -1;
}

// Goes from the selected node to its absolute index, from there to the key in m_index, and from
// the key to the row of m_data. If any step fails the panel stays hidden and CurrentMenuRow stays
// -1. The index must be up to date before this is called.
void TEWmenuW::ShowSelectedNodeData()
{
    auto *entry = shell::ControlNamed<QGroupBox>(*this, "GrupoDatos");
    entry->hide();
    // Nothing shown, nothing an accept could write into.
    CurrentMenuRow = -1;
    QTreeWidgetItem *selected = SelectedNode();
    const int index = AbsoluteIndex(*m_tree, selected);
    if (index < 0)
        return;
    const int row = rowOfKey(m_index->cell(1, index));
    if (row < 0)
        return;
    entry->show();
    const bool parent = selected->childCount() > 0;
    // The visibility of GrupoDestino is more than display: storeTreeEntry reads it back to tell a
    // leaf from an entry with sub-entries.
    shell::ControlNamed<QWidget>(*this, "GrupoDestino")->setVisible(!parent);
    shell::ControlNamed<QWidget>(*this, "PalabraBorrar")->setVisible(!parent);
    shell::ControlNamed<QWidget>(*this, "PalabraAceptar")->setVisible(parent);
    CurrentMenuRow = row;
    shell::ControlNamed<QLineEdit>(*this, "DatosTexto")->setText(m_data->cell(LabelColumn, row));
    const int kind = number(m_data->cell(KindColumn, row));
    // A stored kind outside 0 to 5 is shown as 0, so the radio group gets an index from its range;
    // a kind of 9, for example, selects the first choice. The raw value is still the one tested
    // below, so such a row's content is not put into a field.
    shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable")
        ->setItemIndex(kind >= 0 && kind < 6 ? kind : 0);
    const int target = number(m_data->cell(TargetColumn, row));
    shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoIframe")
        ->setItemIndex(target >= 0 && target < 4 ? target : 0);
    shell::ControlNamed<QSpinBox>(*this, "anchoDialog")->setValue(number(m_data->cell(WidthColumn, row)));
    shell::ControlNamed<QSpinBox>(*this, "altoDialog")->setValue(number(m_data->cell(HeightColumn, row)));
    // All the content fields are emptied first, so nothing from the entry shown before is left in
    // the field of another kind.
    for (const KindControls &controls : treeKinds)
        setTextOf(*this, controls.edit, QString());
    const QString content = m_data->cell(ContentColumn, row);
    // These two kinds are stored encoded by storeTreeEntry and have to be decoded here; the others
    // are stored as typed. The two sides must treat the same kinds alike, or text changes each
    // time an entry is shown and accepted.
    if (kind == KindUrl || kind == KindEmbed)
        setTextOf(*this, treeKinds[kind].edit, shell::DecodeReservedChars(content));
    else if (kind >= 0 && kind < 6)
        setTextOf(*this, treeKinds[kind].edit, content);
    if (kind == KindImage)
        setTextOf(*this, "Alttxt1", m_data->cell(AltColumn, row));
    // The remembered origin is set for every kind, empty when the entry is not a folder, so the
    // previous entry's origin cannot be stored with this one.
    shell::SetPickedFrom(*shell::ControlNamed<QLineEdit>(*this, treeKinds[KindFolder].edit),
                         kind == KindFolder ? m_data->cell(SourceColumn, row) : QString());
    shell::ControlNamed<QCheckBox>(*this, "scroll")->setChecked(m_data->cell(ScrollColumn, row) == QLatin1String("1"));
    FacerClicDesplegableClick();
}

// Lays out the panel from the radio groups alone and not from the grid, so the groups must be set
// before it is called, as DatosMenuGSelectCell does. All outlines are stopped and all boxes hidden
// before the one for the chosen kind is shown.
void TEWmenuW::ShowGraphicItemPanel()
{
    auto *timer = shell::ControlNamed<QTimer>(*this, "Timer1");
    for (const KindControls &controls : graphicKinds) {
        shell::StopBlinkingOutline(*shell::ControlNamed<formkit::Shape>(*this, controls.outline), timer, true);
        shell::ControlNamed<QWidget>(*this, controls.box)->hide();
    }
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG");
    // With no choice made the item index is -1; it is raised to 0 because kind is used as an index
    // into graphicKinds.
    const int kind = std::max(0, kinds->itemIndex());
    const int target = shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoMenuG")->itemIndex();
    shell::ControlNamed<QGroupBox>(*this, "AbreImaMenuG")->setTitle(kinds->itemCaption(2));
    shell::ControlNamed<QGroupBox>(*this, "AbreArMenuG")->setTitle(kinds->itemCaption(3));
    shell::ControlNamed<QGroupBox>(*this, "AbreCarpetaMenuG")->setTitle(kinds->itemCaption(kind));
    shell::ControlNamed<QGroupBox>(*this, "AbreServidorMenuG")->setTitle(kinds->itemCaption(kind));
    // The size fields show for a picture whatever its target, and for other kinds only with target
    // 1 or 3. The tree menu differs: there a picture with target 0 hides them.
    shell::ControlNamed<QWidget>(*this, "GroupBox3MenuG")
        ->setVisible(kind == KindImage || target == 1 || target == 3);
    if (kind < 6)
        shell::ControlNamed<QWidget>(*this, graphicKinds[kind].box)->show();
}

// Builds m_tree and m_keys side by side from the parent and key columns of m_index, with the
// labels taken from m_data, then works out the next free key and shows the first entry.
void TEWmenuW::RebuildMenuTree()
{
    // The tree is made again from the menu grids, and shown from them.
    if (m_treeForm)
        m_treeForm->filled();
    m_tree->clear();
    m_keys->clear();
    // A row counts only with both a parent index and a key. Clearing half-filled rows lets the
    // passes below test a single column.
    for (int row = 0; row < MenuRows; ++row)
        if (m_index->cell(0, row).isEmpty() || m_index->cell(1, row).isEmpty()) {
            m_index->setCell(0, row, QString());
            m_index->setCell(1, row, QString());
        }
    const auto labelOf = [this](const QString &key) {
        const int row = rowOfKey(key);
        return row < 0 ? QString() : m_data->cell(LabelColumn, row);
    };
    // Parents come before their children in the stored order, so taking the
    // parents by increasing index rebuilds any depth.
    int filled = 0;
    for (int row = 0; row < MenuRows; ++row)
        if (!m_index->cell(1, row).isEmpty()) {
            // Ends as one past the last used row, so gaps are allowed: with rows 0, 1 and 4 in use
            // it is 5. It bounds both loops of the second pass.
            filled = row + 1;
            if (m_index->cell(0, row) == QLatin1String("-1")) {
                appendNode(*m_tree, nullptr, labelOf(m_index->cell(1, row)));
                appendNode(*m_keys, nullptr, m_index->cell(1, row));
            }
        }
    // When parent p is reached, every node before it in depth-first order is already in place, so
    // ItemAt finds the right one. With A (B, C) and D, D first sits at index 1; once B and C are
    // added under A it is at 3, its stored index, before its own children are looked for. Another
    // order would attach children to the wrong node.
    for (int parent = 0; parent < filled; ++parent) {
        const QString parentText = QString::number(parent);
        for (int row = 0; row < filled; ++row) {
            if (m_index->cell(0, row) != parentText)
                continue;
            QTreeWidgetItem *shown = ItemAt(*m_tree, parent);
            QTreeWidgetItem *key = ItemAt(*m_keys, parent);
            // A child is added to both trees or to neither, which keeps their indexes equal.
            if (!shown || !key)
                continue;
            appendNode(*m_tree, shown, labelOf(m_index->cell(1, row)));
            appendNode(*m_keys, key, m_index->cell(1, row));
        }
    }
    NextNodeKey = 0;
    bool any = false;
    for (int row = 0; row < MenuRows; ++row)
        if (!m_data->cell(KeyColumn, row).isEmpty()) {
            // The next key is one above the largest stored one, so it cannot repeat a key in use:
            // keys 0, 3 and 7 give 8, and an empty grid gives 0. A key that is not a whole number
            // throws here.
            NextNodeKey = std::max(NextNodeKey, number(m_data->cell(KeyColumn, row)) + 1);
            any = true;
        }
    if (any && m_tree->topLevelItemCount() > 0) {
        m_tree->expandAll();
        m_tree->setCurrentItem(m_tree->topLevelItem(0));
        ArbolClick();
    } else {
        showEntryControls(false);
        shell::ControlNamed<QWidget>(*this, "GrupoDatos")->hide();
    }
}

// Tree menu --------------------------------------------------------------------

void TEWmenuW::showEntryControls(bool shown)
{
    for (const char *name : {"LabelEscollido", "SpeedButton1", "SubMenuTexto"})
        shell::ControlNamed<QWidget>(*this, name)->setVisible(shown);
}

// Adds the node to m_tree and its key to m_keys, rebuilds the index, fills a free row of m_data
// and then selects the new entry. Everything that can refuse or cancel comes before the first
// change, so a refusal leaves trees and grids untouched.
void TEWmenuW::addEntry(bool asChild)
{
    auto *field = shell::ControlNamed<QLineEdit>(*this, asChild ? "SubMenuTexto" : "MenuTexto");
    if (field->text().isEmpty())
        return;
    // What is typed for the entry shown is kept before another is added.
    if (!m_treeForm->keep())
        return;
    QTreeWidgetItem *selected = SelectedNode();
    if (asChild && !selected)
        return;
    // The grids hold 500 entries: one more would overwrite another's row.
    if (ItemCount(*m_tree) >= MenuRows) {
        formkit::dialogs().error(shell::UiText(QStringLiteral("EWMenuCheo")));
        return;
    }
    const QString label = shell::StripReservedChars(field->text());
    const QString key = QString::number(NextNodeKey);
    // Taken before anything is added. m_tree grows first in each branch below, but m_keys still
    // has the old shape when it is searched, so this index still finds the matching key node.
    const int selectedIndex = AbsoluteIndex(*m_tree, selected);
    // An entry with sub-entries opens them and nothing else: the page it links
    // to is kept in its row (and is back once the sub-entries go), but the
    // teacher is asked first.
    if (asChild && selected->childCount() == 0) {
        const int row = rowOfKey(m_index->cell(1, selectedIndex));
        if (row >= 0 && !m_data->cell(ContentColumn, row).trimmed().isEmpty() &&
            !formkit::dialogs().confirm(QLatin1Char('"') + m_data->cell(LabelColumn, row) +
                                        QStringLiteral("\": ") +
                                        shell::UiText(QStringLiteral("EWLigazonPai"))))
            return;
    }
    // The entry added is the one selected and shown, so what is picked next is its own.
    QTreeWidgetItem *added = nullptr;
    // There are three places for the entry: under the selected one, at the end of the top level
    // when nothing is selected, or last among the selected entry's siblings. With A (B, C) and B
    // selected, a plain add puts the entry after C.
    if (asChild) {
        added = appendNode(*m_tree, selected, label);
        appendNode(*m_keys, ItemAt(*m_keys, selectedIndex), key);
    } else if (!selected) {
        added = appendNode(*m_tree, nullptr, label);
        appendNode(*m_keys, nullptr, key);
    } else {
        added = appendNode(*m_tree, selected->parent(), label);
        QTreeWidgetItem *keyNode = ItemAt(*m_keys, selectedIndex);
        appendNode(*m_keys, keyNode ? keyNode->parent() : nullptr, key);
    }
    // Has to come after both trees have grown and before ArbolClick, which finds the new entry's
    // row through the index.
    RebuildTreeIndex();
    // Finds the first row without a key. The place of a row in m_data says nothing about the order
    // in the menu; that order lives in the trees and m_index.
    int row = 0;
    while (row < MenuRows - 1 && !m_data->cell(KeyColumn, row).isEmpty())
        ++row;
    // These are written by position into columns 0 to 6, so their order has to match the column
    // constants: key, label, kind, target, width, height, content. The numeric ones must be valid
    // numbers, as ShowSelectedNodeData converts them as soon as the entry is shown.
    const QString cells[] = {key, label, QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("800"), QStringLiteral("600"), QString()};
    for (int column = 0; column < 7; ++column)
        m_data->setCell(column, row, cells[column]);
    ++NextNodeKey;
    field->clear();
    if (added->parent())
        added->parent()->setExpanded(true);
    m_tree->setCurrentItem(added);
    ArbolClick();
}

void TEWmenuW::SpeedButton2Click()
{
    addEntry(false);
}

void TEWmenuW::SpeedButton1Click()
{
    addEntry(true);
}

// Brings the panel in line with the selection. The guard object acts when the function is left, so
// it covers the early return as well as the full path.
void TEWmenuW::ArbolClick()
{
    // What the fields show from here on is the entry's as it is.
    const shell::FilledOnExit filled(m_treeForm);
    QTreeWidgetItem *selected = SelectedNode();
    if (!selected) {
        showEntryControls(false);
        shell::ControlNamed<QWidget>(*this, "GrupoDatos")->hide();
        // With -1 here storeTreeEntry has no row to write to and reports success, so having no
        // selection never blocks a later step.
        CurrentMenuRow = -1;
        return;
    }
    shell::ControlNamed<QLabel>(*this, "LabelEscollido")->setText(selected->text(0));
    showEntryControls(!selected->text(0).isEmpty());
    ShowSelectedNodeData();
}

// Shows the one content box that belongs to the chosen kind. ShowSelectedNodeData also calls it
// after filling the fields, so it changes visibility and titles but leaves the typed content
// alone.
void TEWmenuW::FacerClicDesplegableClick()
{
    auto *timer = shell::ControlNamed<QTimer>(*this, "Timer2");
    for (const KindControls &controls : treeKinds) {
        shell::StopBlinkingOutline(*shell::ControlNamed<formkit::Shape>(*this, controls.outline), timer, true);
        shell::ControlNamed<QWidget>(*this, controls.box)->hide();
    }
    shell::ControlNamed<QWidget>(*this, "Label10")->hide();
    shell::ControlNamed<QWidget>(*this, "Alttxt1")->hide();
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable");
    const int kind = std::max(0, kinds->itemIndex());
    shell::ControlNamed<QGroupBox>(*this, "AbreIma")->setTitle(kinds->itemCaption(2));
    shell::ControlNamed<QGroupBox>(*this, "AbreAr")->setTitle(kinds->itemCaption(3));
    shell::ControlNamed<QGroupBox>(*this, "AbreCarpeta")->setTitle(kinds->itemCaption(kind));
    shell::ControlNamed<QGroupBox>(*this, "AbreServidor")->setTitle(kinds->itemCaption(kind));
    if (kind < 6)
        shell::ControlNamed<QWidget>(*this, treeKinds[kind].box)->show();
    if (kind == KindImage) {
        shell::ControlNamed<QWidget>(*this, "Label10")->show();
        shell::ControlNamed<QWidget>(*this, "Alttxt1")->show();
    }
    // Whether the size fields show depends on kind and target together, so a change of kind has to
    // run the target's rule again.
    DestinoIframeClick();
}

// A picture has a size with every target but 0; other kinds only with 1 or 3. With target 2 a
// picture shows the size fields and a web address does not.
void TEWmenuW::DestinoIframeClick()
{
    const int kind = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable")->itemIndex();
    const int target = shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex();
    shell::ControlNamed<QWidget>(*this, "GroupBox3")
        ->setVisible(kind == KindImage ? target != 0 : target == 1 || target == 3);
}

// The form is marked as filled only after a successful store; after a refusal the typed values
// still count as not kept.
void TEWmenuW::PalabraAceptarClick()
{
    if (storeTreeEntry())
        m_treeForm->filled();
}

// Writes the fields into row CurrentMenuRow of m_data. False means only that the content was
// refused, in which case no cell has been changed; with no entry shown there is nothing to store
// and the result is true.
bool TEWmenuW::storeTreeEntry()
{
    auto *timer = shell::ControlNamed<QTimer>(*this, "Timer2");
    for (const KindControls &controls : treeKinds)
        shell::StopBlinkingOutline(*shell::ControlNamed<formkit::Shape>(*this, controls.outline), timer, true);
    if (CurrentMenuRow < 0 || CurrentMenuRow >= MenuRows)
        return true;
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicDesplegable");
    // isHidden tells whether the box itself was hidden, even while a surrounding page is not on
    // screen; isVisible would then be false for a leaf too. ShowSelectedNodeData sets this state.
    // Only a leaf has its content checked.
    const bool leaf = !shell::ControlNamed<QWidget>(*this, "GrupoDestino")->isHidden();
    int kind = std::max(0, kinds->itemIndex());
    if (leaf) {
        QString value = textOf(*this, treeKinds[kind].edit);
        // An embed code is kept on one line. The pair "\r\n" is replaced before the single
        // characters so that it becomes one space and not two. Trimming comes before the check, so
        // a code made only of blanks and line breaks is refused as empty.
        if (kind == KindEmbed && !value.isEmpty()) {
            value = value.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                        .replace(QLatin1Char('\n'), QLatin1Char(' '))
                        .replace(QLatin1Char('\r'), QLatin1Char(' '))
                        .trimmed();
            // The cleaned code must go back into the field, because the content cell is filled
            // further down by reading the field again.
            setTextOf(*this, treeKinds[kind].edit, value);
        }
        const QString problem = entryProblem(kind, value);
        if (!problem.isEmpty()) {
            shell::StartBlinkingOutline(
                *shell::ControlNamed<formkit::Shape>(*this, treeKinds[kind].outline),
                *shell::ControlNamed<QWidget>(*this, treeKinds[kind].edit), timer);
            formkit::dialogs().error(problem);
            return false;
        }
    } else {
        kind = 0;
        kinds->setItemIndex(0);
    }
    const int row = CurrentMenuRow;
    auto *label = shell::ControlNamed<QLineEdit>(*this, "DatosTexto");
    // The label is cleaned in the field as well, so what the author sees is what the grid holds.
    label->setText(shell::StripReservedChars(label->text()));
    m_data->setCell(LabelColumn, row, label->text());
    m_data->setCell(KindColumn, row, QString::number(kind));
    m_data->setCell(TargetColumn, row,
                    QString::number(std::max(0, shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoIframe")->itemIndex())));
    m_data->setCell(WidthColumn, row, QString::number(shell::ControlNamed<QSpinBox>(*this, "anchoDialog")->value()));
    m_data->setCell(HeightColumn, row, QString::number(shell::ControlNamed<QSpinBox>(*this, "altoDialog")->value()));
    const QString value = textOf(*this, treeKinds[kind].edit);
    m_data->setCell(ContentColumn, row,
                    kind == KindUrl || kind == KindEmbed ? shell::EncodeReservedChars(value) : value);
    if (kind == KindImage)
        m_data->setCell(AltColumn, row, shell::RemoveLineBreaks(textOf(*this, "Alttxt1")));
    // For any kind but a folder this empties the cell, so the origin of an earlier folder does not
    // stay behind when the entry's kind changes.
    m_data->setCell(SourceColumn, row, pickedFrom(*this, kind, treeKinds));
    m_data->setCell(ScrollColumn, row,
                    shell::ControlNamed<QCheckBox>(*this, "scroll")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    refreshTreeLabels();
    return true;
}

// Copies the labels from m_data onto the nodes, node i through the key in row i of m_index. It
// relies on the index matching the tree; a node whose key has no row keeps its text.
void TEWmenuW::refreshTreeLabels()
{
    const auto items = allItems(*m_tree);
    for (int i = 0; i < static_cast<int>(items.size()) && i < MenuRows; ++i) {
        const int row = rowOfKey(m_index->cell(1, i));
        if (row >= 0)
            items[i]->setText(0, m_data->cell(LabelColumn, row));
    }
    if (QTreeWidgetItem *selected = SelectedNode())
        shell::ControlNamed<QLabel>(*this, "LabelEscollido")->setText(selected->text(0));
}

// Removes the entry from m_data, m_tree and m_keys, then rebuilds the index and shows whatever is
// selected afterwards.
void TEWmenuW::PalabraBorrarClick()
{
    QTreeWidgetItem *selected = SelectedNode();
    const int index = AbsoluteIndex(*m_tree, selected);
    if (index < 0)
        return;
    // Only a leaf is offered for deletion; a node with children keeps them.
    if (selected->childCount() > 0)
        return;
    // The question names the entry, so the teacher sees which one goes.
    if (!formkit::dialogs().confirmDiscarding(
            shell::UiText(QStringLiteral("EWBorrarEntrada"))
                .replace(QStringLiteral("xxx"), selected->text(0), Qt::CaseInsensitive)))
        return;
    // What was typed for the entry goes with it.
    m_treeForm->filled();
    // The row is found through the index while that still describes the tree. If the key has no
    // row the loop does not run, and the node is still removed.
    const int row = rowOfKey(m_index->cell(1, index));
    for (int column = 0; row >= 0 && column < MenuColumns; ++column)
        m_data->setCell(column, row, QString());
    // Rows can move here without breaking any link, since entries are found by key and not by row
    // number. CurrentMenuRow is such a number, but ArbolClick sets it again at the end.
    shell::CompactGridRows(*m_data);
    // Deleting a node also takes it out of its tree. m_keys has not changed yet, so the same index
    // still finds the partner of the deleted node.
    delete selected;
    delete ItemAt(*m_keys, index);
    RebuildTreeIndex();
    ArbolClick();
}

// Moves the entry one place among its siblings, -1 for up and 1 for down; it never changes parent.
// The rows of m_data stay where they are, because the menu order is held by the trees and the
// index.
void TEWmenuW::moveEntry(int direction)
{
    QTreeWidgetItem *selected = SelectedNode();
    const int index = AbsoluteIndex(*m_tree, selected);
    if (index < 0)
        return;
    // What is typed for the entry moves with it.
    if (!m_treeForm->keep())
        return;
    // The key node is fetched before m_tree changes, while index still means the same place in
    // both trees.
    QTreeWidgetItem *key = ItemAt(*m_keys, index);
    const int position = siblingIndex(*m_tree, selected);
    // The first sibling moved up gives -1 and the last of three moved down gives 3; both are out
    // of range and end the move.
    const int target = position + direction;
    if (target < 0 || target >= siblingCount(*m_tree, selected))
        return;
    // The same target is used in both trees. If only one moved, the rebuilt index would give each
    // entry the key, and so the data, of another.
    placeAmongSiblings(*m_tree, selected, target);
    if (key)
        placeAmongSiblings(*m_keys, key, target);
    // The index first: selecting the entry again shows it through the index.
    RebuildTreeIndex();
    // Taking the node out for the move can pass the current item to another node, so the moved
    // entry is selected again.
    m_tree->setCurrentItem(selected);
    ArbolClick();
}

void TEWmenuW::SpeedButton26Click()
{
    moveEntry(-1);
}

void TEWmenuW::SpeedButton27Click()
{
    moveEntry(1);
}

// Graphic menu -----------------------------------------------------------------

int TEWmenuW::SelectedGraphicRow() const
{
    // With no current cell the first row is used, so callers always get a usable row number.
    const int row = m_graphic->currentRow();
    return row < 0 ? 0 : row;
}

// Calls the fill step directly and does not wait for a change of selection. After a deletion the
// row number is the same but its contents are new, and the fields still have to be loaded again.
void TEWmenuW::selectGraphicRow(int row)
{
    m_graphic->setCurrentCell(row, 0);
    DatosMenuGSelectCell(row);
}

void TEWmenuW::DatosMenuGSelectCell(int row)
{
    if (m_graphic->currentRow() != row)
        m_graphic->setCurrentCell(row, 0);
    // The entry left was refused: its fields stay as typed, on its row.
    if (m_graphic->currentRow() != row)
        return;
    auto *kinds = shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG");
    auto *targets = shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoMenuG");
    // The label decides whether a row is in use. A row without one resets the fields, and its
    // other cells are not read, so their empty text never reaches number(), which would throw.
    if (!m_graphic->cell(GLabel, row).isEmpty()) {
        setTextOf(*this, "DatosTextoMenuG", m_graphic->cell(GLabel, row));
        setTextOf(*this, "editImagenMenuG", m_graphic->cell(GIcon, row));
        const int kind = number(m_graphic->cell(GKind, row));
        kinds->setItemIndex(kind >= 0 && kind < 6 ? kind : 0);
        const int target = number(m_graphic->cell(GTarget, row));
        targets->setItemIndex(target >= 0 && target < 4 ? target : 0);
        shell::ControlNamed<QSpinBox>(*this, "anchoImaMenuG")->setValue(number(m_graphic->cell(GWidth, row)));
        shell::ControlNamed<QSpinBox>(*this, "altoImaMenuG")->setValue(number(m_graphic->cell(GHeight, row)));
        const QString content = m_graphic->cell(GContent, row);
        // The radio group's index is used here and not the stored kind, because the stored one may
        // be out of range while this one was limited to 0 to 5 above. It selects both the field
        // and whether the text is decoded.
        const int shown = kinds->itemIndex();
        setTextOf(*this, graphicKinds[shown].edit,
                  shown == KindUrl || shown == KindEmbed ? shell::DecodeReservedChars(content) : content);
        shell::ControlNamed<QCheckBox>(*this, "CheckBox1")->setChecked(m_graphic->cell(GScroll, row) == QLatin1String("1"));
        shell::SetPickedFrom(*shell::ControlNamed<QLineEdit>(*this, graphicKinds[KindFolder].edit),
                             shown == KindFolder ? m_graphic->cell(GSource, row) : QString());
    } else {
        for (const char *name : {"DatosTextoMenuG", "editImagenMenuG", "EditURLMenuG",
                                 "editArquivosMenuG", "EditCarpetaMenuG", "DirectorioServidorMenuG"})
            setTextOf(*this, name, QString());
        kinds->setItemIndex(0);
        targets->setItemIndex(0);
        shell::ControlNamed<QCheckBox>(*this, "CheckBox1")->setChecked(false);
    }
    ShowGraphicItemPanel();
    // The pointer is tested because a row can be shown while m_graphicForm is not set.
    if (m_graphicForm)
        m_graphicForm->filled();
}

// Stores the entry and steps to the next row so that icons can be entered one after another. On a
// refusal it stays where it is, and on the last row it stores without moving.
void TEWmenuW::SpeedButton15Click()
{
    const int row = SelectedGraphicRow();
    if (!storeGraphicEntry())
        return;
    // Marked as filled before the row changes, so the entry just stored no longer counts as having
    // unkept edits when it is left.
    m_graphicForm->filled();
    if (row < GraphicRows - 1)
        selectGraphicRow(row + 1);
}

// Checks the content and writes one row of the graphic grid; a refusal returns before any cell is
// touched. Unlike the tree menu there are no keys: an icon's place in the menu is its row.
bool TEWmenuW::storeGraphicEntry()
{
    auto *timer = shell::ControlNamed<QTimer>(*this, "Timer1");
    for (const KindControls &controls : graphicKinds)
        shell::StopBlinkingOutline(*shell::ControlNamed<formkit::Shape>(*this, controls.outline), timer, true);
    const int row = SelectedGraphicRow();
    const int kind = std::max(0, shell::ControlNamed<formkit::RadioGroup>(*this, "FacerClicMenuG")->itemIndex());
    const QString value = textOf(*this, graphicKinds[kind].edit);
    const QString problem = entryProblem(kind, value);
    if (!problem.isEmpty()) {
        shell::StartBlinkingOutline(*shell::ControlNamed<formkit::Shape>(*this, graphicKinds[kind].outline),
                                    *shell::ControlNamed<QWidget>(*this, graphicKinds[kind].edit), timer);
        formkit::dialogs().error(problem);
        return false;
    }
    // Listed in column order: label, icon, kind, target, width, height, content, scroll, origin.
    // The loop below copies by position up to GraphicColumns, so a new column needs its value here
    // at the same place.
    const QString cells[] = {
        textOf(*this, "DatosTextoMenuG"),
        textOf(*this, "editImagenMenuG"),
        QString::number(kind),
        QString::number(std::max(0, shell::ControlNamed<formkit::RadioGroup>(*this, "DestinoMenuG")->itemIndex())),
        QString::number(shell::ControlNamed<QSpinBox>(*this, "anchoImaMenuG")->value()),
        QString::number(shell::ControlNamed<QSpinBox>(*this, "altoImaMenuG")->value()),
        kind == KindUrl || kind == KindEmbed ? shell::EncodeReservedChars(value) : value,
        shell::ControlNamed<QCheckBox>(*this, "CheckBox1")->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
        pickedFrom(*this, kind, graphicKinds),
    };
    for (int column = 0; column < GraphicColumns; ++column)
        m_graphic->setCell(column, row, cells[column]);
    return true;
}

// Exchanges every column, since a row is the whole entry; a column left out would stay behind with
// the other icon.
void TEWmenuW::swapGraphicRows(int a, int b)
{
    for (int column = 0; column < GraphicColumns; ++column) {
        const QString kept = m_graphic->cell(column, a);
        m_graphic->setCell(column, a, m_graphic->cell(column, b));
        m_graphic->setCell(column, b, kept);
    }
}

void TEWmenuW::SpeedButton19Click()
{
    const int row = SelectedGraphicRow();
    if (row <= 0)
        return;
    // The rows are exchanged first and the selection then follows the entry to its new row, so
    // repeated clicks keep moving the same icon.
    swapGraphicRows(row, row - 1);
    selectGraphicRow(row - 1);
}

void TEWmenuW::SpeedButton20Click()
{
    const int row = SelectedGraphicRow();
    if (row >= GraphicRows - 1)
        return;
    swapGraphicRows(row, row + 1);
    selectGraphicRow(row + 1);
}

void TEWmenuW::SpeedButton21Click()
{
    const int row = SelectedGraphicRow();
    // Closes the gap by copying each lower row one up, from the top down so that no row is
    // overwritten before it has been copied. With 15 rows, deleting row 3 copies 4 to 3 and so on
    // up to 14 to 13; row 14 is then cleared, or the last icon would appear twice.
    for (int below = row; below < GraphicRows - 1; ++below)
        for (int column = 0; column < GraphicColumns; ++column)
            m_graphic->setCell(column, below, m_graphic->cell(column, below + 1));
    for (int column = 0; column < GraphicColumns; ++column)
        m_graphic->setCell(column, GraphicRows - 1, QString());
    // The same row now holds the entry that was below it, or is blank if there was none, and its
    // fields are loaded again.
    selectGraphicRow(row);
}

// Choice 1 is the stack, which has its own position control and a drop-down icon; with any other
// choice the first position control shows instead.
void TEWmenuW::TipoMenuGraficoClick()
{
    const bool stack = shell::ControlNamed<formkit::RadioGroup>(*this, "TipoMenuGrafico")->itemIndex() == 1;
    shell::ControlNamed<QWidget>(*this, "posicion")->setVisible(!stack);
    shell::ControlNamed<QWidget>(*this, "posicion2")->setVisible(stack);
    shell::ControlNamed<QWidget>(*this, "IconoDesplegable")->setVisible(stack);
}

} // namespace webspace
