#pragma once

// An item form: the fields beside an editor's grid, list or tree that edit its
// selected item, written into the item by the form's own routine (what its
// accept button runs). What the author typed into the fields is never lost
// when another item is chosen: before the editor shows the next item, the
// fields are written into the item they were filled for, whatever moved the
// selection (a click, an arrow key, code). Every editor with such a form keeps
// it through this class.

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QStringList>
#include <functional>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace formkit {
class StringGrid;
}

namespace shell {

class ItemForm : public QObject
{
    Q_OBJECT
public:
    // fields: the form's fields (an edit, a text, a tick, a number, a list,
    // a radio group, a colour); store: writes them into the item they show,
    // which is the view's current item while it runs (none when they were
    // typed before any was chosen), and tells whether it did (a refusal it
    // told the author of, or one it throws as formkit::Error, keeps the
    // selection on that item); show: fills the fields for the grid's
    // selected cell (row, column) once it moved.
    ItemForm(formkit::StringGrid &grid, QList<QWidget *> fields, std::function<bool()> store,
             std::function<void(int row, int column)> show);
    // The same for a tree: show fills the fields for its current item,
    // which is invalid when none is left chosen.
    ItemForm(QAbstractItemView &view, QList<QWidget *> fields, std::function<bool()> store,
             std::function<void(const QModelIndex &current)> show);

    // The fields now show the selected item as it is: what changes in them
    // from here on is the author's. The editor calls it at the end of every
    // routine that fills them (show included, which the move runs).
    void filled();
    // Whether the fields differ from what filled() last saw.
    bool changed() const;
    const QList<QWidget *> &fields() const { return m_fields; }
    // Writes the fields into their item now when they changed, by the form's
    // routine; false when it refused.
    bool keep();
    // Every item form of form: its fields show what was just restored into
    // them (an opened project), which is no author's entry.
    static void AllFilled(const QObject &form);

private:
    QStringList values() const;
    // The selection moved; back and forward move it, quietly, to the item
    // left and to the one chosen.
    void moved(const std::function<void()> &back, const std::function<void()> &forward);

    QAbstractItemView &m_view;
    QList<QWidget *> m_fields;
    std::function<bool()> m_store;
    std::function<void(const QModelIndex &)> m_show;
    QStringList m_filled;
    // A tree's item the fields were last shown for (none when none was chosen).
    QPersistentModelIndex m_shown;
    bool m_moving = false;
};

// Marks form filled when it goes out of scope: the end of a routine that
// fills its fields, whichever way it returns.
class FilledOnExit
{
public:
    explicit FilledOnExit(ItemForm *form)
        : m_form(form)
    {}
    ~FilledOnExit()
    {
        if (m_form)
            m_form->filled();
    }
    FilledOnExit(const FilledOnExit &) = delete;
    FilledOnExit &operator=(const FilledOnExit &) = delete;

private:
    ItemForm *m_form;
};

} // namespace shell
