/*
 * Supplies the text pieces that page writers put together: filled templates, escaped strings,
 * stylesheet rules and values read from the form. An asset passes through AssetText, which puts in
 * the interface texts with the escaping its file type needs, and then through FillTemplate, which
 * puts in the caller's values as they stand. The form readers turn a missing component into an
 * empty or neutral value, so the stylesheet and scoreboard functions built on them simply leave
 * their piece out. TextLines and WriteLines convert between whole texts and line lists.
 */
#include "page_text.h"

#include "formkit/form.h"
#include "formkit/guard.h"
#include "formkit/widgets.h"
#include "shell/file_writes.h"
#include "shell/language.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>

// The texts live in a static library, so their registration must be pulled
// in explicitly.
static void InitPagekitResources()
{
    // The macro declares an external function, so it has to be used outside any namespace; inside
    // pagekit the name would not link.
    Q_INIT_RESOURCE(pagekit);
}

namespace pagekit {

QString PageText(const QString &key)
{
    return shell::UiText(key);
}

QString AssetText(const QString &asset)
{
    // The static's initialiser runs once, on the first call, and must come before the file is
    // opened.
    static const bool registered = (InitPagekitResources(), true);
    Q_UNUSED(registered);
    QFile file(asset);
    if (!file.open(QIODevice::ReadOnly))
        throw formkit::Error(QStringLiteral("Missing page-kit text: ") + asset);
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression marker(QStringLiteral("\\{\\{text:([A-Za-z0-9_]+)\\}\\}"));
    // Leaving here also lets other kinds of asset through, such as a stylesheet, as long as they
    // hold no text marker.
    if (!text.contains(QLatin1String("{{text:")))
        return text;
    // A script holds the text inside a string literal, a page as element
    // content or an attribute value.
    const bool script = asset.endsWith(QLatin1String(".js"));
    if (!script && !asset.endsWith(QLatin1String(".htm")) &&
        !asset.endsWith(QLatin1String(".html")))
        throw formkit::Error(QStringLiteral("Page texts in an asset that is no script or page: ") +
                             asset);
    QString result;
    // Index just past the last marker replaced. Each round copies the stretch from there to the
    // next marker, and the return adds the tail.
    qsizetype from = 0;
    auto matches = marker.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString value = PageText(match.captured(1));
        result += text.mid(from, match.capturedStart() - from);
        // The escaping follows the asset: a text l'any goes into a script as l\'any and into a
        // page as l&apos;any.
        result += script ? ScriptString(value) : XmlText(value);
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

QString FillTemplate(const QString &asset, const QHash<QString, QString> &values)
{
    const QString text = AssetText(asset);
    // The name admits no colon, so this pattern cannot take a {{text:Key}} marker. The scan runs
    // after AssetText, so it also covers the texts inserted there.
    static const QRegularExpression placeholder(QStringLiteral("\\{\\{([A-Za-z0-9_]+)\\}\\}"));
    QString result;
    // Names met in the template, kept for the reverse check below. A placeholder may occur several
    // times and is filled each time.
    QSet<QString> used;
    qsizetype from = 0;
    auto matches = placeholder.globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        const QString name = match.captured(1);
        const auto value = values.constFind(name);
        if (value == values.constEnd())
            throw formkit::Error(QStringLiteral("Unfilled placeholder %1 in %2").arg(name, asset));
        used.insert(name);
        result += text.mid(from, match.capturedStart() - from);
        // Inserted unescaped, so the caller escapes for the place. The value is not scanned again:
        // braces inside it stay as they are.
        result += *value;
        from = match.capturedEnd();
    }
    result += text.mid(from);
    // Catches a value that nothing asked for: with an extra key FOO and no {{FOO}} in the asset,
    // this throws and no text is returned.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        if (!used.contains(it.key()))
            throw formkit::Error(
                QStringLiteral("Unknown placeholder %1 for %2").arg(it.key(), asset));
    }
    return result;
}

QString LineIf(const QString &line)
{
    return line.isEmpty() ? QString() : line + QLatin1Char('\n');
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString QuotedAsIs(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString Quoted(const QString &text)
{
    // Takes raw text. Text already escaped would be escaped twice, its backslashes doubled;
    // QuotedAsIs is for that.
    return QuotedAsIs(ScriptString(text));
}

QString ScriptString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 8);
    // Goes by index because the slash case looks back one character. Handling every input
    // character once keeps the added backslashes from being escaped in turn.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\'':
            out += QStringLiteral("\\'");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        // This and the next are line terminators to older script engines, where a raw one inside a
        // string literal is a syntax error.
        case 0x2028:
            out += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            out += QStringLiteral("\\u2029");
            break;
        case '/':
            // A script reads \/ as a plain slash, so the string's value is unchanged: </script> is
            // written <\/script>, while 3/4 stays as it is. The test of i guards the look-back at
            // the first character.
            out += (i > 0 && text[i - 1] == QLatin1Char('<')) ? QStringLiteral("\\/")
                                                              : QStringLiteral("/");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString XmlText(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        switch (c.unicode()) {
        // Expects raw text: an &amp; already in it comes out as &amp;amp;.
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        case '\'':
            out += QStringLiteral("&apos;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

QStringList TextLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // Drops one empty entry at most: "a\n\n" gives "a" and an empty line. An empty text splits
    // into one empty entry and so ends as an empty list. A CR before the LF stays on its line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteLines(const QString &path, const QStringList &lines)
{
    // Everything is gathered first and handed over in a single write. An empty list gives empty
    // contents.
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    shell::WriteWholeFile(path, bytes);
}

QString FieldText(const formkit::Form &form, const QString &name)
{
    // A component that is missing or of another kind fails every cast and falls through to the
    // empty string.
    QObject *object = form.findComponent(name);
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->text();
    if (auto *spin = qobject_cast<QSpinBox *>(object))
        return QString::number(spin->value());
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return formkit::ChosenValue(*combo);
    if (auto *folder = qobject_cast<formkit::DirectoryEdit *>(object))
        return folder->text();
    return {};
}

bool FieldChecked(const formkit::Form &form, const QString &name)
{
    auto *button = qobject_cast<QAbstractButton *>(form.findComponent(name));
    return button && button->isChecked();
}

int FieldIndex(const formkit::Form &form, const QString &name)
{
    // The -1 at the end means no such component, but a combo box with nothing chosen also gives
    // -1.
    QObject *object = form.findComponent(name);
    if (auto *group = qobject_cast<formkit::RadioGroup *>(object))
        return group->itemIndex();
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return combo->currentIndex();
    return -1;
}

int SpinValue(const formkit::Form &form, const char *name)
{
    auto *spin = form.find<QSpinBox>(QString::fromLatin1(name));
    // A missing box gives 0, which the caller cannot tell from a box set to 0.
    return spin ? spin->value() : 0;
}

bool ButtonDown(const formkit::Form &form, const char *name)
{
    auto *button = form.find<formkit::SpeedButton>(QString::fromLatin1(name));
    // Pressed is read from the flat look, not from a checked state; a missing button counts as not
    // pressed.
    return button && !button->isFlat();
}

QString CornerRadiusOf(const formkit::Form &form)
{
    // A bare number without unit, because BorderRadii adds the px.
    return ButtonDown(form, "esquinaCurva") ? QStringLiteral("4") : QStringLiteral("0");
}

QString BorderRadii(const QString &r)
{
    // The one argument fills all three places, so "4" gives 4px in each rule.
    return QStringLiteral("-webkit-border-radius: %1px;-khtml-border-radius: %1px;border-radius: "
                          "%1px;")
        .arg(r);
}

QString AreaBorder(const formkit::Form &form, const QString &radius)
{
    // Without the border the radius is dropped too, so this adds no rounding to an unframed area.
    return FieldChecked(form, QStringLiteral("haiBorde"))
               ? QStringLiteral("border-style: solid; border-width: 1px;") + BorderRadii(radius)
               : QString();
}

QString AreaShadow(const formkit::Form &form)
{
    return FieldChecked(form, QStringLiteral("haiSombra")) ? BoxShadow : QString();
}

int ScoreboardHeight(const formkit::Form &form)
{
    // Heights add up per checked panel: time and score give 88 + 49 = 137, all four give 88 + 3 *
    // 49 = 235. The result 0 stands for no scoreboard, which ScoreboardCanvas and ScoreboardRule
    // test for.
    int height = FieldChecked(form, QStringLiteral("PanelTempo")) ? 88 : 0;
    for (const char *panel : {"PanelIntentos", "PanelIntentosRematar", "PanelPuntuacion"})
        if (FieldChecked(form, QString::fromLatin1(panel)))
            height += 49;
    return height;
}

QString ScoreboardCanvas(const formkit::Form &form, const QString &indent)
{
    // Uses the same sum as ScoreboardRule, so the element and its rule appear together and agree
    // in height. If they differed, the browser would stretch the drawing.
    const int height = ScoreboardHeight(form);
    if (!height)
        return {};
    return indent +
           QStringLiteral("<canvas id=\"plexonTabCanvas\" width=\"70\" height=\"%1\"></canvas>")
               .arg(height);
}

QString ScoreboardRule(const formkit::Form &form, const QString &radius, const QString &after)
{
    const int height = ScoreboardHeight(form);
    // With no panel the caller's after text is left out as well, so it should hold nothing the
    // page needs without a scoreboard.
    if (!height)
        return {};
    return QStringLiteral("#plexonTabCanvas{width: 70px;border-style: solid;border-width: 1px;") +
           BorderRadii(radius) + BoxShadow + QStringLiteral("height:%1px;}").arg(height) + after;
}

} // namespace pagekit
