#include "editor_form.h"

#include "activity_types.h"
#include "colors.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "language.h"
#include "main_window.h"
#include "settings.h"
#include "statement_frame.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace shell {

namespace {

using formkit::Kind;

// Which option of SharedControlOptions a control belongs to.
enum class Group {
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

enum Flag : unsigned {
    NoFlag = 0,
    Hidden = 1,   // not visible at design time
    Free = 2,     // placed by hand, outside its parent's layout
    ReadOnly = 4, // an edit the author cannot type into
    Disabled = 8,
};

// One shared control. parent "" is the form itself; "@scorm" stands for the
// SCORM tab, whose name some editors spell differently. design is the design
// caption; for a radio group its caption and options, for a combo box its
// items, separated by "|". number: a spin edit's value, a timer's interval.
struct ControlRow
{
    const char *name;
    Kind kind;
    const char *parent;
    Group group;
    const char *design = "";
    unsigned flags = NoFlag;
    int number = 0;
};

constexpr const char *ScormTab = "@scorm";
// The statement sounds' group, also spelt per editor.
constexpr const char *StatementSounds = "@sounds";

// The shared controls in the order they are registered on the form (the
// order of the project file and of the language layer's walk).
// clang-format off
const ControlRow sharedControls[] = {
    {"Panel1", Kind::Panel, "", Group::Always, "", Free},
    {"PanelProgreso", Kind::Panel, "Panel1", Group::Always, "", Hidden | Free},
    {"Progreso", Kind::Shape, "PanelProgreso", Group::Always, "", Free},
    {"labelProgreso", Kind::Label, "PanelProgreso", Group::Always, "0%", Free},
    {"Reloxo", Kind::Timer, "", Group::Always, "", NoFlag, 500},
    {"Chivato", Kind::Shape, "BPublicar", Group::Always, "", Hidden | Free},
    {"BPublicar", Kind::GroupBox, "Actividade", Group::Always, "Publicar"},
    {"Iniciais", Kind::Edit, "BPublicar", Group::Always},
    {"PLetras", Kind::Label, "BPublicar", Group::Always, "Nome"},
    {"DirectorioGardar", Kind::DirectoryEdit, "BPublicar", Group::Always},
    {"Destino", Kind::Label, "BPublicar", Group::Always, "Destino"},
    {"b_gardaDestino", Kind::SpeedButton, "BPublicar", Group::Always, "", Hidden},
    {"Panel5", Kind::Panel, "", Group::Always, "", Free},
    {"PageControl1", Kind::Other, "Panel5", Group::Always, "", Free},
    {"GroupEnunciado", Kind::GroupBox, "PWeb", Group::Statement, "Enunciado"},
    {"chivataFontEnunciado", Kind::Edit, "PWeb", Group::Statement, "", ReadOnly | Free},
    {"Actividade", Kind::TabSheet, "PageControl1", Group::Always, "Actividade"},
    {"Contorno", Kind::TabSheet, "PageControl1", Group::ContourTab, "Contorno"},
    {"PWeb", Kind::TabSheet, "PageControl1", Group::PageTab, "P\u00e1xina web"},
    {ScormTab, Kind::TabSheet, "PageControl1", Group::ScormTab, "SCORM"},

    {"GroupBox2", Kind::GroupBox, "PWeb", Group::PageFields, "P\u00e1xina"},
    {"PanelTitulo", Kind::Label, "GroupBox2", Group::PageFields, "T\u00edtulo"},
    {"EditTitulo", Kind::Edit, "GroupBox2", Group::PageFields},
    {"PanelAutor", Kind::Label, "GroupBox2", Group::PageFields, "Autor"},
    {"EditAutor", Kind::Edit, "GroupBox2", Group::PageFields},
    {"tamaFonteAutor", Kind::SpinEdit, "GroupBox2", Group::PageFields, "", NoFlag, 12},
    {"CheckSeparaAutor", Kind::CheckBox, "GroupBox2", Group::PageFields, "Autor separado"},
    {"PanelCheckSepara", Kind::CheckBox, "GroupBox2", Group::PageFields,
     "Li\u00f1a de separaci\u00f3n"},
    {"haiSombra", Kind::CheckBox, "GroupBox2", Group::PageFields, "Sombra"},
    {"haiBorde", Kind::CheckBox, "GroupBox2", Group::PageFields, "Bordo"},
    {"AlineaEnunciado", Kind::RadioGroup, "GroupBox2", Group::PageFields,
     "Ali\u00f1amento|Esquerda|Centro|Dereita|Xustificado"},
    {StatementSounds, Kind::GroupBox, "PWeb", Group::PageFields, "Sons"},
    {"enunciadoMP3", Kind::Edit, StatementSounds, Group::PageFields},
    {"enunciadoOgg", Kind::Edit, StatementSounds, Group::PageFields},
    {"audioClic", Kind::CheckBox, "PWeb", Group::PageFields, "", Hidden | Free},
    {"audioEnter", Kind::CheckBox, "PWeb", Group::PageFields, "", Hidden | Free},
    {"audioOver", Kind::CheckBox, "PWeb", Group::PageFields, "", Hidden | Free},

    {"Cor", Kind::GroupBox, "Contorno", Group::Colours, "Cores"},
    {"Fondo", Kind::Label, "Cor", Group::Colours, "Fondo"},
    {"FondoMostra", Kind::ColorButton, "Cor", Group::Colours},
    {"Seleccion", Kind::Label, "Cor", Group::Colours, "Selecci\u00f3n"},
    {"SeleccionMostra", Kind::ColorButton, "Cor", Group::Colours},
    {"boton", Kind::Label, "Cor", Group::Colours, "Bot\u00f3ns"},
    {"botonMostra", Kind::ColorButton, "Cor", Group::Colours},
    {"BFonte", Kind::Label, "Cor", Group::Colours, "Texto"},
    {"FonteMostra", Kind::ColorButton, "Cor", Group::Colours},

    {"Mensaxe", Kind::GroupBox, "Contorno", Group::Messages, "Mensaxes"},
    {"Felicitacion", Kind::Label, "Mensaxe", Group::Message1, "Acerto"},
    {"MensaxeFelicitacion", Kind::Edit, "Mensaxe", Group::Message1},
    {"URLFelicitacion", Kind::Edit, "Mensaxe", Group::Message1},
    {"ComboFelicitacion", Kind::ComboBox, "Mensaxe", Group::Message1, "_blank|_self|_parent"},
    {"felicitacionAudioMP3", Kind::Edit, "Mensaxe", Group::Message1},
    {"felicitacionAudioOgg", Kind::Edit, "Mensaxe", Group::Message1},
    {"bordeFeli", Kind::Shape, "Mensaxe", Group::Message1},
    {"bordeFeliR", Kind::Edit, "Contorno", Group::Message1, "", Hidden | Free},
    {"bordeFeliG", Kind::Edit, "Contorno", Group::Message1, "", Hidden | Free},
    {"bordeFeliB", Kind::Edit, "Contorno", Group::Message1, "", Hidden | Free},
    {"LTempo", Kind::Label, "Mensaxe", Group::Message2, "Tempo esgotado"},
    {"MensaxeTempo", Kind::Edit, "Mensaxe", Group::Message2},
    {"URLTempo", Kind::Edit, "Mensaxe", Group::Message2},
    {"ComboTempo", Kind::ComboBox, "Mensaxe", Group::Message2, "_blank|_self|_parent"},
    {"tempoAudioMP3", Kind::Edit, "Mensaxe", Group::Message2},
    {"tempoAudioOgg", Kind::Edit, "Mensaxe", Group::Message2},
    {"bordeTempo", Kind::Shape, "Mensaxe", Group::Message2},
    {"bordeTempoR", Kind::Edit, "Contorno", Group::Message2, "", Hidden | Free},
    {"bordeTempoG", Kind::Edit, "Contorno", Group::Message2, "", Hidden | Free},
    {"bordeTempoB", Kind::Edit, "Contorno", Group::Message2, "", Hidden | Free},
    {"LIntentos", Kind::Label, "Mensaxe", Group::Message3, "Intentos esgotados"},
    {"MensaxeIntentos", Kind::Edit, "Mensaxe", Group::Message3},
    {"URLIntentos", Kind::Edit, "Mensaxe", Group::Message3},
    {"ComboIntentos", Kind::ComboBox, "Mensaxe", Group::Message3, "_blank|_self|_parent"},
    {"IntentosAudioMP3", Kind::Edit, "Mensaxe", Group::Message3},
    {"intentosAudioOgg", Kind::Edit, "Mensaxe", Group::Message3},
    {"bordeIntentos", Kind::Shape, "Mensaxe", Group::Message3},
    {"bordeIntentosR", Kind::Edit, "Contorno", Group::Message3, "", Hidden | Free},
    {"bordeIntentosG", Kind::Edit, "Contorno", Group::Message3, "", Hidden | Free},
    {"bordeIntentosB", Kind::Edit, "Contorno", Group::Message3, "", Hidden | Free},
    {"MErro", Kind::Label, "Mensaxe", Group::Message4, "Erro"},
    {"MErro_1", Kind::Edit, "Mensaxe", Group::Message4},
    {"URLErro", Kind::Edit, "Mensaxe", Group::Message4},
    {"ComboErro", Kind::ComboBox, "Mensaxe", Group::Message4, "_blank|_self|_parent"},
    {"erroAudioMP3", Kind::Edit, "Mensaxe", Group::Message4},
    {"erroAudioOgg", Kind::Edit, "Mensaxe", Group::Message4},
    {"bordeErro", Kind::Shape, "Mensaxe", Group::Message4},
    {"bordeErroR", Kind::Edit, "Contorno", Group::Message4, "", Hidden | Free},
    {"bordeErroG", Kind::Edit, "Contorno", Group::Message4, "", Hidden | Free},
    {"bordeErroB", Kind::Edit, "Contorno", Group::Message4, "", Hidden | Free},
    {"FonteMensaxes", Kind::Edit, "Mensaxe", Group::Messages},
    {"tamaMensaxe", Kind::SpinEdit, "Mensaxe", Group::Messages, "", NoFlag, 20},
    {"TEsperaMensa", Kind::Label, "Mensaxe", Group::Messages, "Espera"},
    {"TempoMensaxe", Kind::SpinEdit, "Mensaxe", Group::Messages, "", NoFlag, 3},

    {"GroupTempo", Kind::GroupBox, "Contorno", Group::TimeAndAttempts, "Tempo"},
    {"PanelTempo", Kind::CheckBox, "GroupTempo", Group::TimeAndAttempts, "Tempo limitado"},
    {"tempoInicial", Kind::SpinEdit, "GroupTempo", Group::TimeAndAttempts, "", NoFlag, 60},
    {"Bonificacion", Kind::Label, "GroupTempo", Group::TimeAndAttempts, "Bonificaci\u00f3n"},
    {"tempoBonificacion", Kind::SpinEdit, "GroupTempo", Group::TimeAndAttempts},
    {"PanelOpcionTempo", Kind::RadioGroup, "GroupTempo", Group::TimeAndAttempts,
     "Ao rematar o tempo|Non contin\u00faa|Comeza de novo|Mostra a soluci\u00f3n"},
    {"EComenzar", Kind::CheckBox, "GroupTempo", Group::TimeAndAttempts, "Bot\u00f3n de comezo"},
    {"EtiquetaComenzar", Kind::Edit, "GroupTempo", Group::TimeAndAttempts},
    {"GroupIntentos", Kind::GroupBox, "Contorno", Group::Attempts, "Intentos"},
    {"PanelIntentos", Kind::CheckBox, "GroupIntentos", Group::Attempts, "Acertos"},
    {"MaxIntentos", Kind::SpinEdit, "GroupIntentos", Group::Attempts, "", NoFlag, 3},
    {"PanelIntentosRematar", Kind::CheckBox, "GroupIntentos", Group::Attempts, "Intentos"},
    {"PanelFallidos", Kind::Label, "GroupIntentos", Group::Attempts, "fallos"},
    {"PanelPuntuacion", Kind::CheckBox, "Contorno", Group::TimeAndAttempts, "Puntuaci\u00f3n"},

    {"GroupPun", Kind::GroupBox, "Actividade", Group::Score, "Puntos"},
    {"LabelPunCorrec", Kind::Label, "GroupPun", Group::Score, "Acerto"},
    {"acertosPuntos", Kind::SpinEdit, "GroupPun", Group::Score, "", NoFlag, 1},
    {"LabelPunInco", Kind::Label, "GroupPun", Group::Score, "Erro"},
    {"quitaPun", Kind::SpinEdit, "GroupPun", Group::Score},

    {"FonteActividade", Kind::Edit, "Contorno", Group::ActivityFont},
    {"tamaTexto", Kind::SpinEdit, "Contorno", Group::ActivityFont, "", NoFlag, 16},

    {"Panel2", Kind::Panel, ScormTab, Group::Scorm},
    {"SCORMIDCurso", Kind::Label, "Panel2", Group::Scorm, "Identificador"},
    {"ID_Curso", Kind::Edit, "Panel2", Group::Scorm},
    {"SCORMVersion", Kind::Label, "Panel2", Group::Scorm, "Versi\u00f3n"},
    {"Version_curso", Kind::Edit, "Panel2", Group::Scorm},
    {"SCORMLabelCurso", Kind::Label, "Panel2", Group::Scorm, "Curso"},
    {"Tit_Curso", Kind::Edit, "Panel2", Group::Scorm},
    {"SCORMDescri", Kind::Label, "Panel2", Group::Scorm, "Descrici\u00f3n"},
    {"Descri_curso", Kind::Edit, "Panel2", Group::Scorm},
    {"SCORMClave", Kind::Label, "Panel2", Group::Scorm, "Clave"},
    {"Clave_Curso", Kind::Edit, "Panel2", Group::Scorm},
    {"laContenedor", Kind::Label, "Panel2", Group::Scorm, "Organizaci\u00f3n"},
    {"SCORMContenedor", Kind::Edit, "Panel2", Group::Scorm},
    {"laActividade", Kind::Label, "Panel2", Group::Scorm, "Actividade"},
    {"SCORMActividade", Kind::Edit, "Panel2", Group::Scorm},
    {"FacerSiFeita", Kind::RadioGroup, "Panel2", Group::Scorm, "Ao acertar|completed|passed"},
    {"FacerSiErro", Kind::RadioGroup, "Panel2", Group::Scorm, "Ao fallar|incomplete|failed"},
    {"SCORMBen_ptos", Kind::RadioGroup, "Panel2", Group::Scorm,
     "Puntuaci\u00f3n ao acertar|Si|Non"},
    {"SCORMMal_ptos", Kind::RadioGroup, "Panel2", Group::Scorm, "Puntuaci\u00f3n ao fallar|Si|Non"},
    {"SCORMB_puntuacion", Kind::Edit, "Panel2", Group::Scorm},
    {"MError", Kind::Label, "Panel2", Group::Scorm, "Mensaxe"},
    {"scoMensaxe", Kind::Edit, "Panel2", Group::Scorm, "", Disabled},
};
// clang-format on

// Pen colour of the warning outline: red 255, green 128, blue 0.
constexpr int WarningOutlineColor = 255 + 128 * 256;
constexpr int WarningTicks = 10;
// Set on a form's timer once it drives the warning frame.
constexpr const char *FlashConnected = "warningFlashConnected";

// One tick of the warning frame: it changes colour nine times and disappears
// at the tenth tick.
void tickWarningFlash(formkit::Form &form)
{
    ++WarningFlashCount;
    auto *outline = form.find<formkit::Shape>(QStringLiteral("Chivato"));
    if (WarningFlashCount >= WarningTicks) {
        if (auto *timer = form.find<QTimer>(QStringLiteral("Reloxo")))
            timer->stop();
        if (outline)
            outline->hide();
        return;
    }
    if (outline)
        outline->setPenColor(outline->penColor() == clBlack ? WarningOutlineColor : clBlack);
}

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
    case Group::Attempts:
        return options.timeAndAttempts && options.attemptsGroup && options.contourTab;
    case Group::Score:
        return options.score;
    case Group::ActivityFont:
        return options.activityFont && options.contourTab;
    case Group::Scorm:
        return options.scormTab;
    }
    return false;
}

QString spelt(const char *name, const SharedControlOptions &options)
{
    if (name == ScormTab)
        return options.scormTabName;
    if (name == StatementSounds)
        return options.statementSoundsName;
    return QString::fromUtf8(name);
}

QString rowName(const ControlRow &row, const SharedControlOptions &options)
{
    return spelt(row.name, options);
}

QString rowParent(const ControlRow &row, const SharedControlOptions &options)
{
    return spelt(row.parent, options);
}

QObject *createControl(const ControlRow &row, const SharedControlOptions &options)
{
    const QString design = QString::fromUtf8(row.design);
    switch (row.kind) {
    case Kind::Panel: {
        auto *panel = new QFrame;
        panel->setFrameShape(QFrame::StyledPanel);
        return panel;
    }
    case Kind::Shape:
        return new formkit::Shape;
    case Kind::Label:
        return new QLabel(design);
    case Kind::Timer: {
        auto *timer = new QTimer;
        timer->setInterval(row.number);
        return timer;
    }
    case Kind::GroupBox:
        return new QGroupBox(design);
    case Kind::Edit: {
        auto *edit = new QLineEdit(design);
        edit->setReadOnly(row.flags & ReadOnly);
        if (QLatin1String(row.name) == QLatin1String("Iniciais"))
            edit->setMaxLength(options.initialsMaxLength);
        return edit;
    }
    case Kind::DirectoryEdit:
        return new formkit::DirectoryEdit;
    case Kind::SpeedButton: {
        auto *button = new formkit::SpeedButton;
        button->setFlat(true);
        button->setHint(design);
        return button;
    }
    case Kind::Other:
        return new QTabWidget;
    case Kind::TabSheet:
        return new formkit::TabSheet;
    case Kind::CheckBox:
        return new QCheckBox(design);
    case Kind::SpinEdit: {
        auto *spin = new QSpinBox;
        spin->setRange(0, 99999);
        spin->setValue(row.number);
        return spin;
    }
    case Kind::RadioGroup: {
        auto *group = new formkit::RadioGroup;
        QStringList pieces = design.split(QLatin1Char('|'));
        group->setTitle(pieces.takeFirst());
        group->setItems(pieces);
        return group;
    }
    case Kind::ColorButton:
        return new formkit::ColorButton;
    case Kind::ComboBox: {
        auto *combo = new QComboBox;
        combo->addItems(design.split(QLatin1Char('|')));
        combo->setCurrentIndex(0);
        return combo;
    }
    default:
        break;
    }
    throw formkit::Error(QStringLiteral("No shared control of kind %1")
                             .arg(QString::fromLatin1(formkit::kindName(row.kind))));
}

// The scrolled area of a tab page that holds its controls, so that a page
// with many groups never squeezes them.
QWidget *pageContent(formkit::TabSheet *tab)
{
    auto *scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget;
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    return content;
}

// Lays out the non-free children of each container: page contents in two
// columns of groups, groups and panels as label-and-field rows.
void layOut(QWidget *container, const QList<QWidget *> &widgets, bool isPage)
{
    if (isPage) {
        auto *columns = new QHBoxLayout(container);
        QVBoxLayout *column[2] = {new QVBoxLayout, new QVBoxLayout};
        for (int i = 0; i < widgets.size(); ++i)
            column[i % 2]->addWidget(widgets[i]);
        for (QVBoxLayout *each : column) {
            each->addStretch(1);
            columns->addLayout(each, 1);
        }
        return;
    }
    // Captions registered after the field they name go in front of it.
    static constexpr std::pair<const char *, const char *> captions[] = {
        {"PLetras", "Iniciais"},
        {"Destino", "DirectorioGardar"},
    };
    QList<QWidget *> ordered = widgets;
    for (const auto &[caption, field] : captions) {
        auto named = [&](const char *name) {
            return std::ranges::find_if(ordered, [name](QWidget *widget) {
                return widget->objectName() == QLatin1String(name);
            });
        };
        if (const auto label = named(caption);
            label != ordered.end() && named(field) != ordered.end()) {
            QWidget *moved = *label;
            ordered.erase(label);
            ordered.insert(named(field), moved);
        }
    }
    auto *grid = new QGridLayout(container);
    grid->setContentsMargins(6, 6, 6, 6);
    int row = 0;
    const QList<QWidget *> &children = ordered;
    for (int i = 0; i < children.size(); ++i) {
        QWidget *child = children[i];
        const bool captionOfNext = qobject_cast<QLabel *>(child) && i + 1 < children.size() &&
                                   !qobject_cast<QLabel *>(children[i + 1]);
        if (captionOfNext) {
            grid->addWidget(child, row, 0);
            grid->addWidget(children[++i], row, 1);
        } else {
            grid->addWidget(child, row, 0, 1, 2);
        }
        ++row;
    }
    grid->setColumnStretch(1, 1);
}

// Shows the stored statement font in the frame whenever the editor is shown,
// whoever shows it (a menu command or project opening).
class EditorShowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *form = qobject_cast<formkit::Form *>(watched))
                ShowStatementFont(*form);
        return QObject::eventFilter(watched, event);
    }
};

// The settings values ApplyEditorDefaults reads, cut out of their lines.
struct EditorSettings
{
    std::optional<int> background, selection, buttons, text;
    std::optional<QString> font;
    std::optional<int> alignment;
    QString publishFolder;
};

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
    if (auto *button = component.as<formkit::ColorButton>(); button && colour)
        button->setButtonColor(*colour);
}

void setEditText(const formkit::Component &component, const QString &text)
{
    if (auto *edit = component.as<QLineEdit>())
        edit->setText(text);
}

} // namespace

int WarningFlashCount = 0;

void StartWarningFlash(formkit::Form &form, QWidget *field)
{
    auto *outline = form.find<formkit::Shape>(QStringLiteral("Chivato"));
    if (!outline || !field)
        return;
    // The page that holds the field comes to the front.
    for (QWidget *up = field->parentWidget(); up; up = up->parentWidget())
        if (auto *tab = qobject_cast<formkit::TabSheet *>(up)) {
            if (QTabWidget *tabs = tab->tabWidget())
                tabs->setCurrentWidget(tab);
            break;
        }
    // The frame lives beside the field, so it shows on the field's page.
    QWidget *parent = field->parentWidget() ? field->parentWidget() : &form;
    if (outline->parentWidget() != parent)
        outline->setParent(parent);
    outline->setGeometry(field->geometry().adjusted(-1, -1, 1, 1));
    outline->setPenColor(WarningOutlineColor);
    outline->show();
    outline->raise();
    WarningFlashCount = 0;
    if (auto *timer = form.find<QTimer>(QStringLiteral("Reloxo"))) {
        if (!timer->property(FlashConnected).toBool()) {
            timer->setProperty(FlashConnected, true);
            formkit::Form *owner = &form;
            QObject::connect(timer, &QTimer::timeout, owner,
                             [owner] { formkit::guarded([owner] { tickWarningFlash(*owner); }); });
        }
        timer->start();
    }
}

void StartWarningFlash(formkit::Form &form, const QString &fieldName)
{
    StartWarningFlash(form, form.find<QWidget>(fieldName));
}

SharedControlOptions SharedControlsFor(const TypeDescriptor &type)
{
    return type.sharedControls;
}

void BuildSharedControls(formkit::Form &form, const SharedControlOptions &options)
{
    // Controls are created parents first, whatever the order of the rows,
    // and registered afterwards in the rows' order.
    std::map<QString, QObject *> created;
    std::map<QString, const ControlRow *> rows;
    for (const ControlRow &row : sharedControls)
        if (wanted(row.group, options))
            rows.emplace(rowName(row, options), &row);

    std::map<QObject *, QWidget *> pageContents;
    std::function<QObject *(const ControlRow &)> create = [&](const ControlRow &row) {
        const QString name = rowName(row, options);
        if (const auto found = created.find(name); found != created.end())
            return found->second;
        const QString parentName = rowParent(row, options);
        QObject *parent = &form;
        if (!parentName.isEmpty()) {
            const auto parentRow = rows.find(parentName);
            FORMKIT_ASSERT(parentRow != rows.end(),
                           throw formkit::Error(QStringLiteral("No parent for ") + name));
            parent = create(*parentRow->second);
        }
        QObject *object = createControl(row, options);
        if (const auto page = pageContents.find(parent); page != pageContents.end())
            parent = page->second;
        // Tab pages join their page control below, in the rows' order.
        if (auto *tab = qobject_cast<formkit::TabSheet *>(object))
            pageContents.emplace(tab, pageContent(tab));
        else
            formkit::adoptChild(object, parent);
        if (auto *widget = qobject_cast<QWidget *>(object)) {
            if (row.flags & Hidden)
                widget->hide();
            widget->setEnabled(!(row.flags & Disabled));
        }
        created.emplace(name, object);
        return object;
    };

    std::map<QWidget *, QList<QWidget *>> laidOut;
    for (const ControlRow &row : sharedControls) {
        if (!wanted(row.group, options))
            continue;
        QObject *object = create(row);
        form.registerComponent(object, rowName(row, options), row.kind);
        if (auto *tab = qobject_cast<formkit::TabSheet *>(object))
            tab->attach(qobject_cast<QTabWidget *>(created.at(rowParent(row, options))),
                        QString::fromUtf8(row.design));
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !(row.flags & Free) && row.kind != Kind::TabSheet &&
            !rowParent(row, options).isEmpty())
            laidOut[widget->parentWidget()].append(widget);
    }
    for (const auto &[container, children] : laidOut) {
        const bool isPage = std::ranges::any_of(
            pageContents, [container](const auto &page) { return page.second == container; });
        layOut(container, children, isPage);
    }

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
        holder->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (auto *progressPanel = form.find<QFrame>(QStringLiteral("PanelProgreso"))) {
        progressPanel->setGeometry(0, 0, 260, 24);
        if (auto *bar = form.find<formkit::Shape>(QStringLiteral("Progreso"))) {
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
    auto *folder = form.find<QWidget>(QStringLiteral("DirectorioGardar"));
    if (remember && folder && folder->parentWidget()) {
        remember->setIcon(remember->style()->standardIcon(QStyle::SP_DialogSaveButton));
        if (auto *grid = qobject_cast<QGridLayout *>(folder->parentWidget()->layout())) {
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            const int index = grid->indexOf(folder);
            if (index >= 0 && grid->indexOf(remember) >= 0) {
                grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
                grid->removeWidget(remember);
                grid->addWidget(remember, row, column + columnSpan);
            }
        }
    }
    if (auto *fontEdit = form.find<QLineEdit>(QStringLiteral("chivataFontEnunciado")))
        fontEdit->move(-2000, 0);
    for (const char *border : {"bordeFeli", "bordeTempo", "bordeIntentos", "bordeErro"})
        if (auto *shape = form.find<formkit::Shape>(QString::fromLatin1(border)))
            shape->setFixedSize(48, 16);
}

void SetUpEditorForm(formkit::Form &form, bool applyEditorDefaults)
{
    auto *pages = form.find<QWidget>(QStringLiteral("Panel5"));
    // An editor covers what lies below it in the main window.
    form.setAutoFillBackground(true);
    if (PrincipalW) {
        if (pages)
            pages->resize(PrincipalW->basePanelSize());
        form.setParent(PrincipalW->editorHost(), Qt::Widget);
    }
    TranslateForms();
    if (PrincipalW) {
        form.setGeometry(QRect(QPoint(1, 31), PrincipalW->baseSize()));
    }
    if (auto *progress = form.find<QWidget>(QStringLiteral("Panel1"))) {
        progress->setGeometry(4, std::max(0, form.height() - 34), 268, 30);
        progress->raise();
    }
    EmbedStatementFrame(form);
    if (applyEditorDefaults)
        ApplyEditorDefaults(form);
    form.installEventFilter(new EditorShowWatcher(&form));
}

TKMemoFrame *EmbedStatementFrame(formkit::Form &form)
{
    auto *group = form.find<QWidget>(QStringLiteral("GroupEnunciado"));
    if (!group || form.findComponent(QStringLiteral("KMemoFrame")))
        return nullptr;
    // Created at run time, so it follows the layout's components on the form's list.
    auto *frame = new TKMemoFrame(group);
    form.registerComponent(frame, QStringLiteral("KMemoFrame"), Kind::Frame);
    auto *layout = group->layout() ? group->layout() : new QVBoxLayout(group);
    layout->addWidget(frame);
    group->setMinimumHeight(std::max(group->minimumHeight(), 260));
    frame->RichEnunciado->setPageColor(StatementBackground);
    return frame;
}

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
    if (frame && hidden && !hidden->text().isEmpty())
        frame->FonteEnunciado->setText(hidden->text());
}

formkit::Form *CreateEmptyEditor(const TypeDescriptor &type)
{
    auto form = std::make_unique<formkit::Form>(type.formName());
    BuildSharedControls(*form, SharedControlsFor(type));
    SetUpEditorForm(*form, type.appliesEditorDefaults);
    return form.release();
}

void ApplyEditorDefaults(formkit::Form &form)
{
    const EditorSettings settings = readEditorSettings();
    const QString courseId =
        QStringLiteral("PLX") + formkit::clock().now().toString(QStringLiteral("ddMMyyyyhhmmss"));
    const std::vector<formkit::Component> components = form.components();
    for (const formkit::Component &component : components) {
        if (!component.object)
            continue;
        const QString &name = component.name;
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
            if (settings.alignment && *settings.alignment >= 0 &&
                *settings.alignment < group->count())
                group->setItemIndex(*settings.alignment);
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
        else if (is({"EtiquetaComenzar"}, Kind::Edit))
            setEditText(component, UiText(QStringLiteral("Comenzar")));
        else if (is({"FonteActividade", "FonteMensaxes"}, Kind::Edit)) {
            if (settings.font)
                setEditText(component, *settings.font);
        } else if (is({"DirectorioGardar"}, Kind::DirectoryEdit)) {
            if (!settings.publishFolder.isEmpty() && QFileInfo(settings.publishFolder).isDir())
                if (auto *edit = component.as<formkit::DirectoryEdit>())
                    edit->setText(settings.publishFolder);
        } else if (is({"PanelPalabras", "PanelPuntos"}, Kind::StringGrid)) {
            if (auto *grid = component.as<formkit::StringGrid>())
                grid->setSelectedColor(RgbToColor(204, 204, 153));
        }
    }
}

} // namespace shell
