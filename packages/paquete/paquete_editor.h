#pragma once
// The activity package editor: the published activities a package gathers
// (TablaArquivos), its titles, main and side menus and buttons, its output
// folder, theme, colours and fonts, users site and report, SCORM data and an
// optional video or sound with one segment per activity. Everything the
// package holds lives in these components; the project file stores them by
// name and the package writers read them by name.

#include "formkit/form.h"

class QShowEvent;

namespace formkit {
class StringGrid;
}

namespace packages {

namespace paquete {
inline constexpr int ActivityRows = 30; // rows 1 to 30 of TablaArquivos
inline constexpr int ActivityColumns = 13;
inline constexpr int MenuRows = 50;     // heading row + 49 items
inline constexpr int MenuViewColumns = 3;
inline constexpr int MenuDataColumns = 8;
inline constexpr int MediaColumns = 4;
inline constexpr const char *DefaultHeight = "420";
inline constexpr int DefaultHeightPixels = 420;
inline constexpr const char *DefaultFont = "Verdana, Geneva, sans-serif";
inline constexpr int BlinkColour = 33023; // orange
inline constexpr const char *MainMenu = "0";
inline constexpr const char *SideMenu = "1";

// The columns of TablaArquivos.
enum ActivityColumn {
    NumberColumn = 0,
    TitleColumn,
    PageColumn,
    IndexColumn,
    HelpColumn,
    SequenceColumn,
    AdvanceColumn,
    MainMenuColumn,
    SideMenuColumn,
    ReloadColumn,
    HeightColumn,
    // Where the package's copy of the activity stands: the date of the page
    // the copy was taken of, and the activity's own page it was picked from
    // (shown as that page's date now). A package saved before rows kept them
    // has neither.
    CopyDateColumn,
    OriginColumn,
};

// The columns of the menu data grids.
enum MenuColumn {
    MenuIndex = 0,
    MenuText,
    MenuKind,
    MenuTarget,
    MenuWidth,
    MenuHeight,
    MenuData,
    MenuScroll,
};

// One titled row of the activity table, numbered in the package's order.
struct ActivityRow
{
    int row = 0;   // 1..30 in TablaArquivos
    int index = 0; // 0.. among the titled rows
};
} // namespace paquete

class TAPaqueteW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TAPaqueteW(QWidget *parent = nullptr);
    ~TAPaqueteW() override;

    formkit::StringGrid *TablaArquivos() const { return m_activities; }
    formkit::StringGrid *TablaMenuPri() const { return m_mainView; }
    formkit::StringGrid *TablaMenuLat() const { return m_sideView; }
    formkit::StringGrid *DatosMenuPrincipal() const { return m_mainData; }
    formkit::StringGrid *DatosMenuLateral() const { return m_sideData; }
    formkit::StringGrid *TablaMedia() const { return m_media; }

    // The theme last applied to the colour buttons; -1 until one is. Project
    // opening sets it to the restored theme so that reloading the theme's
    // preview keeps the colours the project stored.
    int AppliedThemeIndex() const { return m_appliedThemeIndex; }
    void SetAppliedThemeIndex(int index) { m_appliedThemeIndex = index; }

    // The theme loader behind ComboTema, given by the theme code once.
    using ThemeLoader = void (*)(TAPaqueteW &editor);
    static void SetThemeLoader(ThemeLoader loader);
    void ComboTemaChange();

    // Packs grid so that the rows whose key cell is not empty come first, in
    // their order; only the cells from the key column on move, row 0 stays.
    static void PackGridRows(formkit::StringGrid &grid, int keyColumn);

    // The titled rows of the activity table in their order: the one list of
    // activities every writer numbers by.
    std::vector<paquete::ActivityRow> TitledActivities() const;

    void FormShow();
    // After project opening restored the components: the controls that
    // follow a box, the index-page fields and the maxAct bound.
    void ApplyRestoredState();
    // The maximum of maxAct: the last titled row minus one, at least 1.
    void RecomputeActivityBound();

    // Tab 1: the activity table.
    void TablaArquivosDblClick();
    void ArribaClick();
    void AbaixoClick();
    void BorraClick();
    void Abaixo1Click();

    // Tab 2: titles, menus, buttons.
    void TitChange();
    void engade13Click();
    void CheckIndiceClick();
    void CheckCentraClick();
    // The menu of code "0" (main) or "1" (side).
    void OpenMenuItemDialog(formkit::StringGrid &view, int row);
    void MenuDblClick(const char *menu);
    void MenuUpClick(const char *menu);
    void MenuDownClick(const char *menu);
    void MenuDeleteClick(const char *menu);
    // Rebuilds both visible menu grids from the data grids.
    void RefreshMenuTables();

    // Tab 3: publication and look.
    void IniciaisExit();
    // The controls that follow the users folder, on only for a users site.
    void usersFolderControls();
    void FonteChange();
    void HaiFondoChange();
    void CorChange();
    void haiFonteChange();
    void engade14Click();
    void engade15Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton25Click();
    void PickFontInto(const char *field);

    // Tab 5: media.
    void haiMediaClick();
    void rtipoClick();
    void PickMediaInto(const char *dialog, const char *field);
    void TablaMediaDblClick();
    void SpeedButton29Click();
    void WriteMediaHeadings();

    // The grids' headings a new package starts with.
    void WriteNewPackageHeadings();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void setUpGrids();
    void bindHandlers();
    // The captions made of interface texts, which follow every change of language.
    void keyCaptions();
    formkit::StringGrid &menuView(const char *menu) const;
    formkit::StringGrid &menuData(const char *menu) const;

    formkit::StringGrid *m_activities = nullptr;
    formkit::StringGrid *m_mainView = nullptr;
    formkit::StringGrid *m_sideView = nullptr;
    formkit::StringGrid *m_mainData = nullptr;
    formkit::StringGrid *m_sideData = nullptr;
    formkit::StringGrid *m_media = nullptr;
    int m_appliedThemeIndex = -1;
};

// Set empty whenever an editor is created, filled by the generator.
extern QString PackageSideMenuHtml;
extern QString PackageActivityListHtml;

} // namespace packages
