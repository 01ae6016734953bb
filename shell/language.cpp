#include "language.h"

#include "escaping.h"
#include "formkit/bytes.h"
#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/services.h"
#include "formkit/widgets.h"
#include "globals.h"
#include "media.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTranslator>
#include <QVariantMap>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace shell {

namespace {

const std::array<Language, 13> languageTable = {{
    {QLatin1Char('G'), "galego.idi", "Galego1", "&Galego", 0, "G"},
    {QLatin1Char('C'), "castellano.idi", "Castellano1", "&Castellano", 1, "C"},
    {QLatin1Char('A'), "catalan.idi", "Catal1", "&Catal\u00e1", 2, "Ca"},
    {QLatin1Char('E'), "euskera.idi", "Euskera1", "&Euskera", 3, "E"},
    {QLatin1Char('P'), "portuguesPT.idi", "Portugus1", "Portugu\u00eas - PT", 4, "Pt"},
    {QLatin1Char('I'), "english.idi", "English1", "Englis&h", 5, "In"},
    {QLatin1Char('F'), "francais.idi", "Frances1", "Fran\u00e7ais", 6, "Fr"},
    {QLatin1Char('S'), "aragones.idi", "Aragones", "A&ragon\u00e9s", 7, "Ar"},
    {QLatin1Char('B'), "portuguesBR.idi", "PortugusBR1", "Portugu\u00eas - BR", 8, "Br"},
    {QLatin1Char('R'), "russian.idi", "Russian1", "Russian", 9, "Ru"},
    {QLatin1Char('U'), "romana.idi", "Rumano", "Rom\u00e2na", 10, "Rum"},
    {QLatin1Char('T'), "asturianu.idi", "Asturianu", "A&sturianu", 11, "Ast"},
    {QLatin1Char('L'), "italiano.idi", "Italiano", "Italiano", 12, "Ita"},
}};

QString currentLetter;

QStringList loadList(const QString &path)
{
    auto lines = formkit::readLines(path);
    if (!lines)
        throw formkit::Error(QStringLiteral("Unable to open file \"%1\"").arg(path));
    return *lines;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "_00" to "_14": the prefixes that let several components share one text.
bool isSharedTextPrefix(const QString &key)
{
    if (key.size() < 3 || key[0] != QLatin1Char('_') || !isAsciiDigit(key[1]) ||
        !isAsciiDigit(key[2]))
        return false;
    return (key[1].unicode() - u'0') * 10 + (key[2].unicode() - u'0') <= 14;
}

// The first 61 bytes of text, the letters A-Z after the first byte in lower case.
QString tempoCaption(const QString &text)
{
    QString caption = formkit::copyBytes(text, 1, 61);
    for (qsizetype i = 1; i < caption.size(); ++i)
        if (caption[i] >= QLatin1Char('A') && caption[i] <= QLatin1Char('Z'))
            caption[i] = QChar(caption[i].unicode() + 32);
    return caption;
}

void setMenuItemText(QObject *object, const QString &text)
{
    if (auto *action = qobject_cast<QAction *>(object))
        action->setText(text);
    else if (auto *menu = qobject_cast<QMenu *>(object))
        menu->setTitle(text);
}

void translateRadioGroup(formkit::RadioGroup *group, const QString &text)
{
    const QStringList pieces = CutPieces(text);
    if (pieces.isEmpty())
        return;
    group->setTitle(pieces[0]);
    for (int k = 1; k < pieces.size() && k <= group->count(); ++k)
        group->setItemCaption(k - 1, pieces[k]);
}

const char *const valueWordsProperty = "plexonValueWords";
const char *const valueWordKeysProperty = "plexonValueWordKeys";

// The key of the word for a stylesheet value: "Css" and the value's parts,
// each with a capital ("no-repeat": "CssNoRepeat").
QString valueWordKey(const QString &value)
{
    QString key = QStringLiteral("Css");
    for (const QString &part : value.split(QLatin1Char('-'), Qt::SkipEmptyParts))
        key += part.left(1).toUpper() + part.mid(1);
    return key;
}

void showValueWords(QComboBox &combo)
{
    // Only the words change: the chosen item, and so the project, stay.
    const QSignalBlocker blocker(&combo);
    const QStringList keys = combo.property(valueWordKeysProperty).toStringList();
    for (int i = 0; i < combo.count(); ++i) {
        const QString value = combo.itemData(i).toString();
        if (value.isEmpty())
            continue;
        const QString word = i < keys.size() && !keys.at(i).isEmpty()
                                 ? RemoveAmpersands(UiText(keys.at(i)))
                                 : ValueWord(value);
        combo.setItemText(i, word.isEmpty() ? value : word);
    }
}

void translateComboBox(QComboBox *combo, const QString &text)
{
    // A language change is no choice of the author's: no change handler may
    // run, and the chosen item stays chosen in its new wording (a dialog that
    // translates every form must not empty the open editor's choices).
    const QSignalBlocker blocker(combo);
    const int chosen = combo->currentIndex();
    combo->clear();
    combo->clearEditText();
    combo->addItems(CutPieces(text));
    combo->setCurrentIndex(chosen < combo->count() ? chosen : -1);
}

void translateComponent(const formkit::Component &component)
{
    using formkit::Kind;
    QObject *object = component.object.data();
    const QString &name = component.name;
    auto *widget = qobject_cast<QWidget *>(object);
    if (component.kind == Kind::SpinEdit) {
        if (widget && name == QLatin1String("MaxIntentos")) {
            widget->move(150, widget->y());
            // 40 pixels, or what the widest number it takes needs beside its arrows.
            int width = 40;
            if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
                const int widest = std::max(std::abs(spin->minimum()), std::abs(spin->maximum()));
                width = std::max(width, spin->fontMetrics().horizontalAdvance(
                                            QString::number(widest)) + 24);
            }
            widget->setFixedWidth(width);
        }
        return;
    }
    const QString t = UiText(name);
    switch (component.kind) {
    case Kind::MenuItem:
        if (!t.isEmpty())
            setMenuItemText(object, t);
        break;
    case Kind::SpeedButton:
        if (widget && !t.isEmpty())
            widget->setToolTip(t);
        break;
    case Kind::StaticText:
    case Kind::Label:
        if (auto *label = qobject_cast<QLabel *>(object); label && !t.isEmpty())
            label->setText(t);
        if (component.kind == Kind::Label && widget) {
            if (name == QLatin1String("PanelFallidos"))
                widget->move(192, widget->y());
            else if (name == QLatin1String("PLetras") || name == QLatin1String("Destino"))
                widget->move(10, widget->y());
        }
        break;
    case Kind::Button:
    case Kind::CheckBox:
        if (auto *button = qobject_cast<QAbstractButton *>(object); button && !t.isEmpty())
            button->setText(t);
        if (component.kind == Kind::CheckBox && widget &&
            name == QLatin1String("PanelIntentosRematar"))
            widget->setFixedWidth(135);
        break;
    case Kind::TabSheet:
        if (auto *tab = qobject_cast<formkit::TabSheet *>(object); tab && !t.isEmpty())
            tab->setCaption(t);
        break;
    case Kind::GroupBox:
        if (auto *group = qobject_cast<QGroupBox *>(object)) {
            if (!t.isEmpty())
                group->setTitle(t);
            if (name == QLatin1String("GroupTempo"))
                group->setTitle(tempoCaption(UiText(QStringLiteral("Tempo"))));
            else if (name == QLatin1String("GroupIntentos"))
                group->setTitle(tempoCaption(UiText(QStringLiteral("Intentos"))));
        }
        break;
    case Kind::RadioGroup:
        if (auto *group = qobject_cast<formkit::RadioGroup *>(object); group && !t.isEmpty())
            translateRadioGroup(group, t);
        break;
    case Kind::ComboBox:
        if (auto *combo = qobject_cast<QComboBox *>(object)) {
            // A list of values takes its words value by value.
            if (combo->property(valueWordsProperty).toBool())
                showValueWords(*combo);
            else if (!t.isEmpty())
                translateComboBox(combo, t);
            combo->setFixedHeight(23);
        }
        break;
    default:
        break;
    }
}

// Two captions of the main window composed from several texts.
void translateMainWindowItems()
{
    formkit::Form *main = formkit::forms::find(QStringLiteral("PrincipalW"));
    if (!main)
        return;
    // Without any of their texts (no language loaded) the items keep their design captions.
    auto compose = [main](const char *name, const QString &first, const QString &joint,
                          const QString &second) {
        QObject *item = main->findComponent(QString::fromLatin1(name));
        if (item && !(first.isEmpty() && second.isEmpty()))
            setMenuItemText(item, first + joint + second);
    };
    compose("MenuFraIma", UiText(QStringLiteral("Frases1")), QStringLiteral(", "),
            UiText(QStringLiteral("imaxes")));
    compose("imaxesSon", UiText(QStringLiteral("ClaImaxes")).remove(QLatin1Char('&')),
            QStringLiteral(" / "), UiText(QStringLiteral("Sons")));
}

const char *const textKeyProperty = "plexonTextKey";
const char *const hintKeyProperty = "plexonHintKey";

// The text of a caption key: "key" or "key" + "\x1f" + piece.
QString keyedText(const QVariant &stored)
{
    const QString spec = stored.toString();
    const qsizetype cut = spec.indexOf(QChar(0x1f));
    if (cut < 0)
        return UiText(spec);
    return CutPieces(UiText(spec.left(cut))).value(spec.mid(cut + 1).toInt());
}

QString keySpec(const QString &key, int piece)
{
    return piece < 0 ? key : key + QChar(0x1f) + QString::number(piece);
}

const char *const defaultKeyProperty = "plexonDefaultKey";
const char *const linkProperty = "plexonLink";
const char *const defaultTextProperty = "plexonDefaultText";

// The row of a heading that stands in the view's header, over a grid whose rows are all data.
constexpr int ColumnHeadRow = -1;

// Marks a grid that has headings made of interface texts (GridHeadings).
const char *const headingKeysProperty = "plexonHeadingKeys";

// The headings of a grid made of interface texts, each by its row and column, kept on the grid.
class GridHeadings : public QObject
{
public:
    explicit GridHeadings(formkit::StringGrid &grid)
        : QObject(&grid)
    {
        setObjectName(QStringLiteral("plexonGridHeadings"));
    }
    QMap<std::pair<int, int>, std::function<QString()>> texts;
};

GridHeadings &headingsOf(formkit::StringGrid &grid)
{
    auto *headings = grid.findChild<GridHeadings *>(QStringLiteral("plexonGridHeadings"),
                                                    Qt::FindDirectChildrenOnly);
    if (!headings) {
        headings = new GridHeadings(grid);
        grid.setProperty(headingKeysProperty, true);
    }
    return *headings;
}

// The composition of a caption made of several texts, kept on its widget.
class ComposedCaption : public QObject
{
public:
    ComposedCaption(QWidget *widget, std::function<QString()> compose)
        : QObject(widget)
        , m_compose(std::move(compose))
    {
        setObjectName(QStringLiteral("plexonComposedCaption"));
    }
    QString text() const { return m_compose(); }

private:
    std::function<QString()> m_compose;
};

void setCaption(QWidget *widget, const QString &text)
{
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(text);
    else if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(widget))
        group->setTitle(text);
    else if (auto *tab = qobject_cast<formkit::TabSheet *>(widget))
        tab->setCaption(text);
}

void applyHeadings(formkit::StringGrid &grid)
{
    // Headings only: a cell that has become the author's keeps its text.
    const QSignalBlocker blocker(&grid);
    for (auto at = headingsOf(grid).texts.cbegin(); at != headingsOf(grid).texts.cend(); ++at) {
        const auto [row, column] = at.key();
        const QString text = at.value()();
        if (text.isEmpty())
            continue;
        if (row == ColumnHeadRow) {
            auto *head = grid.horizontalHeaderItem(column);
            if (!head)
                grid.setHorizontalHeaderItem(column, head = new QTableWidgetItem);
            head->setText(text);
        } else if (grid.isFixed(column, row)) {
            grid.setCell(column, row, text);
        }
    }
}

// A dynamic property of object among its names (dynamicPropertyNames()), without the search of
// its class's own properties by name that QObject::property starts with: a language change asks
// every widget and action for several keys, and that search was most of its time.
QVariant keyProperty(const QObject *object, const QList<QByteArray> &names, const char *name)
{
    const auto named = [name](const QByteArray &n) { return n == name; };
    return std::any_of(names.begin(), names.end(), named) ? object->property(name) : QVariant();
}

void applyPropertyKeys(QWidget *widget, const QList<QByteArray> &names)
{
    if (keyProperty(widget, names, headingKeysProperty).isValid())
        if (auto *grid = qobject_cast<formkit::StringGrid *>(widget))
            applyHeadings(*grid);
    if (const QVariant key = keyProperty(widget, names, defaultKeyProperty); key.isValid()) {
        auto *edit = qobject_cast<QLineEdit *>(widget);
        const QString text = RemoveAmpersands(UiText(key.toString()));
        if (edit && !text.isEmpty() &&
            edit->text() == keyProperty(widget, names, defaultTextProperty).toString()) {
            const QSignalBlocker blocker(edit);
            edit->setText(text);
            edit->setProperty(defaultTextProperty, text);
        }
    }
    if (const QVariant key = keyProperty(widget, names, textKeyProperty); key.isValid()) {
        if (const QString text = keyedText(key); !text.isEmpty()) {
            if (auto *label = qobject_cast<QLabel *>(widget)) {
                const QString address = keyProperty(widget, names, linkProperty).toString();
                label->setText(address.isEmpty()
                                   ? text
                                   : QStringLiteral("<a href=\"%1\">%2</a>")
                                         .arg(address.toHtmlEscaped(), text.toHtmlEscaped()));
            }
            else if (auto *button = qobject_cast<QAbstractButton *>(widget))
                button->setText(text);
            else if (auto *options = qobject_cast<formkit::RadioGroup *>(widget))
                translateRadioGroup(options, text);
            else if (auto *group = qobject_cast<QGroupBox *>(widget))
                group->setTitle(text);
            else if (auto *tab = qobject_cast<formkit::TabSheet *>(widget))
                tab->setCaption(text);
        }
    }
    if (const QVariant key = keyProperty(widget, names, hintKeyProperty); key.isValid())
        if (const QString text = keyedText(key); !text.isEmpty())
            widget->setToolTip(text);
    if (keyProperty(widget, names, valueWordsProperty).toBool())
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            showValueWords(*combo);
}

void applyKeys(QWidget *widget)
{
    if (auto *composed = widget->findChild<ComposedCaption *>(
            QStringLiteral("plexonComposedCaption"), Qt::FindDirectChildrenOnly))
        setCaption(widget, composed->text());
    applyPropertyKeys(widget, widget->dynamicPropertyNames());
    for (QAction *action : widget->actions())
        if (const QVariant key =
                keyProperty(action, action->dynamicPropertyNames(), textKeyProperty);
            key.isValid())
            if (const QString text = keyedText(key); !text.isEmpty()) {
                action->setText(text);
                action->setToolTip(text);
            }
}

} // namespace

void SetTextKey(QWidget *widget, const QString &key, int piece)
{
    widget->setProperty(textKeyProperty, keySpec(key, piece));
    applyKeys(widget);
}

bool HasValueWord(const QString &value)
{
    // The stylesheet values the editors offer as choices, each with its word.
    static const QStringList values = {
        QStringLiteral("dashed"),    QStringLiteral("dotted"),    QStringLiteral("double"),
        QStringLiteral("groove"),    QStringLiteral("hidden"),    QStringLiteral("inset"),
        QStringLiteral("none"),      QStringLiteral("outset"),    QStringLiteral("ridge"),
        QStringLiteral("solid"),     QStringLiteral("inherit"),   QStringLiteral("bottom"),
        QStringLiteral("center"),    QStringLiteral("left"),      QStringLiteral("right"),
        QStringLiteral("top"),       QStringLiteral("no-repeat"), QStringLiteral("repeat"),
        QStringLiteral("repeat-x"),  QStringLiteral("repeat-y"),  QStringLiteral("auto"),
        QStringLiteral("cover"),     QStringLiteral("contain"),   QStringLiteral("justify"),
        QStringLiteral("normal"),    QStringLiteral("bold"),      QStringLiteral("bolder"),
        QStringLiteral("lighter")};
    return values.contains(value);
}

QString ValueWord(const QString &value)
{
    const QString word = UiText(valueWordKey(value));
    return word.isEmpty() ? value : word;
}

void ShowValueWords(QComboBox *combo)
{
    combo->setProperty(valueWordsProperty, true);
    showValueWords(*combo);
}

void ShowValueWords(QComboBox *combo, const QStringList &wordKeys)
{
    combo->setProperty(valueWordKeysProperty, wordKeys);
    ShowValueWords(combo);
}

void OfferValues(QComboBox *combo, const QStringList &values)
{
    formkit::SetValueItems(*combo, values);
    ShowValueWords(combo);
}

void SetComposedText(QWidget *widget, std::function<QString()> compose)
{
    if (!widget)
        return;
    delete widget->findChild<ComposedCaption *>(QStringLiteral("plexonComposedCaption"),
                                                Qt::FindDirectChildrenOnly);
    auto *composed = new ComposedCaption(widget, std::move(compose));
    setCaption(widget, composed->text());
}

void SetHeadingKey(formkit::StringGrid &grid, int column, const QString &key, int piece, int row)
{
    const QString spec = keySpec(key, piece);
    SetComposedHeading(grid, column, [spec] { return keyedText(spec); }, row);
}

void SetColumnHeadKey(formkit::StringGrid &grid, int column, const QString &key)
{
    const QString spec = keySpec(key, -1);
    headingsOf(grid).texts.insert({ColumnHeadRow, column}, [spec] { return keyedText(spec); });
    grid.horizontalHeader()->show();
    applyHeadings(grid);
}

void SetComposedHeading(formkit::StringGrid &grid, int column, std::function<QString()> compose,
                        int row)
{
    const QString text = compose();
    headingsOf(grid).texts.insert({row, column}, std::move(compose));
    // Set now as the grid stands, fixed or not yet.
    grid.setCell(column, row, text);
}

void SetHintKey(QWidget *widget, const QString &key, int piece)
{
    widget->setProperty(hintKeyProperty, keySpec(key, piece));
    applyKeys(widget);
}

void SetDefaultTextKey(QLineEdit *edit, const QString &key)
{
    // A field holds no menu mnemonic: "&File" starts as "File".
    edit->setText(RemoveAmpersands(UiText(key)));
    edit->setProperty(defaultTextProperty, edit->text());
    edit->setProperty(defaultKeyProperty, key);
}

void SetActionKey(QAction *action, const QString &key)
{
    action->setProperty(textKeyProperty, keySpec(key, -1));
    if (const QString text = UiText(key); !text.isEmpty()) {
        action->setText(text);
        action->setToolTip(text);
    }
}

void SetLinkKey(QLabel *label, const QString &key, const QString &address)
{
    label->setTextFormat(Qt::RichText);
    // A label made a link a second time keeps one opener.
    if (!label->property(linkProperty).isValid())
        QObject::connect(label, &QLabel::linkActivated, label, [](const QString &target) {
            formkit::guarded([&] { OpenInBrowser(target); });
        });
    label->setProperty(linkProperty, address);
    SetTextKey(label, key);
}

QLabel *KeyedLabel(const QString &key, const QString &designCaption, QWidget *parent, int piece)
{
    auto *label = new QLabel(designCaption, parent);
    SetTextKey(label, key, piece);
    return label;
}

void ApplyTextKeys(QWidget *root)
{
    applyKeys(root);
    const QList<QWidget *> inside = root->findChildren<QWidget *>();
    for (QWidget *widget : inside)
        applyKeys(widget);
}

const std::array<Language, 13> &Languages()
{
    return languageTable;
}

const Language *FindLanguage(const QString &letter)
{
    if (letter.size() != 1)
        return nullptr;
    for (const Language &language : languageTable)
        if (language.letter == letter[0])
            return &language;
    return nullptr;
}

const Language *LanguageAt(int dialogIndex)
{
    for (const Language &language : languageTable)
        if (language.dialogIndex == dialogIndex)
            return &language;
    return nullptr;
}

QString LanguageFilePath(const Language &language)
{
    return ProgramFolder + QStringLiteral("BaseConfig/") + QString::fromUtf8(language.file);
}

void LoadUiKeys()
{
    UiKeys.clear();
    UiKeys = loadList(ProgramFolder + QStringLiteral("BaseConfig/parametro.idi"));
}

namespace {

// What Qt draws itself in a language: the catalogue of Qt's texts in it
// (Debian's translations of Qt) where there is one, the nearest catalogue
// Qt ships for what that one lacks or where there is none, and the locale of
// the system's names of file types in the file dialogs.
struct QtLanguage
{
    char letter;
    const char *own;
    const char *nearest;
    const char *locale;
};
constexpr QtLanguage qtLanguages[] = {
    {'G', "qt_gl", "qt_es", "gl_ES"},       {'C', "qt_es", "", "es_ES"},
    {'A', "qt_ca", "qt_es", "ca_ES"},       {'E', "", "qt_es", "eu_ES"},
    {'P', "qt_pt_PT", "qt_pt_BR", "pt_PT"}, {'I', "", "", "en_GB"},
    {'F', "qt_fr", "", "fr_FR"},            {'S', "", "qt_es", "es_ES"},
    {'B', "qt_pt_BR", "qt_pt_PT", "pt_BR"}, {'R', "qt_ru", "", "ru_RU"},
    {'U', "", "", "ro_RO"},                 {'T', "", "qt_es", "es_ES"},
    {'L', "qt_it", "", "it_IT"},
};

const QtLanguage *qtLanguageOf(QChar letter)
{
    for (const QtLanguage &language : qtLanguages)
        if (letter == QLatin1Char(language.letter))
            return &language;
    return nullptr;
}

// The texts Qt draws itself in the program's windows (the answers of a
// question box, the menu of a text field, the file dialogs) in the interface
// language. The program's own words speak first where they name what the
// program shows (the filter line of its file dialogs); then Qt's catalogue of
// the language; then the program's texts where that has none of them (the
// answers of a question in Galician); then the nearest catalogue.
class InterfaceTextsForQt : public QTranslator
{
public:
    explicit InterfaceTextsForQt(const QtLanguage *language)
    {
        if (!language)
            return;
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        const auto load = [&folder](const char *name, std::unique_ptr<QTranslator> &catalogue) {
            catalogue = std::make_unique<QTranslator>();
            if (!*name || !catalogue->load(QString::fromLatin1(name), folder))
                catalogue.reset();
        };
        load(language->own, m_own);
        load(language->nearest, m_nearest);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *source, const char *disambiguation,
                      int n) const override
    {
        struct Text
        {
            const char *context;
            const char *source;
            const char *key;
        };
        if (!context || !source)
            return {};
        static const Text ownWords[] = {
            {"QFileDialog", "Files of type:", "QtTiposArquivo"},
        };
        for (const Text &text : ownWords)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                if (const QString own = UiText(QString::fromLatin1(text.key)); !own.isEmpty())
                    return own;
        if (m_own)
            if (const QString found = m_own->translate(context, source, disambiguation, n);
                !found.isEmpty())
                return found;
        static const Text texts[] = {
            {"QPlatformTheme", "&Yes", "RespostaSi"},
            {"QPlatformTheme", "&No", "RespostaNon"},
            {"QPlatformTheme", "OK", "eAceptar"},
            {"QPlatformTheme", "Cancel", "PalabraCancelar"},
            {"QAbstractSpinBox", "&Step up", "MenuPasoArriba"},
            {"QAbstractSpinBox", "Step &down", "MenuPasoAbaixo"},
            // The colour dialog's button and the file dialogs' type column,
            // which no catalogue of Qt 6.4 holds in Galician or European Portuguese.
            {"QColorDialog", "&Pick Screen Color", "QtCorPantalla"},
            {"QAbstractFileIconProvider", "Folder", "Carpeta"},
            // What a teacher reads in the program's own file dialogs, for the
            // languages Qt has no catalogue of (Basque, Romanian...): without
            // them the dialog would speak English or the nearest language.
            {"QFileDialog", "Open", "BAbrir"},
            {"QFileDialog", "Save As", "BGardarComo"},
            {"QFileDialog", "Find Directory", "EscollerCartafol"},
            {"QFileDialog", "Look in:", "QtFdBuscarEn"},
            {"QFileDialog", "File &name:", "QtFdNomeArquivo"},
            {"QFileDialog", "Directory:", "QtFdCarpeta"},
            {"QFileDialog", "&Open", "QtFdAbrir"},
            {"QFileDialog", "&Save", "QtFdGardar"},
            {"QFileDialog", "&Choose", "QtFdEscoller"},
            {"QFileDialog", "Back", "QtFdAtras"},
            {"QFileDialog", "Forward", "QtFdAdiante"},
            {"QFileDialog", "Parent Directory", "QtFdCarpetaPai"},
            {"QFileDialog", "Create New Folder", "QtFdCrearCarpeta"},
            {"QFileDialog", "List View", "QtFdVistaLista"},
            {"QFileDialog", "Detail View", "QtFdVistaDetalle"},
            {"QFileDialog", "&Rename", "QtFdRenomear"},
            {"QFileDialog", "&Delete", "QtFdBorrar"},
            {"QFileDialog", "Show &hidden files", "QtFdOcultos"},
            {"QFileDialog", "&New Folder", "QtFdNovaCarpeta"},
            {"QFileSystemModel", "Name", "QtFdNome"},
            {"QFileSystemModel", "Size", "QtFdTamano"},
            {"QFileSystemModel", "Type", "QtFdTipo"},
            {"QFileSystemModel", "Date Modified", "QtFdData"},
            {"QFileSystemModel", "Computer", "QtFdComputador"},
        };
        // The text fields' menu, alike in a line and in a box of text.
        static const Text editing[] = {
            {"", "&Undo", "CkUndo"},   {"", "&Redo", "CkRedo"},
            {"", "Cu&t", "CkCut"},     {"", "&Copy", "CkCopy"},
            {"", "&Paste", "CkPaste"}, {"", "Delete", "MBorraT"},
            {"", "Select All", "CkSelectAll"},
        };
        // A program text the language files lack leaves it to the nearest catalogue.
        for (const Text &text : texts)
            if (qstrcmp(context, text.context) == 0 && qstrcmp(source, text.source) == 0)
                if (const QString own = UiText(QString::fromLatin1(text.key)); !own.isEmpty())
                    return own;
        if (qstrcmp(context, "QLineEdit") == 0 || qstrcmp(context, "QWidgetTextControl") == 0)
            for (const Text &text : editing)
                if (qstrcmp(source, text.source) == 0)
                    return UiText(QString::fromLatin1(text.key));
        return m_nearest ? m_nearest->translate(context, source, disambiguation, n) : QString();
    }

private:
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_nearest;
};

// Qt's dialogs and menus follow every change of the interface language.
void installQtTranslation(const Language &language)
{
    static InterfaceTextsForQt *installed = nullptr;
    const QtLanguage *qt = qtLanguageOf(language.letter);
    formkit::setDialogLocale(qt ? QLocale(QString::fromLatin1(qt->locale)) : QLocale());
    if (!QCoreApplication::instance())
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = new InterfaceTextsForQt(qt);
    QCoreApplication::installTranslator(installed);
}

} // namespace

void LoadLanguageFile(const Language &language)
{
    UiTexts.clear();
    UiTexts = loadList(LanguageFilePath(language));
    installQtTranslation(language);
}

BorrowedLanguageTexts::BorrowedLanguageTexts(const Language &language)
    : m_interfaceTexts(UiTexts)
{
    UiTexts = loadList(LanguageFilePath(language));
}

BorrowedLanguageTexts::~BorrowedLanguageTexts()
{
    UiTexts = std::move(m_interfaceTexts);
}

bool LoadLanguage(const QString &letter)
{
    UiTexts.clear();
    const Language *language = FindLanguage(letter);
    if (!language)
        return false;
    LoadLanguageFile(*language);
    return true;
}

bool LoadLanguageAt(int dialogIndex)
{
    UiTexts.clear();
    const Language *language = LanguageAt(dialogIndex);
    if (!language)
        return false;
    LoadLanguageFile(*language);
    return true;
}

namespace {

// A hash of key that ignores the case of a-z, as the key comparison does.
size_t foldedHash(const QString &key)
{
    size_t hash = 14695981039346656037u;
    for (const QChar c : key) {
        char16_t unit = c.unicode();
        if (unit >= u'a' && unit <= u'z')
            unit -= 32;
        hash = (hash ^ unit) * 1099511628211u;
    }
    return hash ^ (hash >> 32); // the table takes the low bits
}

// The line of key in UiKeys (the first of equal keys) through an open-addressed
// table of lines, made again whenever UiKeys is no longer the list it was made
// from. The copy kept here shares UiKeys' data, so any change to UiKeys
// (loaded again, assigned, edited in place) gives it data of its own at
// another address.
int indexedLine(const QString &wanted)
{
    static QStringList indexedKeys;
    static std::vector<int> slots;
    // Read only: a writing access would detach UiKeys from the copy.
    const QStringList &keys = UiKeys;
    if (slots.empty() || indexedKeys.constData() != keys.constData() ||
        indexedKeys.size() != keys.size()) {
        size_t size = 16;
        while (size < size_t(keys.size()) * 2)
            size *= 2;
        slots.assign(size, -1);
        for (qsizetype i = 0; i < keys.size(); ++i)
            for (size_t at = foldedHash(keys[i]) & (size - 1);; at = (at + 1) & (size - 1)) {
                if (slots[at] < 0) {
                    slots[at] = int(i);
                    break;
                }
                if (formkit::sameNameIgnoringAsciiCase(keys[slots[at]], keys[i]))
                    break; // an earlier line holds the same key
            }
        indexedKeys = keys;
    }
    const size_t mask = slots.size() - 1;
    for (size_t at = foldedHash(wanted) & mask; slots[at] >= 0; at = (at + 1) & mask)
        if (formkit::sameNameIgnoringAsciiCase(keys[slots[at]], wanted))
            return slots[at];
    return -1;
}

} // namespace

int FindUiKey(const QString &key)
{
    return indexedLine(isSharedTextPrefix(key) ? formkit::copyBytes(key, 4, 500) : key);
}

QString UiText(const QString &key)
{
    return UiTexts.value(FindUiKey(key));
}

QStringList CutPieces(const QString &text)
{
    QStringList pieces;
    QString piece;
    for (const QChar c : text) {
        if (c == QLatin1Char('#')) {
            pieces << piece;
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.isEmpty())
        pieces << piece;
    return pieces;
}

void TranslateForms()
{
    translateMainWindowItems();
    // Copies: translating must not be disturbed by a form or component list that changes.
    const std::vector<formkit::Form *> forms = formkit::forms::all();
    for (formkit::Form *form : forms)
        TranslateForm(*form);
    // Forms that compose texts of their own (the main window's status and
    // title) hear of the change.
    for (formkit::Form *form : formkit::forms::all()) {
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(form, &change);
    }
}

void TranslateForm(formkit::Form &form)
{
    const std::vector<formkit::Component> components = form.components();
    for (const formkit::Component &component : components)
        if (component.object)
            translateComponent(component);
    ApplyTextKeys(&form);
}

QString CurrentLanguageLetter()
{
    return currentLetter;
}

const Language *CurrentLanguage()
{
    return FindLanguage(currentLetter);
}

void SetCurrentLanguage(const QString &letter)
{
    const Language *chosen = FindLanguage(letter);
    currentLetter = chosen ? letter : QString();
    formkit::Form *main = formkit::forms::find(QStringLiteral("PrincipalW"));
    if (!main)
        return;
    for (const Language &language : languageTable) {
        if (auto *item = main->find<QAction>(QString::fromUtf8(language.menuItem))) {
            const QSignalBlocker blocker(item);
            item->setChecked(&language == chosen);
        }
    }
}

bool SelectLanguage(const QString &letter)
{
    SetCurrentLanguage(letter);
    return LoadLanguage(letter);
}

void ChooseLanguage(const QString &letter)
{
    SelectLanguage(letter);
    TranslateForms();
}

} // namespace shell
