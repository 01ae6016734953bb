#pragma once
// The pie chart editor: up to twelve named sectors, each with a colour and a
// whole-number value, and what the learner does with the chart (TipoEsta).
// The data table TablaDatos holds, column first, each sector's name (column
// 0), value (1) and share in percent (2) in rows 1 to 12; the values are set
// in the sector dialog (TPonTartaW) opened by a double click on the table.

#include "formkit/form.h"

#include <QColor>
#include <QList>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace tartas {

inline constexpr int SectorCount = 12;

// A named sector as the page shows it: its row (1 to 12) and its data.
struct Sector
{
    int row = 0;
    QString name;
    int value = 0;
    QString colour; // "#RRGGBB"
};

// The named sectors in row order. Throws formkit::ConversionError for a value
// that is no whole number (a damaged project).
QList<Sector> NamedSectors(const formkit::Form &form);
// The sum of the named sectors' values.
int TotalOf(const QList<Sector> &sectors);
// The share of value in total as the table and the page write it ("12.50").
QString ShareText(int value, int total);

// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace tartas

class TATartasW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TATartasW(QWidget *parent = nullptr);

    formkit::StringGrid *TablaDatos() const { return m_table; }
    formkit::StringGrid *cores() const { return m_palette; }

    void FormShow();
    // Copies the sector names into the table, writes its headings and sets
    // the value and share of every unnamed sector to "0".
    void X1Exit();
    // Fills the sector dialog from the table and shows it.
    void TablaDatosDblClick();
    // Chart types 2 and 4 ask for the values: their column stays shown.
    void TipoEstaClick();
    void mostrarCamposClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void keepValueColumn();

    formkit::StringGrid *m_table = nullptr;
    formkit::StringGrid *m_palette = nullptr;
};

} // namespace activities
