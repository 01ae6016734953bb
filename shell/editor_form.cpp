/*
 * Editor forms get their common controls from one table, and this code selects, renames, builds
 * and arranges them. CreateEmptyEditor drives the sequence: BuildSharedControls filters the table
 * by the type's options, SetUpEditorForm puts the form into the host, embeds the statement frame
 * and fills in stored settings, and WatchAuthorChanges comes last. Controls are found again by
 * their registered names, so those names tie the steps together. The statement font travels
 * between a visible frame and an out-of-sight edit, and the warning outline is driven by a timer
 * on the form and one global tick count.
 */
#include "editor_form.h"

#include "activity_types.h"
#include "author_changes.h"
#include "blinking_outline.h"
#include "colors.h"
#include "control_table.h"
#include "editor_host.h"
#include "file_dialogs.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "settings.h"
#include "statement_frame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <list>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace shell {

namespace {

using formkit::Kind;

// Which option of SharedControlOptions a control belongs to.
enum class Group {
    // Rows of this group are built for every editor; wanted() returns true for it without looking
    // at the options.
    Always,
    ContourTab,
    PageTab,
    ScormTab,
    Statement,
    PageFields,
    Colours,
    Messages,
    Message1,
    Message2,
    Message3,
    Message4,
    TimeAndAttempts,
    Attempts,
    Score,
    ActivityFont,
    Scorm,
};

// One shared control and the option it belongs to. parent "" is the form
// itself; "@scorm" stands for the SCORM tab, whose name some editors spell
// differently.
struct SharedControl
{
    // Decides whether the row is used at all; wanted() maps it to the options.
    Group group;
    // BuildSharedControls copies the row before it puts in an editor's own names, so the table
    // stays the same for the next editor.
    ControlRow row;
};

// A placeholder, replaced by the real name while the rows are collected. It is recognised by its
// address and not by its text, so a row has to use this constant; writing the same characters as a
// literal in the table may not match. The same holds for StatementSounds.
constexpr const char *ScormTab = "@scorm";
// Marks the directory edit made by the publishing folder's shared row.
constexpr const char *PublishFolderRole = "plexonPublishFolder";
// The statement sounds' group, also spelt per editor.
constexpr const char *StatementSounds = "@sounds";

// The shared controls in the order they are registered on the form (the
// order of the project file and of the language layer's walk).
// clang-format off
const SharedControl sharedControls[] = {
    {Group::Always, {"Panel1", Kind::Panel, "", "", Free}},
    {Group::Always, {"PanelProgreso", Kind::Panel, "Panel1", "", Hidden | Free}},
    {Group::Always, {"Progreso", Kind::Shape, "PanelProgreso", "", Free}},
    {Group::Always, {"labelProgreso", Kind::Label, "PanelProgreso", "0%", Free}},
    {Group::Always, {"Reloxo", Kind::Timer, "", "", NoFlag, 500}},
    {Group::Always, {"Chivato", Kind::Shape, "BPublicar", "", Hidden | Free}},
    {Group::Always, {"BPublicar", Kind::GroupBox, "Actividade", "Publicar"}},
    {Group::Always, {"Iniciais", Kind::Edit, "BPublicar"}},
    {Group::Always, {"PLetras", Kind::Label, "BPublicar", "Nome", CaptionOfPrevious}},
    {Group::Always, {"DirectorioGardar", Kind::DirectoryEdit, "BPublicar"}},
    {Group::Always, {"Destino", Kind::Label, "BPublicar", "Destino", CaptionOfPrevious}},
    {Group::Always, {"b_gardaDestino", Kind::SpeedButton, "BPublicar", "", Hidden | Flat}},
    {Group::Always, {"Panel5", Kind::Panel, "", "", Free}},
    {Group::Always, {"PageControl1", Kind::Other, "Panel5", "", Free}},
    {Group::Statement, {"GroupEnunciado", Kind::GroupBox, "PWeb", "Enunciado"}},
    {Group::Statement, {"chivataFontEnunciado", Kind::Edit, "PWeb", "", ReadOnly | Free}},
    {Group::Always, {"Actividade", Kind::TabSheet, "PageControl1", "Actividade", Scrolled}},
    {Group::ContourTab, {"Contorno", Kind::TabSheet, "PageControl1", "Contorno", Scrolled}},
    {Group::PageTab, {"PWeb", Kind::TabSheet, "PageControl1", "P\u00e1xina web", Scrolled}},
    {Group::ScormTab, {ScormTab, Kind::TabSheet, "PageControl1", "SCORM", Scrolled}},

    {Group::PageFields, {"GroupBox2", Kind::GroupBox, "PWeb", "P\u00e1xina"}},
    {Group::PageFields, {"PanelTitulo", Kind::Label, "GroupBox2", "T\u00edtulo"}},
    {Group::PageFields, {"EditTitulo", Kind::Edit, "GroupBox2"}},
    {Group::PageFields, {"PanelAutor", Kind::Label, "GroupBox2", "Autor"}},
    {Group::PageFields, {"EditAutor", Kind::Edit, "GroupBox2"}},
    {Group::PageFields, {"tamaFonteAutor", Kind::SpinEdit, "GroupBox2", "", NoFlag, 12, {}, {},
      "TamanoAutor"}},
    {Group::PageFields, {"CheckSeparaAutor", Kind::CheckBox, "GroupBox2", "Autor separado"}},
    {Group::PageFields, {"PanelCheckSepara", Kind::CheckBox, "GroupBox2",
      "Li\u00f1a de separaci\u00f3n"}},
    {Group::PageFields, {"haiSombra", Kind::CheckBox, "GroupBox2", "Sombra"}},
    {Group::PageFields, {"haiBorde", Kind::CheckBox, "GroupBox2", "Bordo"}},
    {Group::PageFields, {"AlineaEnunciado", Kind::RadioGroup, "GroupBox2",
      "Ali\u00f1amento|Esquerda|Centro|Dereita|Xustificado", NoFlag, -1}},
    {Group::PageFields, {StatementSounds, Kind::GroupBox, "PWeb", "Sons"}},
    {Group::PageFields, {"enunciadoMP3", Kind::Edit, StatementSounds, "", NoFlag, 0, {}, {},
      "SonMP3"}},
    {Group::PageFields, {"enunciadoOgg", Kind::Edit, StatementSounds, "", NoFlag, 0, {}, {},
      "SonOgg"}},
    {Group::PageFields, {"audioClic", Kind::CheckBox, "PWeb", "", Hidden | Free}},
    {Group::PageFields, {"audioEnter", Kind::CheckBox, "PWeb", "", Hidden | Free}},
    {Group::PageFields, {"audioOver", Kind::CheckBox, "PWeb", "", Hidden | Free}},

    {Group::Colours, {"Cor", Kind::GroupBox, "Contorno", "Cores"}},
    {Group::Colours, {"Fondo", Kind::Label, "Cor", "Fondo"}},
    {Group::Colours, {"FondoMostra", Kind::ColorButton, "Cor"}},
    {Group::Colours, {"Seleccion", Kind::Label, "Cor", "Selecci\u00f3n"}},
    {Group::Colours, {"SeleccionMostra", Kind::ColorButton, "Cor"}},
    {Group::Colours, {"boton", Kind::Label, "Cor", "Bot\u00f3ns"}},
    {Group::Colours, {"botonMostra", Kind::ColorButton, "Cor"}},
    {Group::Colours, {"BFonte", Kind::Label, "Cor", "Texto"}},
    {Group::Colours, {"FonteMostra", Kind::ColorButton, "Cor"}},

    // Each message takes four lines of the group's grid: its text and border
    // colour, the address opened after it and where, and its two sounds.
    // Column 0 holds the captions; editors may add buttons after a sound.
    {Group::Messages, {"Mensaxe", Kind::GroupBox, "Contorno", "Mensaxes"}},
    {Group::Message1, {"Felicitacion", Kind::Label, "Mensaxe", "Acerto",
      NoFlag, 0, {}, cell(0, 0)}},
    {Group::Message1, {"MensaxeFelicitacion", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(0, 1)}},
    {Group::Message1, {"URLFelicitacion", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(1, 1), "MensaxeEnderezo"}},
    {Group::Message1, {"ComboFelicitacion", Kind::ComboBox, "Mensaxe", "_blank|_self|_parent",
      NoFlag, 0, {}, cell(1, 3), "MensaxeDestino"}},
    {Group::Message1, {"felicitacionAudioMP3", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(2, 1, 1, 3), "SonMP3"}},
    {Group::Message1, {"felicitacionAudioOgg", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(3, 1, 1, 3), "SonOgg"}},
    {Group::Message1, {"bordeFeli", Kind::Shape, "Mensaxe", "",
      NoFlag, 0, {}, cell(0, 3), "MensaxeBorde"}},
    {Group::Message1, {"bordeFeliR", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message1, {"bordeFeliG", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message1, {"bordeFeliB", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message2, {"LTempo", Kind::Label, "Mensaxe", "Tempo esgotado",
      NoFlag, 0, {}, cell(4, 0)}},
    {Group::Message2, {"MensaxeTempo", Kind::Edit, "Mensaxe", "", NoFlag, 0, {}, cell(4, 1)}},
    {Group::Message2, {"URLTempo", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(5, 1), "MensaxeEnderezo"}},
    {Group::Message2, {"ComboTempo", Kind::ComboBox, "Mensaxe", "_blank|_self|_parent",
      NoFlag, 0, {}, cell(5, 3), "MensaxeDestino"}},
    {Group::Message2, {"tempoAudioMP3", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(6, 1, 1, 3), "SonMP3"}},
    {Group::Message2, {"tempoAudioOgg", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(7, 1, 1, 3), "SonOgg"}},
    {Group::Message2, {"bordeTempo", Kind::Shape, "Mensaxe", "",
      NoFlag, 0, {}, cell(4, 3), "MensaxeBorde"}},
    {Group::Message2, {"bordeTempoR", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message2, {"bordeTempoG", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message2, {"bordeTempoB", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message3, {"LIntentos", Kind::Label, "Mensaxe", "Intentos esgotados",
      NoFlag, 0, {}, cell(8, 0)}},
    {Group::Message3, {"MensaxeIntentos", Kind::Edit, "Mensaxe", "", NoFlag, 0, {}, cell(8, 1)}},
    {Group::Message3, {"URLIntentos", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(9, 1), "MensaxeEnderezo"}},
    {Group::Message3, {"ComboIntentos", Kind::ComboBox, "Mensaxe", "_blank|_self|_parent",
      NoFlag, 0, {}, cell(9, 3), "MensaxeDestino"}},
    {Group::Message3, {"IntentosAudioMP3", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(10, 1, 1, 3), "SonMP3"}},
    {Group::Message3, {"intentosAudioOgg", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(11, 1, 1, 3), "SonOgg"}},
    {Group::Message3, {"bordeIntentos", Kind::Shape, "Mensaxe", "",
      NoFlag, 0, {}, cell(8, 3), "MensaxeBorde"}},
    {Group::Message3, {"bordeIntentosR", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message3, {"bordeIntentosG", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message3, {"bordeIntentosB", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message4, {"MErro", Kind::Label, "Mensaxe", "Erro", NoFlag, 0, {}, cell(12, 0)}},
    {Group::Message4, {"MErro_1", Kind::Edit, "Mensaxe", "", NoFlag, 0, {}, cell(12, 1)}},
    {Group::Message4, {"URLErro", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(13, 1), "MensaxeEnderezo"}},
    {Group::Message4, {"ComboErro", Kind::ComboBox, "Mensaxe", "_blank|_self|_parent",
      NoFlag, 0, {}, cell(13, 3), "MensaxeDestino"}},
    {Group::Message4, {"erroAudioMP3", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(14, 1, 1, 3), "SonMP3"}},
    {Group::Message4, {"erroAudioOgg", Kind::Edit, "Mensaxe", "",
      NoFlag, 0, {}, cell(15, 1, 1, 3), "SonOgg"}},
    {Group::Message4, {"bordeErro", Kind::Shape, "Mensaxe", "",
      NoFlag, 0, {}, cell(12, 3), "MensaxeBorde"}},
    {Group::Message4, {"bordeErroR", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message4, {"bordeErroG", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Message4, {"bordeErroB", Kind::Edit, "Contorno", "", Hidden | Free}},
    {Group::Messages, {"FonteMensaxes", Kind::Edit, "Mensaxe", "", NoFlag, 0, {},
      cell(16, 1, 1, 3), "Fonte"}},
    {Group::Messages, {"tamaMensaxe", Kind::SpinEdit, "Mensaxe", "", NoFlag, 20, {},
      cell(17, 1), "Tamano"}},
    {Group::Messages, {"TEsperaMensa", Kind::Label, "Mensaxe", "Espera", NoFlag, 0, {},
      cell(18, 0, 1, 3)}},
    {Group::Messages, {"TempoMensaxe", Kind::SpinEdit, "Mensaxe", "", NoFlag, 3, {},
      cell(18, 3)}},

    {Group::TimeAndAttempts, {"GroupTempo", Kind::GroupBox, "Contorno", "Tempo"}},
    {Group::TimeAndAttempts, {"PanelTempo", Kind::CheckBox, "GroupTempo", "Tempo limitado"}},
    {Group::TimeAndAttempts, {"tempoInicial", Kind::SpinEdit, "GroupTempo", "", NoFlag, 60, {}, {},
      "TempoSegundos"}},
    {Group::TimeAndAttempts, {"Bonificacion", Kind::Label, "GroupTempo", "Bonificaci\u00f3n"}},
    {Group::TimeAndAttempts, {"tempoBonificacion", Kind::SpinEdit, "GroupTempo"}},
    {Group::TimeAndAttempts, {"PanelOpcionTempo", Kind::RadioGroup, "GroupTempo",
      "Ao rematar o tempo|Non contin\u00faa|Comeza de novo|Mostra a soluci\u00f3n", NoFlag, -1}},
    {Group::TimeAndAttempts, {"EComenzar", Kind::CheckBox, "GroupTempo", "Bot\u00f3n de comezo"}},
    {Group::TimeAndAttempts, {"EtiquetaComenzar", Kind::Edit, "GroupTempo", "", NoFlag, 0, {}, {},
      "TextoBotonComezo"}},
    {Group::Attempts, {"GroupIntentos", Kind::GroupBox, "Contorno", "Intentos"}},
    // "End after [n] mistakes" on one line.
    {Group::Attempts, {"PanelIntentos", Kind::CheckBox, "GroupIntentos", "Acertos",
      NoFlag, 0, {}, cell(0, 0, 1, 3)}},
    // Two digits fit the 40 pixels the interface layer gives it.
    {Group::Attempts, {"MaxIntentos", Kind::SpinEdit, "GroupIntentos", "",
      CaptionAsHint, 3, {0, 99}, cell(1, 1), "FallosPermitidos"}},
    {Group::Attempts, {"PanelIntentosRematar", Kind::CheckBox, "GroupIntentos", "Intentos",
      NoFlag, 0, {}, cell(1, 0)}},
    {Group::Attempts, {"PanelFallidos", Kind::Label, "GroupIntentos", "fallos",
      NoFlag, 0, {}, cell(1, 2)}},
    {Group::TimeAndAttempts, {"PanelPuntuacion", Kind::CheckBox, "Contorno", "Puntuaci\u00f3n"}},

    {Group::Score, {"GroupPun", Kind::GroupBox, "Actividade", "Puntos"}},
    {Group::Score, {"LabelPunCorrec", Kind::Label, "GroupPun", "Acerto"}},
    {Group::Score, {"acertosPuntos", Kind::SpinEdit, "GroupPun", "", NoFlag, 1}},
    {Group::Score, {"LabelPunInco", Kind::Label, "GroupPun", "Erro"}},
    {Group::Score, {"quitaPun", Kind::SpinEdit, "GroupPun"}},

    {Group::ActivityFont, {"@activityFont", Kind::GroupBox, "Contorno", "Texto da actividade",
      Holder, 0, {}, {}, "FonteActividadeTitulo"}},
    {Group::ActivityFont, {"FonteActividade", Kind::Edit, "@activityFont", "", NoFlag, 0, {}, {},
      "Fonte"}},
    {Group::ActivityFont, {"tamaTexto", Kind::SpinEdit, "@activityFont", "", NoFlag, 16, {}, {},
      "Tamano"}},

    {Group::Scorm, {"Panel2", Kind::Panel, ScormTab}},
    {Group::Scorm, {"SCORMIDCurso", Kind::Label, "Panel2", "Identificador"}},
    {Group::Scorm, {"ID_Curso", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"SCORMVersion", Kind::Label, "Panel2", "Versi\u00f3n"}},
    {Group::Scorm, {"Version_curso", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"SCORMLabelCurso", Kind::Label, "Panel2", "Curso"}},
    {Group::Scorm, {"Tit_Curso", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"SCORMDescri", Kind::Label, "Panel2", "Descrici\u00f3n"}},
    {Group::Scorm, {"Descri_curso", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"SCORMClave", Kind::Label, "Panel2", "Clave"}},
    {Group::Scorm, {"Clave_Curso", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"laContenedor", Kind::Label, "Panel2", "Organizaci\u00f3n"}},
    {Group::Scorm, {"SCORMContenedor", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"laActividade", Kind::Label, "Panel2", "Actividade"}},
    {Group::Scorm, {"SCORMActividade", Kind::Edit, "Panel2"}},
    {Group::Scorm, {"FacerSiFeita", Kind::RadioGroup, "Panel2",
      "Ao acertar|completed|passed", NoFlag, -1}},
    {Group::Scorm, {"FacerSiErro", Kind::RadioGroup, "Panel2",
      "Ao fallar|incomplete|failed", NoFlag, -1}},
    {Group::Scorm, {"SCORMBen_ptos", Kind::RadioGroup, "Panel2",
      "Puntuaci\u00f3n ao acertar|Si|Non", NoFlag, -1}},
    {Group::Scorm, {"SCORMMal_ptos", Kind::RadioGroup, "Panel2",
      "Puntuaci\u00f3n ao fallar|Si|Non", NoFlag, -1}},
    {Group::Scorm, {"SCORMB_puntuacion", Kind::Edit, "Panel2", "", NoFlag, 0, {}, {},
      "PuntuacionFixa"}},
    {Group::Scorm, {"MError", Kind::Label, "Panel2", "Mensaxe"}},
    {Group::Scorm, {"scoMensaxe", Kind::Edit, "Panel2", "", Disabled}},
};
// clang-format on

// Pen colour of the warning outline: red 255, green 128, blue 0.
constexpr int WarningOutlineColor = 255 + 128 * 256;
// Counts the final tick that hides the outline too, so the colour changes one time fewer than this
// number.
constexpr int WarningTicks = 10;
// Set on a form's timer once it drives the warning frame.
constexpr const char *FlashConnected = "warningFlashConnected";

// One tick of the warning frame: it changes colour nine times and disappears
// at the tenth tick.
void tickWarningFlash(formkit::Form &form)
{
    // Counted before the test: starting from 0, the calls that see 1 to 9 switch the colour and
    // the one that sees 10 ends the run. StartWarningFlash begins with the warning colour, so tick
    // 1 turns it black, tick 2 back, and tick 9 leaves it black.
    ++WarningFlashCount;
    auto *outline = form.find<formkit::Shape>(QStringLiteral("Chivato"));
    if (WarningFlashCount >= WarningTicks) {
        // The timer is stopped even when the outline cannot be found, otherwise it would go on
        // ticking with nothing to draw.
        if (auto *timer = form.find<QTimer>(QStringLiteral("Reloxo")))
            timer->stop();
        if (outline)
            outline->hide();
        return;
    }
    if (outline)
        outline->setPenColor(outline->penColor() == clBlack ? WarningOutlineColor : clBlack);
}

// Tells whether a row of the given group is built. A group whose controls sit on an optional tab
// asks for that tab as well as for its own option, because without the tab its rows would name a
// parent that is not built. For example, messageCount 2 with contourTab on gives Messages,
// Message1 and Message2, while the same count without contourTab gives none of them.
bool wanted(Group group, const SharedControlOptions &options)
{
    switch (group) {
    case Group::Always:
        return true;
    case Group::ContourTab:
        return options.contourTab;
    case Group::PageTab:
        return options.pageTab;
    case Group::ScormTab:
        return options.scormTab;
    case Group::Statement:
        return options.statement && options.pageTab;
    case Group::PageFields:
        return options.pageFields && options.pageTab;
    case Group::Colours:
        return options.colours && options.contourTab;
    // The group box and the common font, size and waiting time are needed as soon as there is one
    // message; the numbered groups below then add up, so message 3 cannot appear without 1 and 2.
    case Group::Messages:
        return options.messageCount > 0 && options.contourTab;
    case Group::Message1:
        return options.messageCount >= 1 && options.contourTab;
    case Group::Message2:
        return options.messageCount >= 2 && options.contourTab;
    case Group::Message3:
        return options.messageCount >= 3 && options.contourTab;
    case Group::Message4:
        return options.messageCount >= 4 && options.contourTab;
    case Group::TimeAndAttempts:
        return options.timeAndAttempts && options.contourTab;
    // Attempts is a further choice within TimeAndAttempts: switching timeAndAttempts off removes
    // it whatever attemptsGroup says.
    case Group::Attempts:
        return options.timeAndAttempts && options.attemptsGroup && options.contourTab;
    // No tab is asked for here, since the score box lies on Actividade, which belongs to the
    // Always group.
    case Group::Score:
        return options.score;
    case Group::ActivityFont:
        return options.activityFont && options.contourTab;
    case Group::Scorm:
        return options.scormTab;
    }
    // Reached only by a value outside the enumeration, as each named group returns above. A new
    // group needs its own case, or its rows are silently left out.
    return false;
}

// Shows the stored statement font in the frame whenever the editor is shown,
// whoever shows it (a menu command or project opening).
class EditorShowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    // The filter only adds a side effect: the event goes on to the form in either case. As the
    // stored font is put back at each show, a font chosen in the frame has to pass through
    // StoreStatementFont before the editor is shown again, or the earlier stored one replaces it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<formkit::Form *>(watched))
                ShowStatementFont(*form);
        return QObject::eventFilter(watched, event);
    }
};

// Keeps a holder shown exactly while one of its children is meant to show
// (a child shown or hidden in code, a child added).
class ShownWithItsChildren : public QObject
{
public:
    // The holder is also the parent of this object, so m_holder stays valid for as long as the
    // filter can be called. The constructor watches the children that exist already; the caller
    // still has to install the filter on the holder itself, which is how later children are
    // noticed.
    explicit ShownWithItsChildren(QWidget *holder)
        : QObject(holder)
        , m_holder(holder)
    {
        for (QObject *child : holder->children())
            child->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ChildAdded:
            // A watched child reports its own new children with the same event type. Only direct
            // children of the holder count, so grandchildren get no filter.
            if (watched == m_holder)
                static_cast<QChildEvent *>(event)->child()->installEventFilter(this);
            // A new child can change the answer just as a removed or shown one can, so it goes on
            // to the common step.
            [[fallthrough]];
        case QEvent::ChildRemoved:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            // The check is queued because a ChildAdded event can arrive while the child is still
            // being constructed, when it does not yet count as a QWidget, and a child being
            // removed is in transition too. By the time the event loop runs the call, the list of
            // children has settled. If this object is destroyed first, the queued call is dropped
            // with it.
            QMetaObject::invokeMethod(this, &ShownWithItsChildren::follow, Qt::QueuedConnection);
            // Showing or hiding a finished child can be followed at once, so the holder does not
            // lag behind until the event loop runs. The holder's own show and hide events come
            // through here too: showing it in code while no child is meant to show hides it again.
            // This does not go round endlessly, because setting a visibility the widget already
            // has sends no new event.
            if (event->type() != QEvent::ChildAdded && event->type() != QEvent::ChildRemoved)
                follow();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void follow()
    {
        bool any = false;
        // isHidden() tells whether the child itself was hidden, whatever its parent does.
        // isVisible() would be false for each child of a hidden holder, and the holder could then
        // not come back. Without child widgets the result is false and the holder is hidden.
        for (QWidget *child : m_holder->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            any = any || !child->isHidden();
        m_holder->setVisible(any);
    }

    QWidget *m_holder;
};

// The settings values ApplyEditorDefaults reads, cut out of their lines.
struct EditorSettings
{
    // An empty optional means the value was missing or not a number, and the control then keeps
    // what it has. The four colours are independent of each other: one that cannot be read does
    // not stop the rest.
    std::optional<int> background, selection, buttons, text;
    std::optional<QString> font;
    std::optional<int> alignment;
    // Here an empty text stands for a missing folder, so no optional is needed.
    QString publishFolder;
};

// Reads one number out of a settings line. Lines count from 0; a list that is too short gives no
// value, just like text that does not parse, so callers need no length check of their own.
std::optional<int> numberField(const QStringList &lines, int line, int start, int length)
{
    if (line >= lines.size())
        return std::nullopt;
    return formkit::parseInt(formkit::byteField(lines[line], start, length));
}

std::optional<int> colourOfLines(const QStringList &lines, int firstLine, int start)
{
    int parts[3];
    for (int k = 0; k < 3; ++k) {
        const std::optional<int> value = numberField(lines, firstLine + k, start, 3);
        if (!value)
            return std::nullopt;
        parts[k] = *value;
    }
    return RgbToColor(parts[0], parts[1], parts[2]);
}

EditorSettings readEditorSettings()
{
    EditorSettings settings;
    const std::optional<QStringList> file = LoadSettingsLines();
    // Without a settings file the result has every field empty, which the callers treat as "leave
    // the control as it is".
    if (!file)
        return settings;
    const QStringList &lines = *file;
    settings.background = colourOfLines(lines, 4, 8);
    settings.selection = colourOfLines(lines, 7, 12);
    settings.buttons = colourOfLines(lines, 10, 8);
    settings.text = colourOfLines(lines, 13, 8);
    if (lines.size() > 17)
        settings.font = formkit::byteField(lines[17], 8, 80);
    settings.alignment = numberField(lines, 19, 8, 3);
    if (lines.size() > 29)
        settings.publishFolder = formkit::byteField(lines[29], 7, 400);
    return settings;
}

void setColour(const formkit::Component &component, std::optional<int> colour)
{
    // Does nothing when the component is not a colour button or the setting has no value, so the
    // caller can pass both on unchecked.
    if (auto *button = component.as<formkit::ColorButton>(); button && colour)
        button->setButtonColor(*colour);
}

void setEditText(const formkit::Component &component, const QString &text)
{
    // A component that is not a QLineEdit is passed over silently.
    if (auto *edit = component.as<QLineEdit>())
        edit->setText(text);
}

} // namespace

// Ticks since the last StartWarningFlash. There is one count for the whole program, not one per
// form, and starting a warning on any form sets it back to 0.
int WarningFlashCount = 0;

// Brings the field into view, puts the outline round it and starts the blinking. It may be called
// again while an earlier run is still going: the outline moves to the new field and the run starts
// from the beginning. Without the outline or the field nothing happens, not even a change of page.
void StartWarningFlash(formkit::Form &form, QWidget *field)
{
    auto *outline = form.find<formkit::Shape>(QStringLiteral("Chivato"));
    if (!outline || !field)
        return;
    // The page that holds the field comes to the front.
    for (QWidget *up = field->parentWidget(); up; up = up->parentWidget())
        if (auto *tab = qobject_cast<formkit::TabSheet *>(up)) {
            // Only the nearest tab sheet above the field is selected, and the search ends there. A
            // sheet that is in no tab widget yet is passed over.
            if (QTabWidget *tabs = tab->tabWidget())
                tabs->setCurrentWidget(tab);
            break;
        }
    // The frame lives beside the field, so it shows on the field's page.
    QWidget *parent = field->parentWidget() ? field->parentWidget() : &form;
    // The parent is changed before the outline is placed, because the geometry of a child widget
    // counts from its parent; placed first, it would be off after the move.
    if (outline->parentWidget() != parent)
        outline->setParent(parent);
    PlaceOutlineAround(*outline, *field);
    // A finished run leaves the pen black, since the ninth change ends on black, so the colour has
    // to be set again for each start.
    outline->setPenColor(WarningOutlineColor);
    WarningFlashCount = 0;
    if (auto *timer = form.find<QTimer>(QStringLiteral("Reloxo"))) {
        // The tick is connected once per timer and the property remembers that. A second
        // connection would count two ticks for each timeout and end the run after half the time.
        // The form is the context of the connection, so it ends when the form is destroyed.
        if (!timer->property(FlashConnected).toBool()) {
            timer->setProperty(FlashConnected, true);
            formkit::Form *owner = &form;
            QObject::connect(timer, &QTimer::timeout, owner,
                             [owner] { formkit::guarded([owner] { tickWarningFlash(*owner); }); });
        }
        // Starting a timer that is already running begins its interval anew, which fits the count
        // just set to 0.
        timer->start();
    }
}

void StartWarningFlash(formkit::Form &form, const QString &fieldName)
{
    // An unknown name gives a null field, for which the other overload does nothing.
    StartWarningFlash(form, form.find<QWidget>(fieldName));
}

// Finds the folder edit by the mark BuildSharedControls puts on it and not by its name, since an
// editor may register it under a name of its own. Returns null when the form has no such edit, or
// before the mark is set.
formkit::DirectoryEdit *PublishFolderField(const formkit::Form &form)
{
    for (const formkit::Component &component : form.components())
        if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(component.object.data()))
            if (folder->property(PublishFolderRole).toBool())
                return folder;
    return nullptr;
}

void RememberPublishFolderClick(formkit::Form &form)
{
    // The file dialog's starting folder changes only when the folder was really remembered. That
    // same value decides whether the button shows, so from then on typing this folder again keeps
    // the button hidden.
    if (formkit::DirectoryEdit *folder = PublishFolderField(form))
        if (RememberPublishFolder(folder->text()))
            MainFileDialog(QStringLiteral("GravarHtml")).initialDir = folder->text();
    // Hidden whether or not remembering succeeded; after a failure the button comes back with the
    // next change of the folder's text.
    if (auto *remember = form.find<QWidget>(QStringLiteral("b_gardaDestino")))
        remember->hide();
}

SharedControlOptions SharedControlsFor(const TypeDescriptor &type)
{
    return type.sharedControls;
}

namespace {

// A tick that does something on the page only while another is on: the page shows the start
// button only with a time limit.
struct NeededTick
{
    // Both tick and needs hold the shared names. An editor that renames one of the two is dealt
    // with at look-up, so this table needs no entry per editor.
    const char *tick;
    const char *needs;
    // Key of the hint set on the dependent tick.
    const char *hintKey;
};
constexpr NeededTick neededTicks[] = {
    {"EComenzar", "PanelTempo", "BotonInicioSoConTempo"},
};

void followNeededTicks(formkit::Form &form, const SharedControlOptions &options)
{
    // Looks up a check box by its shared name: an own name given by the editor comes first,
    // otherwise the shared name is what the form knows. The result is null if this editor does not
    // build the control or it is no check box.
    auto named = [&](const char *shared) {
        for (const SharedControlOptions::OwnControl &own : options.ownControls)
            if (own.shared == QLatin1String(shared))
                return form.find<QCheckBox>(own.own);
        return form.find<QCheckBox>(QString::fromLatin1(shared));
    };
    for (const NeededTick &needed : neededTicks) {
        QCheckBox *tick = named(needed.tick);
        QCheckBox *needs = named(needed.needs);
        // Both belong to optional groups, so an editor without them has nothing to connect.
        if (!tick || !needs)
            continue;
        // The tick keeps its state while it is off: it counts again once the other is on.
        SetHintKey(tick, QString::fromLatin1(needed.hintKey));
        // The connection below reports only later changes, so the starting state has to be set by
        // hand. Afterwards any change of the other box is followed, whether by a click or from
        // code such as project loading.
        tick->setEnabled(needs->isChecked());
        QObject::connect(needs, &QAbstractButton::toggled, tick, &QWidget::setEnabled);
    }
}

} // namespace

// Builds the rows that the options ask for and then arranges what the table cannot express. The
// order matters: names are settled first, BuildControls creates the controls, and everything after
// that looks them up by name. Each look-up may give null, because the options can leave a control
// out, so each part is guarded separately.
void BuildSharedControls(formkit::Form &form, const SharedControlOptions &options)
{
    // Rows hold plain char pointers, so these two byte arrays must live until BuildControls has
    // returned. Passing a temporary's data would leave the rows pointing at freed memory.
    const QByteArray scormTab = options.scormTabName.toUtf8();
    const QByteArray statementSounds = options.statementSoundsName.toUtf8();
    // Compares addresses, which works because the table uses the very constants for the two
    // placeholders; any other name comes back unchanged.
    auto spelt = [&](const char *name) {
        return name == ScormTab          ? scormTab.constData()
               : name == StatementSounds ? statementSounds.constData()
                                         : name;
    };
    // The rows point into these texts while they are built.
    std::list<QByteArray> ownTexts;
    std::vector<ControlRow> rows;
    for (const SharedControl &shared : sharedControls) {
        if (!wanted(shared.group, options))
            continue;
        // A copy, as the table is constant and shared by all editors.
        ControlRow row = shared.row;
        row.name = spelt(row.name);
        row.parent = spelt(row.parent);
        // Applies the editor's own names to both the row's parent and the row itself. If
        // GroupTempo is renamed to X, its own row gets the name X and PanelTempo gets the parent
        // X. The entries work one after another on the current name, so an own name that equals
        // the shared name of a later entry would be replaced once more.
        for (const SharedControlOptions::OwnControl &own : options.ownControls) {
            // The controls inside a renamed one follow it.
            if (own.shared == QLatin1String(row.parent))
                row.parent = ownTexts.emplace_back(own.own.toUtf8()).constData();
            if (own.shared != QLatin1String(row.name))
                continue;
            row.name = ownTexts.emplace_back(own.own.toUtf8()).constData();
            // The design text is replaced together with the name, even when the editor's own one
            // is empty.
            row.design = ownTexts.emplace_back(own.design.toUtf8()).constData();
        }
        // Compared by text, as the name is an ordinary literal here, and after own names have been
        // put in. The number in the table is overwritten with the editor's limit.
        if (row.name == std::string_view("Iniciais"))
            row.number = options.initialsMaxLength;
        rows.push_back(row);
    }
    BuildControls(form, rows);
    // Has to follow BuildControls, because it looks up finished check boxes.
    followNeededTicks(form, options);

    // Hand-placed parts: the page control fills Panel5, the progress display
    // sits at the bottom, the statement font's edit is out of sight.
    auto *pages = form.find<QFrame>(QStringLiteral("Panel5"));
    auto *pageControl = form.find<QTabWidget>(QStringLiteral("PageControl1"));
    if (pages && pageControl) {
        auto *layout = new QVBoxLayout(pages);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(pageControl);
    }
    if (auto *holder = form.find<QFrame>(QStringLiteral("Panel1"))) {
        // Only the progress display inside it shows; clicks go to what lies below.
        holder->setFrameShape(QFrame::NoFrame);
        // Without this the holder, which FitEditorToHost raises above the pages, would swallow
        // clicks meant for the controls beneath it.
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
        // It lies over the pages: it shows only while something in it does.
        holder->installEventFilter(new ShownWithItsChildren(holder));
        // Matches PanelProgreso, which is built hidden. Once that panel is shown, the watcher
        // shows the holder as well, so code that reports progress need not know about Panel1.
        holder->hide();
    }
    if (auto *progressPanel = form.find<QFrame>(QStringLiteral("PanelProgreso"))) {
        progressPanel->setGeometry(0, 0, 260, 24);
        if (auto *bar = form.find<formkit::Shape>(QStringLiteral("Progreso"))) {
            // The bar starts without width, in line with the label's "0%". The label begins at 210
            // and ends at 256 within the panel's 260 pixels, which leaves 4 to 210 for the bar.
            bar->setGeometry(4, 6, 0, 12);
            bar->setBrushColor(RgbToColor(0, 128, 255));
        }
        if (auto *label = form.find<QLabel>(QStringLiteral("labelProgreso")))
            label->setGeometry(210, 4, 46, 16);
    }
    if (auto *outline = form.find<formkit::Shape>(QStringLiteral("Chivato"))) {
        outline->setPenColor(WarningOutlineColor);
        outline->setPenWidth(2);
        outline->setBrushColor(clNone);
    }
    // The remember button sits beside the folder it remembers.
    auto *remember = form.find<formkit::SpeedButton>(QStringLiteral("b_gardaDestino"));
    // The same renaming as for the rows above, needed here because the look-up by name happens
    // before the edit carries its mark.
    QString folderName = QStringLiteral("DirectorioGardar");
    for (const SharedControlOptions::OwnControl &own : options.ownControls)
        if (own.shared == folderName)
            folderName = own.own;
    auto *folder = form.find<formkit::DirectoryEdit>(folderName);
    if (folder) {
        // From here on PublishFolderField can find the edit under any name.
        folder->setProperty(PublishFolderRole, true);
        // Each project publishes into its own folder, shown again on reopening.
        folder->setKeptInProject(true);
    }
    if (remember && folder) {
        formkit::Form *owner = &form;
        // Decides after each change of the text, whether typed or set from code. The button shows
        // only for a folder that is not empty and differs from the current starting folder of the
        // file dialog, which is asked for each time because a click on the button changes it. The
        // two are compared as plain text, so another spelling of the same folder counts as
        // different.
        QObject::connect(folder, &formkit::DirectoryEdit::textChanged, remember,
                         [folder, remember] {
                             const QString text = folder->text();
                             remember->setVisible(
                                 !text.isEmpty() &&
                                 text != MainFileDialog(QStringLiteral("GravarHtml")).initialDir);
                         });
        QObject::connect(remember, &QAbstractButton::clicked, owner, [owner] {
            formkit::guarded([owner] { RememberPublishFolderClick(*owner); });
        });
    }
    if (remember && folder && folder->parentWidget()) {
        remember->setIcon(remember->style()->standardIcon(QStyle::SP_DialogSaveButton));
        if (auto *grid = qobject_cast<QGridLayout *>(folder->parentWidget()->layout())) {
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            const int index = grid->indexOf(folder);
            // Moving the button makes sense only when both widgets already lie in this grid; in
            // any other layout it stays where it was built.
            if (index >= 0 && grid->indexOf(remember) >= 0) {
                // Takes the cell just right of the edit: an edit in column 1 that spans 2 columns
                // puts the button into column 3. The button is taken out of its old cell first, so
                // the layout does not hold it twice; removeWidget leaves its parent as it is.
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                grid->removeWidget(remember);
                grid->addWidget(remember, row, column + columnSpan);
                // Typing a folder shows the button: its place is kept, and the rows stay at the
                // top of a box taller than they need, so nothing in the box moves.
                QSizePolicy kept = remember->sizePolicy();
                kept.setRetainSizeWhenHidden(true);
                remember->setSizePolicy(kept);
                // rowCount() is the index one past the last row: with rows 0 to 2 the stretch goes
                // to row 3, which is empty and takes up the spare height.
                grid->setRowStretch(grid->rowCount(), 1);
            }
        }
    }
    if (auto *fontEdit = form.find<QLineEdit>(QStringLiteral("chivataFontEnunciado")))
        fontEdit->move(-2000, 0);
    // Only the messages an editor has are built, so a border that is missing is simply skipped.
    for (const char *border : {"bordeFeli", "bordeTempo", "bordeIntentos", "bordeErro"})
        if (auto *shape = form.find<formkit::Shape>(QString::fromLatin1(border)))
            shape->setFixedSize(48, 16);
    // The page name and the output folder keep room for what a teacher types,
    // however narrow a place an editor gives the publishing group.
    if (auto *name = form.find<QWidget>(QStringLiteral("Iniciais")))
        KeepCharacters(name, 16);
    if (folder)
        KeepCharacters(folder, 30);
}

// Puts a built form into the main window and gives it its starting content. It expects
// BuildSharedControls to have run, because it relies on the named controls and on the mark of the
// publishing folder.
void SetUpEditorForm(formkit::Form &form, bool applyEditorDefaults)
{
    auto *pages = form.find<QWidget>(QStringLiteral("Panel5"));
    // An editor covers what lies below it in the main window.
    form.setAutoFillBackground(true);
    // There may be no host; the form then keeps its parent and size, and the remaining steps run
    // just the same.
    EditorHost *host = Host();
    if (host) {
        if (pages)
            pages->resize(host->editorPagesSize());
        // Qt::Widget makes the form an embedded child and not a window of its own. Qt hides a
        // widget whose parent changes, so the form has to be shown afterwards by whoever opens it.
        form.setParent(host->editorParent(), Qt::Widget);
    }
    TranslateForms();
    FitEditorToHost(form);
    EmbedStatementFrame(form);
    // ApplyEditorDefaults handles the publishing folder itself, so the other branch is only for
    // types without defaults, and it fills in the folder only where the edit is still empty.
    if (applyEditorDefaults) {
        ApplyEditorDefaults(form);
    } else if (formkit::DirectoryEdit *folder = PublishFolderField(form);
               folder && folder->text().isEmpty()) {
        // Every editor starts in the remembered publishing folder, those that
        // take no other default too.
        const QString remembered = readEditorSettings().publishFolder;
        // A remembered folder that no longer exists is ignored, and the edit stays empty.
        if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
            folder->setText(remembered);
    }
    // The watcher is a child of the form and is destroyed with it.
    form.installEventFilter(new EditorShowWatcher(&form));
}

// Sets the positions that depend on the host's size. It holds no state, so it can be called again
// when the size changes.
void FitEditorToHost(formkit::Form &form)
{
    if (EditorHost *host = Host()) {
        // The form's geometry is set first, because the pages take over its rectangle and the
        // progress holder below is placed by its height.
        form.setGeometry(QRect(QPoint(1, 31), host->editorSize()));
        // The pages fill the form, inside the base panel's frame.
        if (auto *pages = form.find<QWidget>(QStringLiteral("Panel5")))
            pages->setGeometry(form.rect());
    }
    if (auto *progress = form.find<QWidget>(QStringLiteral("Panel1"))) {
        // Keeps the 30-pixel holder 4 pixels above the lower edge: a form 600 high puts it at 566,
        // ending at 596. A form lower than 34 gets 0 and not a negative position.
        progress->setGeometry(4, std::max(0, form.height() - 34), 268, 30);
        // The pages fill the whole form and are a sibling of the holder, so it has to be raised to
        // stay in front of them.
        progress->raise();
    }
}

TKMemoFrame *EmbedStatementFrame(formkit::Form &form)
{
    auto *group = form.find<QWidget>(QStringLiteral("GroupEnunciado"));
    // Null means that there is no place for the frame or that the form already has one. A second
    // call therefore adds nothing, but it does not hand back the existing frame either.
    if (!group || form.findComponent(QStringLiteral("KMemoFrame")))
        return nullptr;
    // Created at run time, so it follows the layout's components on the form's list.
    auto *frame = new TKMemoFrame(group);
    // StoreStatementFont and ShowStatementFont look the frame up by this name.
    form.registerComponent(frame, QStringLiteral("KMemoFrame"), Kind::Frame);
    // A widget can have only one layout, so an existing one is used and a new one is made only
    // where there is none.
    auto *layout = group->layout() ? group->layout() : new QVBoxLayout(group);
    layout->addWidget(frame);
    // Only ever raises the minimum: a group that already asks for 300 keeps it, one that asks for
    // 100 gets 260.
    group->setMinimumHeight(std::max(group->minimumHeight(), 260));
    frame->RichEnunciado->setPageColor(StatementBackground);
    return frame;
}

// Copies the font from the visible frame into the registered edit, the reverse of
// ShowStatementFont. An editor without the statement part lacks one or both of them, and nothing
// happens.
void StoreStatementFont(formkit::Form &form)
{
    auto *frame = form.find<TKMemoFrame>(QStringLiteral("KMemoFrame"));
    auto *hidden = form.find<QLineEdit>(QStringLiteral("chivataFontEnunciado"));
    if (frame && hidden)
        hidden->setText(frame->FonteEnunciado->text());
}

void ShowStatementFont(formkit::Form &form)
{
    auto *frame = form.find<TKMemoFrame>(QStringLiteral("KMemoFrame"));
    auto *hidden = form.find<QLineEdit>(QStringLiteral("chivataFontEnunciado"));
    // An empty store means no font has been saved yet, so the frame keeps the font it shows.
    if (frame && hidden && !hidden->text().isEmpty())
        frame->FonteEnunciado->setText(hidden->text());
}

// Creates an editor ready for use. The unique_ptr destroys the half-built form if a step throws;
// after release() the form belongs to its parent widget, or to the caller if there was no host to
// give it one.
formkit::Form *CreateEmptyEditor(const TypeDescriptor &type)
{
    auto form = std::make_unique<formkit::Form>(type.formName());
    BuildSharedControls(*form, SharedControlsFor(type));
    SetUpEditorForm(*form, type.appliesEditorDefaults);
    // Comes last, when the controls exist and the defaults are already written into them.
    WatchAuthorChanges(*form);
    return form.release();
}

// Walks through all components of the form and gives those with known names their starting values.
// Going by the form's list and not by the shared table also reaches controls that an editor adds
// itself, such as cFondo or CorIni1.
void ApplyEditorDefaults(formkit::Form &form)
{
    const EditorSettings settings = readEditorSettings();
    // PLX followed by 14 digits: day, month, year with four digits, hour, minute and second. It is
    // made once before the loop and has a resolution of one second.
    const QString courseId =
        QStringLiteral("PLX") + formkit::clock().now().toString(QStringLiteral("ddMMyyyyhhmmss"));
    // A copy of the list, so the loop is not disturbed if setting a value leads to a component
    // being registered or removed.
    const std::vector<formkit::Component> components = form.components();
    for (const formkit::Component &component : components) {
        // An entry can outlive its widget; its pointer is then null.
        if (!component.object)
            continue;
        const QString &name = component.name;
        // Name and kind must both match, so a control that has one of these names but is of
        // another kind is left alone.
        auto is = [&](std::initializer_list<const char *> names, Kind kind) {
            if (component.kind != kind)
                return false;
            for (const char *candidate : names)
                if (name == QLatin1String(candidate))
                    return true;
            return false;
        };
        if (is({"FondoMostra", "cFondo"}, Kind::ColorButton))
            setColour(component, settings.background);
        else if (is({"SeleccionMostra", "cSele", "cHelpFondo"}, Kind::ColorButton))
            setColour(component, settings.selection);
        else if (is({"botonMostra"}, Kind::ColorButton))
            setColour(component, settings.buttons);
        else if (is({"FonteMostra"}, Kind::ColorButton))
            setColour(component, settings.text);
        else if (is({"CorIni1", "CorFin1"}, Kind::ColorButton))
            setColour(component, clWhite);
        else if (is({"CorIni2"}, Kind::ColorButton))
            setColour(component, settings.selection);
        else if (is({"CorFin2"}, Kind::ColorButton))
            setColour(component, settings.buttons);
        else if (is({"AlineaEnunciado"}, Kind::RadioGroup)) {
            auto *group = component.as<formkit::RadioGroup>();
            if (!group)
                continue;
            // The stored number has to be a valid index: with four choices 0 to 3 are accepted,
            // while 4 or a negative number leaves the selection as it is.
            if (settings.alignment && *settings.alignment >= 0 &&
                *settings.alignment < group->count())
                group->setItemIndex(*settings.alignment);
            // Limited by the number of buttons, so a group with fewer than four is not read past
            // its end. Only bold and italic are cleared; font family and size stay.
            for (int i = 0; i < std::min(4, group->count()); ++i) {
                QFont font = group->button(i)->font();
                font.setBold(false);
                font.setItalic(false);
                group->button(i)->setFont(font);
            }
        } else if (is({"ID_Curso"}, Kind::Edit))
            setEditText(component, courseId);
        else if (is({"Version_curso"}, Kind::Edit))
            setEditText(component, QStringLiteral("1"));
        else if (is({"EtiquetaComenzar"}, Kind::Edit)) {
            if (auto *edit = component.as<QLineEdit>())
                SetDefaultTextKey(edit, QStringLiteral("Comenzar"));
        }
        else if (is({"FonteActividade", "FonteMensaxes"}, Kind::Edit)) {
            // Tests for a missing settings line, not for an empty text: if the line is there but
            // its field is empty, the edit is emptied too.
            if (settings.font)
                setEditText(component, *settings.font);
        } else if (is({"DirectorioGardar"}, Kind::DirectoryEdit)) {
            // The same test as in SetUpEditorForm, but here an existing text is replaced as well.
            if (!settings.publishFolder.isEmpty() && QFileInfo(settings.publishFolder).isDir())
                if (auto *edit = component.as<formkit::DirectoryEdit>())
                    edit->setText(settings.publishFolder);
        } else if (is({"PanelPalabras", "PanelPuntos"}, Kind::StringGrid)) {
            // A fixed colour that does not depend on the settings file.
            if (auto *grid = component.as<formkit::StringGrid>())
                grid->setSelectedColor(RgbToColor(204, 204, 153));
        }
    }
}

} // namespace shell
