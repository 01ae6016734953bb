#pragma once
// The crossword editor. The author sets the grid size, picks a cell with the
// mouse, chooses across or down and types the letters; a space makes a black
// square. Words are the runs of two or more letters; each gets its clue
// (text, picture, sounds) in the clue dialog.
//
// What is saved lives in components: the hidden grid "Chivata" mirrors the
// letter table at every repaint, "Encru" holds one row per word with a clue
// (x1, y1, x2, y2, word, picture, width, height, mp3, ogg, clue, alt text)
// and "pasoEncru" is the scratch list of the words of one direction.

#include "activities/common/activity_controls.h"
#include "crossword_grid.h"
#include "formkit/form.h"

#include <QPoint>

class QPlainTextEdit;
class QSpinBox;
class QLineEdit;

namespace formkit {
class ImageView;
class StringGrid;
class SpeedButton;
} // namespace formkit

namespace activities {

class TAEncrucilladosW : public formkit::Form
{
    Q_OBJECT
public:
    // The creation steps: shared controls, the content tab, interface texts
    // and the program's defaults.
    explicit TAEncrucilladosW(QWidget *parent = nullptr);

    // Grid geometry of the drawing surface.
    static constexpr int GridOriginX = 25;
    static constexpr int GridOriginY = 25;
    static constexpr int CellPitch = 24;

    // The grid state the editor is shown with: selection (1, 1), across,
    // the letter table taken from Chivata at the current size, repainted.
    void PrepareGrid();

    // Mirrors the letter table into Chivata and paints the grid.
    void PaintGrid();
    // Rebuilds pasoEncru from the letter table for the current direction.
    void ScanWords();
    // Removes from Encru the entries of the current direction whose word is
    // no longer in pasoEncru.
    void DropStaleWords();
    // Rebuilds the clue panel of the current direction from Encru.
    void FillCluePanel();
    // The three above for across, then for down; the direction stays.
    void RefreshWordLists();

    // Handlers, callable without real input events.
    void baseMouseDown(QPoint position);
    void baseDblClick();
    // qtKey is the key code, typed the text the key produced.
    void Memo2KeyDown(int qtKey, const QString &typed);
    void BSentidoClick();
    void subeFilasChange();
    void PanelHorizontaisDblClick();
    void panelVerticaisDblClick();

    // State.
    const encrucillados::LetterTable &letters() const { return m_letters; }
    int selectedColumn() const { return m_selectedColumn; }
    int selectedRow() const { return m_selectedRow; }
    // "H" or "V".
    QString writingDirection() const { return m_direction; }
    void setWritingDirection(const QString &direction);
    int gridColumns() const;
    int gridRows() const;
    // The words pasoEncru holds.
    std::vector<encrucillados::Word> scannedWords() const;
    // The drawing surface as last painted.
    QImage gridPicture() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContentTab();
    // Buddies, captions and hints of the content tab's fields.
    void layOutCaptions(QWidget *content);
    void openClueDialog(int wordIndex);
    // Switches to the direction and opens the clue dialog on its first word.
    void openFirstClue(const QString &direction);
    void switchDirection(const QString &direction);
    void focusKeyCatcher();
    encrucillados::Direction direction() const;

    encrucillados::LetterTable m_letters;
    int m_selectedColumn = 1;
    int m_selectedRow = 1;
    QString m_direction = QStringLiteral("H");

    formkit::ImageView *m_base = nullptr;
    QPlainTextEdit *m_keyCatcher = nullptr;
    QSpinBox *m_rows = nullptr;
    QSpinBox *m_columns = nullptr;
    formkit::StringGrid *m_chivata = nullptr;
    formkit::StringGrid *m_encru = nullptr;
    formkit::StringGrid *m_pasoEncru = nullptr;
    formkit::StringGrid *m_across = nullptr;
    formkit::StringGrid *m_down = nullptr;
    formkit::SpeedButton *m_directionButton = nullptr;
};

} // namespace activities

namespace activities::encrucillados {
// What this editor has of the word games' shared controls.
const ActivityEditorOptions &ControlOptions();
} // namespace activities::encrucillados
