#pragma once
// The gap-text editor: up to four texts whose gaps are written as their
// answer between two "$" signs, each with an answer grid (the gap's answer,
// ten further answers, a help text), a picture with its size, side,
// description and information text, a sound and a column count. The texts
// are written in the entry dialog (TponCompletaW), never in the editor.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QShowEvent;

namespace formkit {
class ImageView;
class RichMemo;
class StringGrid;
} // namespace formkit

namespace activities {

namespace completar {

inline constexpr int Slots = 4;
// The heading row and one row a gap.
inline constexpr int GridRows = 51;
inline constexpr int MaxGaps = GridRows - 1;
inline constexpr int GridColumns = 12;
inline constexpr int ColAnswer = 0;
inline constexpr int ColHelp = 11;
inline constexpr int FurtherAnswers = 10;

// A slot's component: name + the slot's digit ("Texto" and 2 give "Texto2").
QString SlotName(const char *name, int slot);

// The answers between the "$" pairs of a text, in order (a text with an odd
// count of "$" ends its last gap at the text's end).
QStringList GapAnswers(const QString &text);
// The plain text of a slot.
QString SlotText(const formkit::Form &form, int slot);

// The media a gap text archives with its project, in archive order: the
// play-button picture, the four pictures, the texts' sounds (MP3 then Ogg of
// each text).
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the gap text as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The 61 speech recognition languages.
const QStringList &RecognitionLanguages();

} // namespace completar

class TACompletaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TACompletaW(QWidget *parent = nullptr);

    formkit::StringGrid *datos(int slot) const;
    formkit::RichMemo *texto(int slot) const;

    void FormShow();
    // Opens the entry dialog on text slot (1 to 4).
    void TextoDblClick(int slot);
    void tipoXogoClick();
    void mp31Change();
    void tamaTextoChange();
    void jpgChange(int slot);
    void aliClick(const QString &chosen);
    void Alter1EscolleClick();
    void PalabraBorrar4Click();
    // The gradient buttons also show the second colour or the transparency.
    void backgroundChanged();
    // Draws the no-picture placeholder over a picture box.
    static void senImaxe(formkit::ImageView *view);
    // Shows a slot's picture (or the placeholder) in its preview.
    void showSlotPicture(int slot);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    // The answer grids' headings and the slots' group captions.
    void showHeadings();
};

} // namespace activities
