#pragma once

// The SVG page editor: a drawing whose elements, named by their ids, react to
// the pointer with named events (a hover style, a tooltip, shown and hidden
// elements, one of seven click actions, a zoom), assigned to elements or to
// the numbered links of a text beside the drawing; some elements hidden at
// start, titles replaced, and the look of the tooltips, the information box
// and the menu bar. All data lives in the form's components and hidden grids.

#include "formkit/form.h"
#include "shell/publish_mode.h"

namespace shell {
class ItemForm;
}

namespace formkit {
class StringGrid;
}

namespace pages {

namespace msvg {

// The sizes of the tables.
inline constexpr int EventRows = 200;
inline constexpr int EventColumns = 26;
inline constexpr int AssignmentRows = 400; // row 0 is the heading
inline constexpr int TitleRows = 400;      // row 0 is the heading
inline constexpr int HiddenRows = 199;     // rows 0-198

} // namespace msvg

class TMSvgW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TMSvgW(QWidget *parent = nullptr);

    formkit::StringGrid &grid(const char *name) const;

    // The drawing: chosen with the file dialog AbreSVG, read into the form.
    void SpeedButton2Click();
    void ParseSvgFile();
    void FillTitleReplacements();
    void anchoSVGExit();
    void altoSVGExit();

    // Events.
    void EngadeEventoClick();
    void var_tablaNomeEventosClick();
    void PalabraAceptarClick();
    void PalabraCancelarClick();
    void BorraEdi8Click();
    void RebuildEventNames();
    void zoomX2Exit();
    void zoomY2Exit();

    // Assignments and the initial state.
    void ComboBox1Change();
    void var_tablaElementosClick();
    void cancelaAsignacionClick();
    void EngadeEvEleClick();
    void tablaAsignaClick();
    void gardaAsignacionClick();
    void BorraAsignacionClick();
    void gardaAsignacion2Click();

    // Titles, the text and its links.
    void var_tablaTitleClick();
    void PalabraAceptar1Click();
    void TextoChange();
    void ShowTextLink();
    void StoreTextLink(int row, QChar direction);
    void SpeedButton32Click();
    void SpeedButton27Click();
    int currentTextLink() const { return m_currentTextLink; }

    // The tab change: the event lists filled again.
    void TabTextoqChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildEventEditor();
    void applyEventRules();
    void refuse(const char *labelName, const char *focusName);
    void setEventCell(int row, int column, const QString &text);
    // Each writes its fields into the item they show (what its accept button
    // and a move to another item do); false when refused (and told).
    bool storeEvent();
    bool storeAssignment();
    bool storeHiddenAtStart();
    bool storeTitle();

    int m_currentTextLink = 0;
    shell::ItemForm *m_eventForm = nullptr;
    shell::ItemForm *m_assignmentForm = nullptr;
    shell::ItemForm *m_elementForm = nullptr;
    shell::ItemForm *m_titleForm = nullptr;
};

namespace msvg {

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);
// A preview or a folder publication of the page. False when refused or failed.
bool GeneratePages(formkit::Form &form, shell::PublishMode mode);

} // namespace msvg

} // namespace pages
