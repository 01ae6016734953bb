#pragma once
// The clock editor: up to ten times to set, each a text naming it (an item
// exists while its text is not empty), its hour (0 to 23) and minute (0 to
// 55 in steps of five) and an optional MP3 and Ogg sound; which clocks the
// page shows (analogue, digital, both), their numerals, hand colours, faces
// and size. Everything the project keeps lives in the form's components.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <QStringList>

class QShowEvent;

namespace activities {

namespace reloxos {

inline constexpr int ItemCount = 10;

// The component names of item i (1 to 10). The display edits keep the names
// projects know them by.
QString TextField(int item);
QString HourStepper(int item);
QString MinuteStepper(int item);
QString HourDisplay(int item);
QString MinuteDisplay(int item);
QString Mp3Field(int item);
QString OggField(int item);

// True when some item row names a sound: the page then offers the
// play-sound button and the editor shows its group. Decided from the rows,
// never from what is on screen.
bool AnyItemSound(const formkit::Form &form);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The media of a clock project in archive order (statement and message
// sounds, the item sounds, the play-sound picture) with their archive names.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace reloxos

class TAReloxosW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAReloxosW(QWidget *parent = nullptr);

    void FormShow();
    // Shows the play-sound group while some item has a sound.
    void UpdateSoundButtonGroup();
    // Item sound buttons: pick ("mp3", "ogg") or remove (empty kind).
    void itemSoundClick(int item, const QString &kind, bool ogg);
    // The play-sound picture: chosen through the picture dialog, or cleared.
    void Alter1EscolleClick();
    void PalabraBorrar4Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void buildItems(QWidget *panel);
};

} // namespace activities
