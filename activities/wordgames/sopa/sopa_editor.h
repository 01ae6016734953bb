#pragma once

// The word-search editor: the word list (typed in the word dialog), the help
// shown to the learner, the board size, the fill letters, the writing
// directions, the definitions box, the points and the word media options,
// besides the controls every word game shares. Every value lives in a named
// control, which is what the project file stores and the page writers read.

#include "activities/common/activity_controls.h"
#include "formkit/form.h"

#include <QString>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace formkit {
class ImageView;
class RadioGroup;
class SpeedButton;
class StringGrid;
class TabSheet;
class UpDown;
} // namespace formkit

namespace activities {

class TASopaW : public formkit::Form
{
    Q_OBJECT
public:
    // Builds the controls; FormCreate then runs the creation steps.
    explicit TASopaW(QWidget *parent = nullptr);

    // Content controls.
    formkit::StringGrid *PanelPuntos = nullptr;
    formkit::SpeedButton *PalabraBorrar = nullptr;
    formkit::RadioGroup *SopaMetodo = nullptr;
    QSpinBox *filas = nullptr;
    QSpinBox *columnas = nullptr;
    QLineEdit *FonteActividade = nullptr;
    QSpinBox *tamaTexto = nullptr;
    QLineEdit *Recheo = nullptr;
    // H_D, H_I, V_D, V_I, X1_D, X1_I, X2_D, X2_I.
    std::array<QCheckBox *, 8> directions{};
    QTabWidget *PageControl2 = nullptr;
    formkit::TabSheet *SentidoEscrita = nullptr;
    formkit::TabSheet *definicions = nullptr;
    QLabel *AnchoLa = nullptr;
    QSpinBox *anchoDef = nullptr;
    QSpinBox *tamaDefi = nullptr;
    QCheckBox *Cabeceira = nullptr;
    QLineEdit *TxtCabeceira = nullptr;
    QSpinBox *acertosPuntos = nullptr;
    QWidget *PanelVer = nullptr;
    QCheckBox *Sons = nullptr;
    QCheckBox *imaxes = nullptr;
    QSpinBox *anchoIma = nullptr;
    QSpinBox *altoIma = nullptr;
    QLineEdit *Edit3 = nullptr;
    formkit::UpDown *ancho = nullptr;
    QLineEdit *Edit4 = nullptr;
    formkit::UpDown *alto = nullptr;

    // Row and column of the cell last selected in the word list; 0 until a
    // cell is selected.
    int SelectedWordRow = 0;
    int SelectedWordColumn = 0;

    void FormCreate();
    void FormShow();
    // What showing does from the values, again after a project restored them.
    void RefreshAfterOpening();

    void PanelPuntosDblClick();
    void PanelPuntosSelectCell(int column, int row);
    void PalabraBorrarClick();
    void SopaMetodoClick();
    // The author chose help method (0 list, 1 definitions, 2 none): a
    // heading the author left as it was follows it.
    void HelpChosenByAuthor(int method);
    void H_DClick();
    void UpDown1Click();
    void UpDown2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void writeHeadings(bool withAlt);
    // The heading a new list gets under help method (0 list, 1 definitions).
    static QString defaultHeading(int method);
};

namespace sopa {

// The fill letters for the interface language of that letter (G, C, A, ...):
// the language's alphabet in capitals; the Latin alphabet for the others.
QString FillLettersFor(const QString &languageLetter);

// The save operation of the word search: its media and statement into the
// project file through the project writer. saveAs: "S" for save as, empty
// for save.
void SaveProjectMedia(formkit::Form &editor, const QString &saveAs);

} // namespace sopa

} // namespace activities

namespace activities::sopa {
// What this editor has of the word games' shared controls.
const ActivityEditorOptions &ControlOptions();
} // namespace activities::sopa
