#pragma once

// Controls of our own where Qt has no equal. Colours are kept as the
// component library's integers (red + green*256 + blue*65536), which is what
// settings, project files and page writers compute with; QColor appears only
// where a widget paints.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStringList>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace formkit {

QColor toQColor(int colorValue);
int fromQColor(const QColor &color);

// A button showing a colour swatch; a click asks the dialog service for a
// new colour. colorChanged fires whenever the colour changes, also from code.
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);
    int buttonColor() const { return m_color; }
    void setButtonColor(int colorValue);
Q_SIGNALS:
    void colorChanged(int colorValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_color = 0;
};

// A captioned group of exclusive options with an item index (-1: none).
// Changing the index, also from code, emits clicked(), as the component
// library's radio group runs its click handler.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &captions);
    QStringList items() const;
    int count() const;
    void setItemCaption(int index, const QString &caption);
    QString itemCaption(int index) const;
    int itemIndex() const;
    void setItemIndex(int index);
    void setColumns(int columns);
    int columns() const { return m_columns; }
    QRadioButton *button(int index) const;

Q_SIGNALS:
    void clicked();

private:
    void relayout();
    QButtonGroup *m_group;
    QGridLayout *m_layout;
    QList<QRadioButton *> m_buttons;
    int m_columns = 1;
    int m_index = -1;
};

// A tool button that can be drawn flat; its hint is the tool tip. The flat
// state is a stored value of the project file, not the pressed state.
class SpeedButton : public QToolButton
{
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);
    bool isFlat() const { return autoRaise(); }
    void setFlat(bool flat) { setAutoRaise(flat); }
    QString hint() const { return toolTip(); }
    void setHint(const QString &text) { setToolTip(text); }
};

// Up-down arrows with a position.
class UpDown : public QSpinBox
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
};

// A rectangle (or ellipse) drawn with a pen and a brush colour; used for
// progress bars, outlines and colour samples.
class Shape : public QWidget
{
    Q_OBJECT
public:
    enum class Form { Rectangle, RoundRect, Ellipse };
    explicit Shape(QWidget *parent = nullptr);
    int penColor() const { return m_penColor; }
    void setPenColor(int colorValue);
    int penWidth() const { return m_penWidth; }
    void setPenWidth(int width);
    int brushColor() const { return m_brushColor; }
    void setBrushColor(int colorValue);
    Form form() const { return m_form; }
    void setForm(Form form);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_penColor = 0;
    int m_penWidth = 1;
    int m_brushColor = 0xFFFFFF;
    Form m_form = Form::Rectangle;
};

// A text label that is a kind of its own (it is translated like a label but
// keeps its size), so it gets its own class.
class StaticText : public QLabel
{
    Q_OBJECT
public:
    explicit StaticText(QWidget *parent = nullptr);
};

// A picture; load failures are reported to the caller.
class ImageView : public QLabel
{
    Q_OBJECT
public:
    explicit ImageView(QWidget *parent = nullptr);
    // Throws formkit::Error when the file cannot be read as a picture.
    void loadFromFile(const QString &path);
    QString fileName() const { return m_fileName; }
    void setStretch(bool stretch);

private:
    QString m_fileName;
};

// A folder field: a line edit with a button that asks the dialog service for
// a folder. textChanged fires for edits and for choices alike.
class DirectoryEdit : public QWidget
{
    Q_OBJECT
public:
    explicit DirectoryEdit(QWidget *parent = nullptr);
    QString text() const;
    void setText(const QString &text);
    QString directory() const { return text(); }
    void setDirectory(const QString &dir) { setText(dir); }
    QLineEdit *lineEdit() const { return m_edit; }
Q_SIGNALS:
    void textChanged(const QString &text);

private:
    QLineEdit *m_edit;
    QToolButton *m_button;
};

// A tab page that knows its tab widget, so its caption and visibility can be
// set on the page itself.
class TabSheet : public QWidget
{
    Q_OBJECT
public:
    explicit TabSheet(QWidget *parent = nullptr);
    // Adds this page to tabs with caption; the page stays where it is added.
    void attach(QTabWidget *tabs, const QString &caption);
    QString caption() const;
    void setCaption(const QString &caption);
    void setTabVisible(bool visible);
    void setTabEnabled(bool enabled);
    QTabWidget *tabWidget() const { return m_tabs; }

private:
    QTabWidget *m_tabs = nullptr;
    QString m_caption;
};

// A grid of texts addressed column first, as cells(col, row). The row and
// column counts include the fixed rows and columns; fixed cells hold data like
// any other and are only drawn as headings. A row height of 0 hides the row.
class StringGrid : public QTableWidget
{
    Q_OBJECT
public:
    explicit StringGrid(QWidget *parent = nullptr);

    int colCount() const { return columnCount(); }
    void setColCount(int count);
    // rowCount() and setRowCount() are QTableWidget's.
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // Out-of-range cells read as empty text; writing one is refused (false).
    QString cell(int col, int row) const;
    bool setCell(int col, int row, const QString &text);
    bool contains(int col, int row) const;

    int rowHeightOf(int row) const;
    void setRowHeightOf(int row, int height);

    int currentCol() const { return currentColumn(); }
    void setSelectedColor(int colorValue);
    int selectedColor() const { return m_selectedColor; }

    void clearCells();

private:
    void styleFixedCell(int col, int row);
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_selectedColor = 0xD77800;
};

} // namespace formkit
