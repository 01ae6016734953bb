#pragma once
// The money-counting editor: up to 19 items (an amount in units and
// hundredths, a text, a picture with its alternative text, an mp3 and an ogg
// sound), one currency with how many of each coin and note the learner gets,
// the game (build the amount, count the money, free counting) and the look
// of the page. Everything the project keeps lives in the form's components.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QList>
#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace contad {

// The item list: row 0 the headings, rows 1 to 19 the items.
inline constexpr int LastItemRow = 19;
enum Column { ColUnits, ColCents, ColText, ColPicture, ColMp3, ColOgg, ColAlt, ColumnCount };
// The coin table: rows 0 to 11 the coin slots, 12 to 19 the note slots.
enum TableColumn { TabFile, TabValue, TabCount };
inline constexpr int TableRows = 20;

// Slot k (1 based) of the coins or notes: its picture and its stepper.
QString CoinPicture(int slot);
QString CoinStepper(int slot);
QString NotePicture(int slot);
QString NoteStepper(int slot);

// The rows of the item list that hold an item (column 0 not empty), in order.
QList<int> ItemRows(const formkit::Form &form);

// The game type chosen: 0 build the amount, 1 count the money, 2 free counting.
int GameType(const formkit::Form &form);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The media of a project in archive order (statement and message sounds,
// each item row's picture and sounds, the play-sound picture) with their
// archive names.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace contad

class TAContaDW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAContaDW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_items; }
    formkit::StringGrid *TablaDatos() const { return m_table; }

    void FormShow();
    void PanelPalabrasDblClick();
    void abaixoClick();
    void arribaClick();
    void BDQuitaMp1Click();
    // The author chose a currency: the coin table is filled afresh and every
    // count set back to 0.
    void NomeMoedaChange();
    // Shows the chosen currency's slots with their pictures, hides the others
    // and copies the counts into the coin table. Opening a project calls it
    // alone, so the restored counts and table stay.
    void LoadCurrencyCoins();
    // Copies the twenty steppers into column 2 of the coin table.
    void StoreCoinCounts();
    void CartosSolClick();
    void SimeSolClick();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void setHeadings();
    void swapRows(int a, int b);

    formkit::StringGrid *m_items = nullptr;
    formkit::StringGrid *m_table = nullptr;
};

} // namespace activities
