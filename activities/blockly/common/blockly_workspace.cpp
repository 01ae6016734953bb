/*
 * Writes the workspace that a Blockly page loads in its frame: the HTML with toolbox and options,
 * the block definitions and the code generators. Two tables, one for each activity type, pair a
 * block with the check box that offers it and with the fields that hold its texts.
 * WriteBlocklyWorkspace brings the pieces together and needs the library and the "blocks/js"
 * folder to be in place already. Toolbox, definitions and generators are chosen by the same check
 * boxes, so an offered block must appear in all three.
 */
#include "blockly_workspace.h"

#include "formkit/form.h"
#include "pagekit/page_frame.h"
#include "pagekit/page_head.h"
#include "pagekit/page_text.h"
#include "shell/folders.h"
#include "shell/language.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <functional>

namespace activities::blockly {

namespace {

using pagekit::FieldChecked;
using pagekit::FieldText;
using pagekit::Quoted;

// A block the toolbox may offer: its type, the check box that offers it,
// and what fills its definition's placeholders.
struct OfferedBlock
{
    // Also the file name of the block's definition and generator assets, so the type and the two
    // files must be named alike.
    const char *type;
    const char *offeredBy;
    // A function and not a finished table, because the block lists are built once while the texts
    // must come from the form being written.
    std::function<QHash<QString, QString>(const formkit::Form &)> texts;
};

QString quotedField(const formkit::Form &form, const char *name)
{
    return Quoted(FieldText(form, QString::fromLatin1(name)));
}

// The text fields of a block's definition, each through the script escaper.
std::function<QHash<QString, QString>(const formkit::Form &)>
fields(std::initializer_list<std::pair<const char *, const char *>> list)
{
    // Copies the pairs because an initializer_list's array ends with the expression that made it,
    // while the returned function lives on in the static tables. The names inside are string
    // literals, so keeping their pointers is enough.
    const std::vector<std::pair<const char *, const char *>> pairs(list);
    return [pairs](const formkit::Form &form) {
        QHash<QString, QString> values;
        for (const auto &[placeholder, field] : pairs)
            values.insert(QString::fromLatin1(placeholder), quotedField(form, field));
        return values;
    };
}

QString angleOptions(const formkit::Form &form)
{
    const QString text = FieldText(form, QStringLiteral("eti_grados"));
    // Splitting an empty text would yield one empty part, and with it an option showing a bare
    // degree sign. Returning early gives no options.
    if (text.isEmpty())
        return {};
    QStringList options;
    for (const QString &part : text.split(QLatin1Char(',')))
        options << QStringLiteral("\n      [\"%1\\u00B0\", \"%1\"]").arg(pagekit::ScriptString(part));
    return options.join(QLatin1Char(','));
}

// The order here is the order of the blocks in the two script files; the order the learner sees is
// set in ToolboxLines. The two condition blocks use the same placeholder names but different
// fields, so their texts can differ.
const std::vector<OfferedBlock> &moverBlocks()
{
    static const std::vector<OfferedBlock> blocks = {
        {"f_avanza", "haiMover0", fields({{"LABEL", "eti_f_avanza"}})},
        {"f_move", "haiMover1", fields({{"LABEL", "eti_f_move"}, {"TOOLTIP", "eti_axuda_f_move"}})},
        {"f_xira", "haiMover2",
         fields({{"LABEL", "eti_f_xira"}, {"LEFT", "eti_esquerda"}, {"RIGHT", "eti_dereita"}})},
        {"f_hai_c", "Hai_if",
         fields({{"LABEL", "eti_f_hai_c"}, {"AHEAD", "eti_fronte1"}, {"LEFT", "eti_esquerda1"},
                 {"RIGHT", "eti_dereita1"}, {"DO", "eti_f_hai_cFacer"}})},
        {"f_hai_cElse", "Hai_if1",
         fields({{"LABEL", "eti_f_hai_c1"}, {"AHEAD", "eti_fronte2"}, {"LEFT", "eti_esquerda2"},
                 {"RIGHT", "eti_dereita2"}, {"DO", "eti_f_hai_cFacer1"},
                 {"ELSE", "eti_f_hai_cFacer2"}})},
        {"f_mentres", "HaiRepeat1", fields({{"LABEL", "eti_loop1"}, {"DO", "eti_loop2"}})},
    };
    return blocks;
}

const std::vector<OfferedBlock> &geometryBlocks()
{
    static const std::vector<OfferedBlock> blocks = {
        {"f_move", "haiMover1", fields({{"LABEL", "eti_f_move"}, {"TOOLTIP", "eti_axuda_f_move"}})},
        {"f_turn", "haiMover2",
         [](const formkit::Form &form) {
             // The function that fields returns is called at once here, so that the angle list can
             // be added to its result. ANGLES is already script text and must not go through the
             // quoting that the other fields get.
             QHash<QString, QString> values =
                 fields({{"LABEL", "eti_f_xira"}, {"LEFT", "eti_esquerda"},
                         {"RIGHT", "eti_dereita"}, {"TOOLTIP", "eti_axuda_f_move1"}})(form);
             values.insert(QStringLiteral("ANGLES"), angleOptions(form));
             return values;
         }},
        {"f_turn_var", "haiMover3",
         fields({{"LABEL", "eti_f_xira1"}, {"LEFT", "eti_esquerda1"}, {"RIGHT", "eti_dereita1"},
                 {"TOOLTIP", "eti_axuda_f_move2"}})},
    };
    return blocks;
}

// Compares addresses, not contents, so any variant other than the object MoverVariant returns gets
// the geometry's blocks and toolbox.
bool isMover(const BlocklyVariant &variant)
{
    return &variant == &MoverVariant();
}

const std::vector<OfferedBlock> &blocksOf(const BlocklyVariant &variant)
{
    return isMover(variant) ? moverBlocks() : geometryBlocks();
}

// The type goes into the markup unescaped, which suits the fixed names used in the code; text
// typed by an author would need escaping first.
QString blockLine(const char *type)
{
    return QStringLiteral("<block type=\"%1\"></block>").arg(QLatin1String(type));
}

// The starting count sits in a number block placed in the TIMES input, so the learner can change
// it: RepeatIni 5 gives a field holding 5. Both block types come with the Blockly library, which
// is why the tables above have no entry for them.
QString repeatBlock(const formkit::Form &form)
{
    return QStringLiteral("<block type=\"controls_repeat_ext\"><value name=\"TIMES\"><block "
                          "type=\"math_number\"><field name=\"NUM\">%1</field></block></value></block>")
        .arg(pagekit::SpinValue(form, "RepeatIni"));
}

} // namespace

// Several letters share one file. A letter that is not listed gives an empty string, which the
// caller takes to mean that no message script is loaded.
QString MessageFileFor(const QString &languageLetter)
{
    static const QHash<QString, QString> files = {
        {"C", "es.js"}, {"S", "es.js"}, {"T", "es.js"}, {"E", "es.js"}, {"I", "en.js"},
        {"G", "gl.js"}, {"A", "ca.js"}, {"P", "pt.js"}, {"B", "pt-br.js"}, {"R", "ru.js"},
        {"U", "ro.js"}, {"F", "fr.js"}, {"L", "it.js"}};
    return files.value(languageLetter);
}

// Each piece starts with a comma, so the result can only follow an option that the template
// already has. With all the boxes cleared the result is ",sounds:false".
QString InjectOptions(const formkit::Form &form)
{
    QString options;
    if (FieldChecked(form, QStringLiteral("haiGrid")))
        options += QStringLiteral(",grid:{spacing:%1,length:%2,colour:\"%3\",snap:%4}")
                       .arg(pagekit::SpinValue(form, "spacing"))
                       .arg(pagekit::SpinValue(form, "grosor"))
                       .arg(pagekit::ButtonColor(form, QStringLiteral("cor_puntos")),
                            pagekit::BoolText(FieldChecked(form, QStringLiteral("autoaxustar"))));
    if (FieldChecked(form, QStringLiteral("haiZoom")))
        options += QStringLiteral(",zoom:{controls:true,wheel:false,startScale:1.0,maxScale:3,"
                                  "minScale:0.3,scaleSpeed: 1.2}");
    // Blockly plays sounds unless told otherwise, so this option alone is written when its box is
    // not ticked.
    if (!FieldChecked(form, QStringLiteral("haiSon")))
        options += QStringLiteral(",sounds:false");
    if (FieldChecked(form, QStringLiteral("haiMax")))
        options += QStringLiteral(",maxBlocks:%1").arg(pagekit::SpinValue(form, "numMaxBlock"));
    return options;
}

// messageFolder must end in a slash, as the file names are appended to it directly. An empty keep
// matches no file, so everything listed in the folder is removed; call it on the activity's copy
// of the library and never on the program's own.
void PruneMessageFiles(const QString &messageFolder, const QString &keep)
{
    for (const QString &file : shell::ListFiles(messageFolder))
        if (file != keep)
            QFile::remove(messageFolder + file);
}

QString ToolboxLevelsScript()
{
    return pagekit::AssetText(QStringLiteral(":/blockly/blockly_toolbox.js"));
}

// Both types write the category of movements in any case, as CheckBlocklyInputs requires a block
// in it. The other categories are left out when nothing in them is offered, so that the learner
// does not open an empty one.
QStringList ToolboxLines(const formkit::Form &form, const BlocklyVariant &variant)
{
    auto offered = [&form](const char *box) {
        return FieldChecked(form, QString::fromLatin1(box));
    };
    QStringList lines;
    if (!isMover(variant)) {
        lines << QStringLiteral("<category name=\"&#9998;\">");
        for (const auto &[type, box] : {std::pair{"f_move", "haiMover1"}, {"f_turn", "haiMover2"},
                                        {"f_turn_var", "haiMover3"}})
            if (offered(box))
                lines << blockLine(type);
        lines << QStringLiteral("</category>");
        if (offered("HaiRepeat"))
            lines << QStringLiteral("<category name=\"&#8634;\">") + repeatBlock(form) +
                         QStringLiteral("</category>");
        return lines;
    }
    lines << QStringLiteral("<category name=\"&#127939;\">");
    for (const auto &[type, box] : {std::pair{"f_avanza", "haiMover0"}, {"f_move", "haiMover1"},
                                    {"f_xira", "haiMover2"}})
        if (offered(box))
            lines << blockLine(type);
    lines << QStringLiteral("</category>");
    // Either box is enough to open the category, and each block is then tested by itself: with
    // HaiRepeat1 alone ticked it holds just f_mentres.
    if (offered("HaiRepeat") || offered("HaiRepeat1")) {
        lines << QStringLiteral("<category name=\"&#8634;\">");
        if (offered("HaiRepeat"))
            lines << repeatBlock(form);
        if (offered("HaiRepeat1"))
            lines << blockLine("f_mentres");
        lines << QStringLiteral("</category>");
    }
    if (offered("Hai_if") || offered("Hai_if1")) {
        lines << QStringLiteral("<category name=\"&#8624;&#8593;&#8625;\">");
        if (offered("Hai_if"))
            lines << blockLine("f_hai_c");
        if (offered("Hai_if1"))
            lines << blockLine("f_hai_cElse");
        lines << QStringLiteral("</category>");
    }
    return lines;
}

// Definitions are written for offered blocks only. The test must stay the same as the toolbox's,
// because Blockly cannot create a block whose type has not been defined.
QStringList BlockDefinitionLines(const formkit::Form &form, const BlocklyVariant &variant)
{
    QStringList lines;
    for (const OfferedBlock &block : blocksOf(variant))
        if (FieldChecked(form, QString::fromLatin1(block.offeredBy)))
            lines += pagekit::TextLines(pagekit::FillTemplate(
                QStringLiteral(":/blockly/blocks/%1.js").arg(QLatin1String(block.type)),
                block.texts(form)));
    return lines;
}

// The generators hold no texts of the author's, so the asset is taken as it is, without filling
// placeholders.
QStringList BlockGeneratorLines(const formkit::Form &form, const BlocklyVariant &variant)
{
    QStringList lines;
    for (const OfferedBlock &block : blocksOf(variant))
        if (FieldChecked(form, QString::fromLatin1(block.offeredBy)))
            lines += pagekit::TextLines(pagekit::AssetText(
                QStringLiteral(":/blockly/code/%1.js").arg(QLatin1String(block.type))));
    return lines;
}

// blocksFolder must end in a slash and already contain "js". The HTML names a message file only
// when the language has one.
void WriteBlocklyWorkspace(const formkit::Form &form, const BlocklyVariant &variant,
                           const QString &blocksFolder)
{
    const QString messages = MessageFileFor(shell::CurrentLanguageLetter());
    const QString centre = pagekit::ButtonColor(form, QStringLiteral("c_desplegable"));
    pagekit::WriteLines(
        blocksFolder + QStringLiteral("blockly.html"),
        pagekit::TextLines(pagekit::FillTemplate(
            QStringLiteral(":/blockly/blockly_workspace.html"),
            {{"MESSAGE_LINE",
              messages.isEmpty()
                  ? QString()
                  : QStringLiteral("<script src=\"../blockly/msg/js/%1\"></script>\n").arg(messages)},
             {"HTML_OPEN", pagekit::HtmlOpenTag()},
             {"TITLE", pagekit::XmlText(pagekit::PageTitle(form))},
             {"CENTRE", centre},
             {"EDGE", pagekit::ButtonColor(form, QStringLiteral("c_menu"))},
             {"ANSWER_PAGE", ToolboxLevelsScript() +
                                 pagekit::AssetText(QStringLiteral(":/blockly/blockly_frame.js"))},
             {"OPTIONS", InjectOptions(form)},
             {"TOOLBOX", ToolboxLines(form, variant).join(QLatin1Char('\n'))}})));
    // The library beside "blocks" keeps only the message file the workspace loads.
    QString library = blocksFolder;
    // Finds the folder that holds both "blocks" and "blockly": ".../act/blocks/" loses its slash,
    // then everything after the last slash left, giving ".../act/". Files are deleted below this
    // path, so a blocksFolder without its final slash would lead to the wrong place.
    library.chop(1);
    library = library.left(library.lastIndexOf(QLatin1Char('/')) + 1);
    PruneMessageFiles(library + QStringLiteral("blockly/msg/js/"), messages);

    pagekit::WriteLines(blocksFolder + QStringLiteral("js/blocks.js"),
                        BlockDefinitionLines(form, variant));
    pagekit::WriteLines(blocksFolder + QStringLiteral("js/javascript.js"),
                        BlockGeneratorLines(form, variant));
}

// An empty text is valid and means no angles. "15, 22.5" passes, as blanks and a decimal part are
// allowed; "-15" fails on its sign, and "15,,30" or a trailing comma fails because an empty part
// is not a number.
bool ValidAngleList(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^\\s*\\d+(\\.\\d+)?\\s*$"));
    if (text.isEmpty())
        return true;
    const QStringList parts = text.split(QLatin1Char(','));
    return std::all_of(parts.begin(), parts.end(),
                       [](const QString &part) { return number.match(part).hasMatch(); });
}

} // namespace activities::blockly
