#pragma once
// The web-space editor: a small site of a header, a footer, a central frame,
// a tree menu, a graphic menu (dock or stack), a start content and an
// optional login folder. Every setting lives in the form's components; the
// project file stores them by name and the site's writers read them by name.
//
// The tree menu lives in four stores kept in step: the tree Arbol (labels),
// the hidden tree ArbolCopia of the same shape (node keys), the hidden grid
// IndiceTree (row i describes node i in depth-first order: its parent's
// index or "-1", its key) and the hidden grid datos (one row per node, found
// by its key in column 0). Only the two grids are stored; both trees are
// rebuilt from them.

#include "formkit/form.h"

class QShowEvent;
class QTreeWidget;
class QTreeWidgetItem;

namespace formkit {
class StringGrid;
}

namespace shell {
class ItemForm;
}

namespace webspace {

namespace ewmenu {
inline constexpr int MenuRows = 500;
inline constexpr int MenuColumns = 11;
inline constexpr int IndexColumns = 2;
inline constexpr int GraphicRows = 15;
inline constexpr int GraphicColumns = 9;

// Columns of datos.
enum MenuColumn {
    KeyColumn = 0,
    LabelColumn,
    KindColumn,
    TargetColumn,
    WidthColumn,
    HeightColumn,
    ContentColumn,
    ScrollColumn,
    AltColumn,
    // A folder entry's page where the teacher picked it (its copy is in
    // ContentColumn): publishing takes the folder as it stands there now.
    SourceColumn,
};

// Columns of DatosMenuG.
enum GraphicColumn {
    GLabel = 0,
    GIcon,
    GKind,
    GTarget,
    GWidth,
    GHeight,
    GContent,
    GScroll,
    GSource, // as SourceColumn; not shown
};

// The click-action kinds every menu and the start content share.
enum ItemKind { KindUrl = 0, KindEmbed, KindImage, KindFile, KindFolder, KindServer };

// The section switches and their heights when ticked and when clear.
// The section switches: a section shows what it holds (with member) only
// while its switch is ticked.
struct Section
{
    const char *group;
    const char *check;
    const char *member;
};
inline constexpr Section Sections[] = {
    {"Cabeceira2", "AmosaCabeceira", "Tit"},   {"PaquetePe2", "AmosaPe", "Edit7"},
    {"GroupBox1", "AmosaMenu", "MenuTexto"},   {"GroupBox9", "AmosaMenuG", "DatosMenuG"},
    {"ContidoInicialBox", "AmosaContidoInicial", "TipoContidoIni"},
};
// The six value edits of the tree menu and of the graphic menu, by kind,
// with their outlines and boxes.
struct KindControls
{
    const char *edit;
    const char *outline;
    const char *box;
};
inline constexpr KindControls treeKinds[] = {
    {"EditURL", "BordeURL", "urlGB"},          {"EditEmbed", "BordeEmbed", "AbreEmbed"},
    {"EditIma", "BordeIma", "AbreIma"},        {"editArquivos", "BordeAr", "AbreAr"},
    {"EditCarpeta", "bordeSER", "AbreCarpeta"}, {"DirectorioServidor", "bordeSERVIDOR", "AbreServidor"},
};
inline constexpr KindControls graphicKinds[] = {
    {"EditURLMenuG", "BordeURLMenuG", "URLMenuG"},
    {"EditEmbedMenuG", "BordeEmbedMenuG", "AbreEmbedMenuG"},
    {"EditImaMenuG", "BordeImaMenuG", "AbreImaMenuG"},
    {"editArquivosMenuG", "BordeArMenuG", "AbreArMenuG"},
    {"EditCarpetaMenuG", "BordeSERMenuG", "AbreCarpetaMenuG"},
    {"DirectorioServidorMenuG", "bordeSERVIDORMenuG", "AbreServidorMenuG"},
};

// Why folder cannot be linked as a server page: it is a users site, which a
// web space takes as its login folder (the text says how to link its login
// page). Empty for any other folder.
QString UsersSiteLinkProblem(const QString &folder);

// A component's name as the form finds it.
inline QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace ewmenu

class TEWmenuW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TEWmenuW(QWidget *parent = nullptr);
    ~TEWmenuW() override;

    QTreeWidget *Arbol() const { return m_tree; }
    QTreeWidget *ArbolCopia() const { return m_keys; }
    formkit::StringGrid *IndiceTree() const { return m_index; }
    formkit::StringGrid *datos() const { return m_data; }
    formkit::StringGrid *DatosMenuG() const { return m_graphic; }

    int NextNodeKey = 0;
    int CurrentMenuRow = -1;

    void FormShow();

    // The menu helpers.
    void RebuildTreeIndex();
    void ShowSelectedNodeData();
    void ShowGraphicItemPanel();
    // After project opening restored the grids: both trees, the next key and
    // the first node shown.
    void RebuildMenuTree();
    // After project opening restored the components: every control that
    // follows a switch or a choice.
    void ApplyRestoredState();
    // The value after key (with its ":") in the chosen template's key file.
    // Throws formkit::Error for a missing file or key.
    QString ReadTemplateValue(const QString &key) const;

    // Tree menu.
    void SpeedButton2Click(); // add an entry at the selected one's level
    void SpeedButton1Click(); // add a sub-entry
    void ArbolClick();
    // The tree's entry the list shows selected; none when nothing is.
    QTreeWidgetItem *SelectedNode() const;
    void PalabraAceptarClick();
    void PalabraBorrarClick();
    void SpeedButton26Click(); // up
    void SpeedButton27Click(); // down
    void FacerClicDesplegableClick();
    void DestinoIframeClick();

    // Graphic menu.
    void DatosMenuGSelectCell(int row);
    void SpeedButton15Click();
    void SpeedButton19Click();
    void SpeedButton20Click();
    void SpeedButton21Click();
    void TipoMenuGraficoClick();
    int SelectedGraphicRow() const;

    // Layout, templates, start content, login folder.
    void SectionClick(const ewmenu::Section &section);
    void AlignClick(const char *group, int chosen);
    void haiCabeAliClick();
    void HaiFullClick();
    void HaiLupaClick();
    void engade14Click();
    void CopiaDatosClick();
    bool ComboTemaChange();
    void SpeedButton22Click();
    void PalabraCancelarClick();
    void TipoContidoIniClick();
    // What follows the users folder: the report and go-to controls.
    void DirectorioUsuariosChange();

    // The absolute (depth-first) index of item in its tree, -1 for none.
    static int AbsoluteIndex(const QTreeWidget &tree, const QTreeWidgetItem *item);
    static QTreeWidgetItem *ItemAt(const QTreeWidget &tree, int index);
    static int ItemCount(const QTreeWidget &tree);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    void bindHandlers();
    void applyTextKeys();
    void applyCaptions();
    void addEntry(bool asChild);
    void refreshTreeLabels();
    void showEntryControls(bool shown);
    int rowOfKey(const QString &key) const;
    void moveEntry(int direction);
    void swapGraphicRows(int a, int b);
    void selectGraphicRow(int row);
    // Writes the graphic menu entry's fields into its row; false when refused (and told).
    bool storeGraphicEntry();
    // Writes the tree entry's fields into its row; false when refused (and told).
    bool storeTreeEntry();
    QString treeKindValue(int kind) const;
    QString graphicKindValue(int kind) const;

    QTreeWidget *m_tree = nullptr;
    QTreeWidget *m_keys = nullptr;
    formkit::StringGrid *m_index = nullptr;
    formkit::StringGrid *m_data = nullptr;
    formkit::StringGrid *m_graphic = nullptr;
    shell::ItemForm *m_graphicForm = nullptr;
    shell::ItemForm *m_treeForm = nullptr;
    bool m_shown = false;
};

} // namespace webspace
