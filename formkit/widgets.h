#pragma once

// Controls of our own where Qt has no equal. Colours are kept as the
// component library's integers (red + green*256 + blue*65536), which is what
// settings, project files and page writers compute with; QColor appears only
// where a widget paints.

#include <QColor>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSpinBox>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <functional>

class QButtonGroup;
class QComboBox;
class QGridLayout;
class QRadioButton;

namespace formkit {

// A value with the top bit set names a system colour by its index in the low
// byte (0x8000000F is the face colour of buttons), as the component library
// numbers them.
inline constexpr int SystemColorBase = int(0x80000000u);
// The colour value that means "no colour": a shape with it as brush is not filled.
inline constexpr int NoColor = 0x1FFFFFFF;
inline constexpr int ColorBtnFace = SystemColorBase | 15;
inline constexpr int ColorWindow = SystemColorBase | 5;
inline constexpr int ColorWindowText = SystemColorBase | 8;
inline constexpr int ColorHighlight = SystemColorBase | 13;

// The plain red, green, blue value of a colour: a system colour becomes the
// matching colour of the application palette; every value keeps only its
// lowest 24 bits.
int colorToRgb(int colorValue);
// "#RRGGBB" with upper-case digits (system colours resolved through the palette).
QString colorToHexText(int colorValue);
// Characters 2-3, 4-5 and 6-7 of text as red, green and blue, whatever the
// first character; a shorter text gives fewer digits. Throws ConversionError
// when a digit is not hexadecimal or none is read.
int hexTextToColor(const QString &text);
QColor toQColor(int colorValue);
int fromQColor(const QColor &color);

// A list of values shown in words: each item keeps its value (what a page or
// a stylesheet takes: "dashed", "no-repeat") as its data whatever word it
// shows, and the project keeps the chosen item as it keeps any list's.
// SetValueItems fills combo with values, each shown as itself until given
// a word; ChosenValue is the chosen item's value (the text of a list
// without values), ValueIndex the item of a value (-1 when none holds it).
void SetValueItems(QComboBox &combo, const QStringList &values);
QString ChosenValue(const QComboBox &combo);
int ValueIndex(const QComboBox &combo, const QString &value);
// Chooses the item of value; false (and the choice unchanged) when none holds it.
bool ChooseValue(QComboBox &combo, const QString &value);

// A button showing a colour swatch; a click asks the dialog service for a
// new colour. colorChanged fires whenever the colour changes, also from code.
class ColorButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget *parent = nullptr);
    int buttonColor() const { return m_color; }
    // Emits colorChanged only when the value differs from the current one.
    void setButtonColor(int colorValue);
    QSize sizeHint() const override;
Q_SIGNALS:
    void colorChanged(int colorValue);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseColor();
    int m_color = 0;
};

// A captioned group of exclusive options with an item index (-1: none).
// Changing the index, also from code, emits clicked(), as the component
// library's radio group runs its click handler; setting the index it already
// has emits nothing. Options are laid out in rows of columns() items.
class RadioGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);

    // Replaces the options; the index stays when it still names an option,
    // otherwise it becomes -1 (without clicked()).
    void setItems(const QStringList &captions);
    QStringList items() const;
    int count() const;
    void setItemCaption(int index, const QString &caption);
    QString itemCaption(int index) const;
    int itemIndex() const;
    // Throws formkit::Error for an index outside -1..count()-1.
    void setItemIndex(int index);
    void setColumns(int columns);
    int columns() const { return m_columns; }
    QRadioButton *button(int index) const;

Q_SIGNALS:
    void clicked();

private:
    void relayout();
    void buttonClicked(int index);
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

// Up-down arrows with a position (range 0..100 until set otherwise).
class UpDown : public QSpinBox
{
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);
    int position() const { return value(); }
    void setPosition(int position) { setValue(position); }
};

// A rectangle (or ellipse) drawn with a pen and a brush colour; used for
// progress bars, outlines and colour samples. A pen width of 0 draws no
// outline. Defaults: black pen of width 1, white brush.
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
    // Throws formkit::Error when the file cannot be read as a picture; the
    // picture shown before stays.
    void loadFromFile(const QString &path);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    void clearImage();
    QString fileName() const { return m_fileName; }
    // Stretch: the picture fills the control. Auto size: the control takes the
    // picture's size whenever a picture is set.
    void setStretch(bool stretch);
    bool stretch() const { return hasScaledContents(); }
    void setAutoSize(bool autoSize);
    bool autoSize() const { return m_autoSize; }

private:
    QString m_fileName;
    QImage m_image;
    bool m_autoSize = false;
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
    QToolButton *button() const { return m_button; }
    // Title of the folder dialog the button opens.
    void setDialogTitle(const QString &title) { m_dialogTitle = title; }
    QString dialogTitle() const { return m_dialogTitle; }
    // A folder field's text is no part of the project file, but for the one
    // a project keeps as its own (where it is published).
    void setKeptInProject(bool kept) { m_keptInProject = kept; }
    bool keptInProject() const { return m_keptInProject; }
Q_SIGNALS:
    void textChanged(const QString &text);
    // The author is done with the text: the field was left or Enter pressed
    // after a change, or a folder was chosen with the button.
    void editingFinished();

private:
    void chooseFolder();
    QLineEdit *m_edit;
    QToolButton *m_button;
    QString m_dialogTitle;
    bool m_keptInProject = false;
};

// A tab page that knows its tab widget, so its caption and visibility can be
// set on the page itself.
class TabSheet : public QWidget
{
    Q_OBJECT
public:
    explicit TabSheet(QWidget *parent = nullptr);
    // Adds this page to tabs with caption; the page stays where it is added.
    // Caption, visibility and enabling set before attaching are kept.
    void attach(QTabWidget *tabs, const QString &caption);
    // The text of this page's tab (also when the tab widget changed it).
    QString caption() const;
    void setCaption(const QString &caption);
    void setTabVisible(bool visible);
    bool isTabVisible() const;
    void setTabEnabled(bool enabled);
    bool isTabEnabled() const;
    QTabWidget *tabWidget() const { return m_tabs.data(); }
    // Index of this page in its tab widget, -1 when not attached.
    int tabIndex() const;

private:
    QPointer<QTabWidget> m_tabs;
    QString m_caption;
    bool m_tabVisible = true;
    bool m_tabEnabled = true;
};

// WCAG contrast of two colours (1 to 21) and the one of black and white that
// reads best on a background.
double ContrastRatio(const QColor &first, const QColor &second);
QColor ReadableTextOn(const QColor &background);

// A grid of texts addressed column first, as cells(col, row). The row and
// column counts include the fixed rows and columns; fixed cells hold data like
// any other and are only drawn as headings (they cannot be selected or edited
// by the user). A row height of 0 hides the row. Qt's own headers are hidden.
// Like the component library's grid it starts with 5 x 5 cells, one fixed row
// and one fixed column; the user may edit cells unless setEditable(false).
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

    bool isFixed(int col, int row) const { return row < m_fixedRows || col < m_fixedCols; }

    // 0 for a hidden row. Setting 0 hides the row; a positive height shows it.
    // Rows outside the grid read 0 and are ignored when set.
    int rowHeightOf(int row) const;
    void setRowHeightOf(int row, int height);

    int currentCol() const { return currentColumn(); }
    void setSelectedColor(int colorValue);
    int selectedColor() const { return m_selectedColor; }

    void setEditable(bool editable);
    bool isEditable() const;
    // Whether a cell's editor is open: what is typed there reaches the cell
    // when the editor closes.
    bool isEditingCell() const { return state() == EditingState; }

    // How the cells of a column are shown, when not as they are stored (a
    // stored list shown joined readably); the cells keep their text. A cell
    // of a column without its own way holding a path inside the working
    // folder shows the file's name (working_paths.h).
    using ShownText = std::function<QString(const QString &stored)>;
    void setShownText(int col, ShownText shown);
    QString shownCell(int col, int row) const;

    // Empties every cell; the size stays.
    void clearCells();

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    // A grid that is not edited in place is edited by what its double click
    // opens: a typed character or Return there does what the double click does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_fixedRows = 1;
    int m_fixedCols = 1;
    int m_selectedColor = 0xD77800;
    QHash<int, ShownText> m_shownText;
};

} // namespace formkit
