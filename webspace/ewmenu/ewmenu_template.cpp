// The design templates: one folder of the installation's "Plantillas" per
// template, whose key file "EspazoWeb.txt" gives the style controls their
// values and names the jQuery UI theme of the menus.

#include "ewmenu_editor.h"

#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/control_table.h"
#include "shell/globals.h"
#include "shell/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>

namespace webspace {

namespace {

// Built anew from the combo's current text at each call, so a changed selection counts at once.
// ProgramFolder has to end in a slash, and so does the result: with "Azul" chosen, callers append
// a file name straight to ".../Plantillas/Azul/".
QString templateFolder(const formkit::Form &form)
{
    return shell::ProgramFolder + QStringLiteral("Plantillas/") +
           shell::ControlNamed<QComboBox>(form, "ComboTema")->currentText() + QLatin1Char('/');
}

// Returns the error instead of throwing it, so that each caller writes the throw itself and its
// code path visibly ends there.
formkit::Error badValue(const QString &key, const QString &value)
{
    return formkit::Error(QStringLiteral("\"") + value + QStringLiteral("\" (") + key +
                          QStringLiteral(") is not a valid value"));
}

// Blanks around the number are accepted and a minus sign too; the callers check ranges. Empty text
// or "12px" is an error, so a key with nothing after it cannot pass as zero.
int wholeNumber(const QString &key, const QString &value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    if (!ok)
        throw badValue(key, value);
    return number;
}

// A colour as the component library writes it: "$" and eight hexadecimal
// digits holding 00, blue, green and red; a decimal number; or a colour name.
int colourValue(const QString &key, const QString &value)
{
    // Red sits in the lowest byte, as in the "$" form: "clRed", "clred", "$000000FF" and "255" all
    // give 255, while blue is 0xFF0000.
    static const std::pair<const char *, int> names[] = {
        {"clBlack", 0x000000},  {"clMaroon", 0x000080}, {"clGreen", 0x008000},
        {"clOlive", 0x008080},  {"clNavy", 0x800000},   {"clPurple", 0x800080},
        {"clTeal", 0x808000},   {"clGray", 0x808080},   {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},    {"clLime", 0x00FF00},   {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},   {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},  {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},  {"clMedGray", 0xA4A0A0},
    };
    const QString text = value.trimmed();
    for (const auto &[name, colour] : names)
        if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return colour;
    bool ok = false;
    int colour = 0;
    if (text.startsWith(QLatin1Char('$')))
        colour = static_cast<int>(text.mid(1).toUInt(&ok, 16));
    else
        colour = text.toInt(&ok);
    // The cast to int turns large hexadecimal values negative: "$FFFFFFFF" becomes -1 and is
    // refused here, and "$01000000" fails the upper limit. What passes is a plain three-byte
    // colour.
    if (!ok || colour < 0 || colour > 0xFFFFFF)
        throw badValue(key, value);
    return colour;
}

// Decides both how the text of a key is read and which widget class SpeedButton22Click asks for,
// so the form of a table row must fit the class of its component.
enum class ValueForm { Picture, Index, Colour, SizeStep, Flag, Number, Theme };

struct TemplateKey
{
    // The colon belongs to the key. ReadTemplateValue compares beginnings of lines, and without it
    // "FondoPaxina" would also match the line of "FondoPaxinaBackPos:".
    const char *key;
    const char *component;
    ValueForm form;
};

// The keys in the order they are applied.
constexpr TemplateKey templateKeys[] = {
    {"FondoPaxina:", "FondoPaxina", ValueForm::Picture},
    {"FondoPaxinaBackPos:", "backPositionPaxina", ValueForm::Index},
    {"FondoPaxinaBackRep:", "backRepeatPaxina", ValueForm::Index},
    {"FondoPaxinaBackColor:", "cPaxina", ValueForm::Colour},
    {"EditFondoCabeFontTitTama:", "tamaFontTitulo", ValueForm::SizeStep},
    {"EditFondoCabeFontTitNegrita:", "negritaTitulo", ValueForm::Flag},
    {"EditFondoCabeFontTitCursiva:", "cursivaTitulo", ValueForm::Flag},
    {"EditFondoCabeFontTitColor:", "cTitulo", ValueForm::Colour},
    {"EditFondoCabeFontSubTama:", "tamaFontSubTitulo", ValueForm::SizeStep},
    {"EditFondoCabeFontSubNegrita:", "negritaSubtitulo", ValueForm::Flag},
    {"EditFondoCabeFontSubCursiva:", "cursivaSubtitulo", ValueForm::Flag},
    {"EditFondoCabeFontSubColor:", "cSubTitulo", ValueForm::Colour},
    {"EditFondoAlto:", "altoTitulo", ValueForm::Number},
    {"BorderWidthTitulo:", "BorderWidthTitulo", ValueForm::Index},
    {"BorderStyleTitulo:", "BorderStyleTitulo", ValueForm::Index},
    {"BorderTituloColor:", "cBordeTitulo", ValueForm::Colour},
    {"EditFondoCabe:", "EditFondoCabe", ValueForm::Picture},
    {"EditFondoCabePos:", "backPositionCabe", ValueForm::Index},
    {"EditFondoCabeRep:", "backRepeatCabe", ValueForm::Index},
    {"EditFondoCabeColor:", "cFondoCabe", ValueForm::Colour},
    {"AnchoTotal:", "AnchoTotal", ValueForm::Number},
    {"BorderWidthFora:", "borderWidthFora", ValueForm::Index},
    {"BorderStyleFora:", "borderStyleFora", ValueForm::Index},
    {"BorderForaColor:", "colorBorde", ValueForm::Colour},
    {"fondoPrincipal:", "fondoPrincipal", ValueForm::Picture},
    {"EditFondoForaPos:", "backPositionFora", ValueForm::Index},
    {"EditFondoForaRep:", "backRepeatFora", ValueForm::Index},
    {"EditFondoForaColor:", "cPrincipal", ValueForm::Colour},
    {"AltoCentro:", "altoCentro", ValueForm::Number},
    {"BorderWidthCentro:", "BorderWidthCentro", ValueForm::Index},
    {"BorderStyleCentro:", "BorderStyleCentro", ValueForm::Index},
    {"BorderCentroColor:", "cBordeCentro", ValueForm::Colour},
    {"EfondoCentro:", "EFondoCentro", ValueForm::Picture},
    {"EditFondoCentroPos:", "backPositionCentro", ValueForm::Index},
    {"EditFondoCentroRep:", "BackRepeatCentro", ValueForm::Index},
    {"EditFondoCentroColor:", "cFondoCentro", ValueForm::Colour},
    {"FontePeTama:", "tamaFontPe", ValueForm::SizeStep},
    {"FontePeNegrita:", "negritaPe", ValueForm::Flag},
    {"FontePeCursiva:", "cursivaPe", ValueForm::Flag},
    {"FontePeColor:", "cPe", ValueForm::Colour},
    {"AltoPe:", "altoPe", ValueForm::Number},
    {"BorderWidthPe:", "BorderWidthPe", ValueForm::Index},
    {"BorderStylePe:", "BorderStylePe", ValueForm::Index},
    {"BorderPeColor:", "cBordePe", ValueForm::Colour},
    {"EfondoPe:", "EFondoPe", ValueForm::Picture},
    {"EditFondoPePos:", "backPositionPe", ValueForm::Index},
    {"EditFondoPeRep:", "backRepeatPe", ValueForm::Index},
    {"EditFondoPeColor:", "cFondoPe", ValueForm::Colour},
    {"TemaUI:", "ListaTemas", ValueForm::Theme},
};
// Adding or dropping a row stops the build until this count is changed as well, so a key cannot
// get lost unnoticed.
static_assert(std::size(templateKeys) == 49);

// Hidden by CopiaDatosClick and shown again by PalabraCancelarClick; both go through this one
// list, so a group added here is covered in both directions.
const char *const styleGroups[] = {"GrupoPaxina2", "AreaVisible2", "Cabeceira2", "EspazoCentral2",
                                   "PaquetePe2"};

} // namespace

// Opens and reads the key file afresh for each key. The first line that begins with the key wins,
// case included, and the rest of it comes back untrimmed: "AltoPe:40" gives "40". A key with
// nothing behind it gives an empty string, whereas an absent key throws.
QString TEWmenuW::ReadTemplateValue(const QString &key) const
{
    QFile file(templateFolder(*this) + QStringLiteral("EspazoWeb.txt"));
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(QStringLiteral("Cannot open file \"") + file.fileName() + QLatin1Char('"'));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        // Splitting at the line feed leaves the carriage return of a Windows line in place; the
        // flag "S" would then no longer equal "S", and picture names would end in a stray
        // character.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(key))
            return line.mid(key.size());
    }
    throw formkit::Error(QStringLiteral("No \"") + key + QStringLiteral("\" in ") + file.fileName());
}

// Opens the template panel in place of the style groups; no style value changes yet. The preview
// comes first because it throws when the template has no picture, and the style groups then stay
// visible.
void TEWmenuW::CopiaDatosClick()
{
    if (!ComboTemaChange())
        return;
    for (const char *name : styleGroups)
        shell::ControlNamed<QWidget>(*this, name)->hide();
    shell::ControlNamed<QWidget>(*this, "GrupoPlantilla")->show();
}

bool TEWmenuW::ComboTemaChange()
{
    auto *preview = shell::ControlNamed<formkit::ImageView>(*this, "mostraImaxe");
    const QString picture = templateFolder(*this) + QStringLiteral("exemplo.jpg");
    if (!QFile::exists(picture)) {
        // Cleared before the throw, so the picture of the template chosen before does not stay
        // beside the new name.
        preview->clearImage();
        throw formkit::Error(QStringLiteral("Cannot open file \"") + picture + QLatin1Char('"'));
    }
    preview->loadFromFile(picture);
    return true;
}

// Applies the chosen template key by key, in table order. An error stops at its key: the controls
// of earlier keys keep their new values, and the template panel stays open because the closing
// call is not reached.
void TEWmenuW::SpeedButton22Click()
{
    for (const TemplateKey &entry : templateKeys) {
        const QString key = QString::fromLatin1(entry.key);
        const QString value = ReadTemplateValue(key);
        switch (entry.form) {
        case ValueForm::Picture:
            // An empty value empties the field, meaning no picture; prefixing it too would leave
            // the bare path of the images folder. "fondo.png" becomes the template's folder plus
            // "images/fondo.png".
            shell::ControlNamed<QLineEdit>(*this, entry.component)
                ->setText(value.isEmpty() ? QString()
                                          : templateFolder(*this) + QStringLiteral("images/") + value);
            break;
        case ValueForm::Index: {
            auto *list = shell::ControlNamed<QComboBox>(*this, entry.component);
            const int index = wholeNumber(key, value);
            // -1 is let through because a combo box takes it as no selection. A list of four
            // entries thus accepts -1 to 3, and anything else is reported with its key.
            if (index < -1 || index >= list->count())
                throw badValue(key, value);
            list->setCurrentIndex(index);
            break;
        }
        case ValueForm::Colour:
            shell::ControlNamed<formkit::ColorButton>(*this, entry.component)
                ->setButtonColor(colourValue(key, value));
            break;
        case ValueForm::SizeStep:
            // The file holds a step, not a size: 0 gives 8, 3 gives 14 and 10 gives 28. The spin
            // box then holds the result within its own range.
            shell::ControlNamed<QSpinBox>(*this, entry.component)->setValue(2 * wholeNumber(key, value) + 8);
            break;
        case ValueForm::Number:
            shell::ControlNamed<QSpinBox>(*this, entry.component)->setValue(wholeNumber(key, value));
            break;
        case ValueForm::Flag:
            // Just an exact "S" ticks the box; any other text, "s" or an empty value included,
            // unticks it without an error.
            shell::ControlNamed<QCheckBox>(*this, entry.component)->setChecked(value == QLatin1String("S"));
            break;
        case ValueForm::Theme: {
            // A theme the installation lacks leaves the choice as it was.
            auto *themes = shell::ControlNamed<QComboBox>(*this, entry.component);
            const int found = themes->findText(value, Qt::MatchExactly);
            if (found >= 0)
                themes->setCurrentIndex(found);
            break;
        }
        }
    }
    // Closing after applying is the same as cancelling, since that method changes visibility and
    // no values.
    PalabraCancelarClick();
}

// Undoes what CopiaDatosClick did to the panels. It resets no style control, which is why it can
// also serve as the last step of SpeedButton22Click.
void TEWmenuW::PalabraCancelarClick()
{
    shell::ControlNamed<QWidget>(*this, "GrupoPlantilla")->hide();
    for (const char *name : styleGroups)
        shell::ControlNamed<QWidget>(*this, name)->show();
}

} // namespace webspace
