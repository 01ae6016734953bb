#pragma once
// The dictation editor: up to 49 recorded sentences (MP3 and Ogg), each with
// up to four other accepted ways of writing it, played with the browser's
// player or with a play button of the author's picture, compared with or
// without regard to capitals, with the learner's mistakes marked on request.
// Everything the project keeps lives in the form's components.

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

namespace ditado {

// The sentence grid "tablaDatos": the heading row and 49 sentence rows.
inline constexpr int GridRows = 50;
inline constexpr int LastRow = GridRows - 1;
inline constexpr int GridColumns = 7;
inline constexpr int ColMp3 = 0;
inline constexpr int ColOgg = 1;
inline constexpr int ColSentence = 2;
// Columns 3 to 6: the accepted variants.
inline constexpr int FirstVariant = 3;
inline constexpr int Variants = 4;

// A row is in use when it has a recording.
bool IsSentenceRow(const formkit::Form &form, int row);
// The rows in use, in grid order.
QList<int> SentenceRows(const formkit::Form &form);

// The media a dictation archives with its project, after the statement file:
// the play button's picture, the message and statement sounds, then each
// row's MP3 and Ogg recordings.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the dictation as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

} // namespace ditado

class TADitadosW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TADitadosW(QWidget *parent = nullptr);

    formkit::StringGrid *tablaDatos() const { return m_grid; }

    void FormShow();
    void tablaDatosDblClick();
    void PalabraBorrar1Click();
    // Enables the play button's controls while the play button is chosen; the
    // values stay and are saved either way.
    void haiBotonSonClick();
    void Alter1EscolleClick();
    void PalabraBorrar4Click();
    void chooseButton(const QString &chosen, const QStringList &group);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void writeHeadings();
    formkit::StringGrid *m_grid = nullptr;
};

} // namespace activities
