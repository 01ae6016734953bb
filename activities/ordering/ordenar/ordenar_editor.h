#pragma once
// The order-the-words editor: up to five phrases, each with an optional
// picture, MP3 and Ogg sound, question, picture description and information
// text, played on the page as a row of shuffled word buttons to put back in
// order. Everything the project keeps lives in the form's components; the
// phrase grid's columns are listed below.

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

namespace ordenar {

// The heading row and five phrase rows.
inline constexpr int GridRows = 6;
inline constexpr int LastPhraseRow = GridRows - 1;
inline constexpr int GridColumns = 7;
inline constexpr int ColPhrase = 0;
inline constexpr int ColPicture = 1;
inline constexpr int ColMp3 = 2;
inline constexpr int ColOgg = 3;
inline constexpr int ColQuestion = 4;
inline constexpr int ColAlt = 5;
inline constexpr int ColInfo = 6;

// The rows that hold a phrase (its cell is not blank), in grid order.
QList<int> PhraseRows(const formkit::Form &form);
// True when some row names an MP3 or an Ogg sound: the page then has play
// buttons and the editor shows their group. Decided from the grid alone.
bool AnyPhraseSound(const formkit::Form &form);
// The words of a phrase as the page splits it: at spaces, blanks dropped.
QStringList PhraseWords(const QString &phrase);

// The media an order-the-words project archives, in archive order: the
// message and statement sounds, per row the picture, MP3 and Ogg, then the
// play-button picture.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// Builds the small previews of the rows' pictures in the working folder, at
// most 150 x 150 (RowThumbnail of each).
void MakeThumbnails(const formkit::Form &form);
// The small preview of a row's picture, made again when the picture changed.
QString RowThumbnail(const QString &picture);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace ordenar

class TAOrdenaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAOrdenaW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelFrases() const { return m_grid; }
    int selectedRow() const;
    void selectRow(int row);

    void FormShow();
    void PanelFrasesClick();
    void PanelFrasesDblClick();
    void PalabraBorrar1Click();
    void b_ediimaClick();
    void Alter1EscolleClick();
    void aliInfoClick(const QString &chosen);
    // Shows the play-button group while some phrase has a sound.
    void UpdateSoundGroup();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
