#pragma once
// The colouring editor: a JPEG picture turned into a colouring page by a grey
// threshold, a palette of up to ten legend entries with one colour each, and
// the author's solution painted by clicking areas of the picture. The palette
// lives as colour texts in the hidden grid "Cores" (an empty row is an entry
// not in use), the solution as up to thirty fill records in the hidden grid
// "Chivata" (entry, X, Y, label), never as a picture: the paint layer is
// rebuilt from them after every change.

#include "activities/common/activity_controls.h"
#include "colorea_layer.h"
#include "formkit/form.h"

#include <QImage>
#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace activities {

namespace colorea {

// The threshold the author set (the hidden "Nivelado"): 0-255; the default
// where a project has none or an unreadable one.
int Threshold(const formkit::Form &form);
// The palette entry's colour: its row of "Cores" read as a library colour
// text; an empty or unreadable row is the fill colour.
int PaletteColorOf(const formkit::Form &form, int entry);
// The palette entries in use (rows of "Cores" that are not empty), in order.
QList<int> EntriesInUse(const formkit::Form &form);
// The fill records in use, in row order.
QList<FillRecord> Records(const formkit::Form &form);
// The picture of path as the activity uses it: shrunk to fit maxWidth x
// maxHeight by the shell's rule when larger. Throws formkit::Error when it
// cannot be read.
QImage PictureAsUsed(const QString &path, int maxWidth, int maxHeight);

// What this editor has of the shared editor controls.
const ActivityEditorOptions &ControlOptions();

// The media a colouring project archives, in archive order: the statement,
// the sounds, then the chosen picture itself.
void AppendProjectMedia(const formkit::Form &form, QStringList &sourcePaths,
                        QStringList &archiveNames);
// Saves the activity as a project file ("S" for save as).
void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace colorea

class TAColoreaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAColoreaW(QWidget *parent = nullptr);

    formkit::StringGrid *Cores() const { return m_palette; }
    formkit::StringGrid *Chivata() const { return m_records; }

    // The picture of LGrafico as the working picture; the size fields take
    // its size as used. Throws formkit::Error when it cannot be read.
    void LoadPicture();
    // Rebuilds the paint layer from the working picture, the threshold, the
    // palette and the fill records; nothing without a working picture.
    void PaintColouringLayer();
    void MarkSelectedLegend();
    int PaletteColor(int entry) const;

    void FormShow();
    void PanelPaso1Click();
    // A press on the paint layer at (x, y), in pixels of the picture.
    void CapaPinturaMouseDown(int x, int y);
    void BorraLendaClick();
    void CorColorChanged(int button);
    void tlendaClick(int line);
    void fonteCorColorChanged();
    void corFonteLendaColorChanged();
    void LGraficoChange();

    // The entry legend lines and fills use, one for the whole program run.
    static int SelectedEntry();
    static void SelectEntry(int entry);
    bool PictureChosen() const { return m_pictureChosen; }
    void ClearPictureChosen() { m_pictureChosen = false; }
    const QImage &WorkingPicture() const { return m_working; }
    // The paint layer as drawn.
    QImage Layer() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContent();
    void showThreshold();
    // The legend dialog for the selected entry; its result (empty: no label).
    QString askLabel();
    formkit::StringGrid *m_palette = nullptr;
    formkit::StringGrid *m_records = nullptr;
    QImage m_working;
    bool m_pictureChosen = false;
};

} // namespace activities
