/*
 * Turns RTF bytes into the content of a QTextDocument in one pass over the input. The entry
 * function at the end checks the start of the input, clears the document and hands it to a parser
 * with a stack of group states, whose top decides where bytes and control words go. Bytes are
 * gathered, decoded, collected into runs of one style and inserted at a single cursor. Pending
 * bytes must therefore be flushed before the state they were read in changes, and pending text
 * before the cursor moves. Paragraphs and text boxes are made late, when content needs them or a
 * box closes.
 */
#include "rtf_reader.h"

#include "rich_document.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace formkit {

namespace {

constexpr int MaxWordLength = 32;
constexpr int MaxFonts = 4096;
constexpr int MaxColors = 4096;
constexpr int MaxFontNameLength = 256;
constexpr int MaxFieldInstruction = 4096;
// Sizes are counted in half points as in "\fs", so 3276 / 2 = 1638.
constexpr int MaxHalfPoints = 3276; // 1638 points, the largest size fonts take
constexpr int MaxUnicodeSkip = 16;
// A budget for the whole document on top of the limit per picture. A picture that would push the
// sum past it is dropped, and the text around it is still read.
constexpr qint64 MaxAllPicturePixels = 4 * RtfMaxPicturePixels;

// Windows-1252 from 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString decodeCp1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Bytes outside 0x80 to 0x9F equal their Unicode code points, so only that range needs the
        // table: 0x80 becomes U+20AC, while 0xE9 stays U+00E9.
        text.append(b >= 0x80 && b < 0xA0 ? QChar(Cp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

// The code page of a font's character set, 0 for the document's own.
int codePageOfCharset(int charset)
{
    static constexpr std::pair<int, int> table[] = {
        {77, 10000}, {128, 932},  {129, 949},  {130, 1361}, {134, 936},  {136, 950},
        {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255}, {178, 1256}, {186, 1257},
        {204, 1251}, {222, 874},  {238, 1250}, {255, 437}};
    for (const auto &[set, codePage] : table)
        if (set == charset)
            return codePage;
    // Charset 0 and unknown charsets end here too, so text in such fonts follows the code page the
    // document declares.
    return 0;
}

QByteArray decoderName(int codePage)
{
    static const std::map<int, QByteArray> names = {
        {437, "IBM437"}, {850, "IBM850"}, {10000, "macintosh"}, {932, "Shift_JIS"},
        {936, "GBK"},    {949, "EUC-KR"}, {950, "Big5"}};
    const auto found = names.find(codePage);
    // Code pages without a special name use the common pattern, for example 1251 gives
    // "windows-1251". The name may be unknown to the decoder; decode() then falls back to
    // Windows-1252.
    return found != names.end() ? found->second : "windows-" + QByteArray::number(codePage);
}

// Characters that would change the document's structure when inserted as
// text (paragraph and frame marks, the object character of images), control
// characters and lone halves of surrogate pairs become U+FFFD.
void sanitizeText(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Steps over the low half of a valid pair, which the test for lone surrogates below
            // would otherwise replace.
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        // U+2028 is let through on purpose: it is what "\line" produces, a line break that stays
        // within the paragraph.
        if (c.isSurrogate() || (u < 0x20 && u != '\t') || u == 0x7F || u == 0x2029 || u == 0xFDD0 ||
            u == 0xFDD1 || u == 0xFFFC)
            text[i] = QChar::ReplacementCharacter;
    }
}

// Where the bytes and control words of a group go. Groups inside inherit it, so everything nested
// in a skipped group is skipped as well until the group that set it closes.
enum class Destination { Text, Skip, FontTable, ColorTable, Picture, FieldInstruction, TextBox };

// The character properties in force. Text with equal states is joined into one run, and the state
// becomes a QTextCharFormat only when the run is inserted.
struct CharState
{
    int font = -1; // -1: the document's default font
    int halfPoints = 24;
    // An index into the colour table. 0 means the default text colour, whatever the table holds
    // there.
    int color = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Hidden text is dropped in addText() and never reaches a run.
    bool hidden = false;
    ScriptPosition script = ScriptPosition::Normal;
    QString href; // inside a HYPERLINK field's result

    // Compares every field, so a property added to this struct also splits runs without further
    // code.
    bool operator==(const CharState &) const = default;
};

// What "{" saves and "}" restores: opening a group pushes a copy of the current one, closing it
// pops the copy, and changes made inside vanish with it.
struct Group
{
    Destination destination = Destination::Text;
    CharState chr;
    Qt::Alignment alignment = Qt::AlignLeft;
    int unicodeSkip = 1;
    bool inUpr = false;
    // What closes with this group.
    bool endsPicture = false;
    bool endsField = false;
    bool endsTextBox = false;
};

struct FontEntry
{
    QString name;
    int codePage = 0;
};

struct Picture
{
    enum class Type { Unsupported, Png, Jpeg };
    Type type = Type::Unsupported;
    QByteArray bytes;
    // The first hex digit of a byte whose second has not arrived, or -1. Kept here because line
    // breaks and control words may stand between the two digits.
    int pendingNibble = -1;
    bool tooLarge = false;
    // The wanted size in twips; 0 means the size of the decoded image in pixels.
    int goalWidth = 0; // twips
    int goalHeight = 0;
    int scaleX = 100;
    int scaleY = 100;
};

// The document or a text box being filled.
struct Container
{
    // A null frame marks a text box that was opened but not yet inserted; makeContainers() fills
    // it in.
    QTextFrame *frame = nullptr; // null until the first content (the root: set at start)
    TextBoxGeometry geometry;
    // A paragraph end read but not yet made: the last one of a container is
    // its final paragraph mark and makes no empty paragraph.
    bool pendingParagraph = false;
    // The style at the paragraph end, used as the character format of the paragraph that is made
    // from it.
    CharState paragraphMark;
};

class Reader
{
public:
    Reader(const QByteArray &data, QTextDocument &document)
        : m_data(data)
        , m_document(document)
        , m_cursor(&document)
    {}

    RtfStatus run(qsizetype start);

private:
    Group &group() { return m_groups.back(); }
    Container &container() { return m_containers.back(); }

    int peek(qsizetype offset = 0) const
    {
        return m_pos + offset < m_data.size() ? static_cast<unsigned char>(m_data[m_pos + offset])
                                              : -1;
    }

    void openGroup();
    bool closeGroup(); // true when the outer group closed
    void readControl();
    void controlWord(const QByteArray &word, bool hasParam, int param);
    bool destinationWord(const QByteArray &word, bool starred);
    void textWord(const QByteArray &word, bool hasParam, int param);
    void skipBinary(int count);

    void literalByte(unsigned char byte);
    void addChar(char32_t c);
    void addText(const QString &text);
    void flushBytes();
    void flushRun();
    void beginContent();
    void makeContainers();
    void paragraphEnd();
    void endPicture();
    void endTextBox();
    void endFontEntry();

    QTextCharFormat charFormat(const CharState &state) const;
    int codePageOf(const CharState &state) const;
    QString decode(const QByteArray &bytes, int codePage);

    // Held by reference, so the caller's bytes must outlive the reader.
    const QByteArray &m_data;
    QTextDocument &m_document;
    QTextCursor m_cursor;
    qsizetype m_pos = 0;

    std::vector<Group> m_groups;
    // While this is above zero nothing is pushed on m_groups. Braces only count it up and down,
    // which keeps the closing braces matched to the right groups.
    int m_overflowDepth = 0; // groups past the depth cap, skipped whole
    bool m_starred = false;  // "\*" seen, waiting for its control word
    int m_fallbackToSkip = 0;

    int m_codePage = 1252;
    int m_defaultFont = -1;
    std::map<int, FontEntry> m_fonts;
    std::optional<int> m_fontEntry; // the font table entry being read
    // The size of the group stack when "\f" opened the entry. Closing a deeper group inside the
    // entry leaves it open; closing the group at this depth stores it.
    size_t m_fontEntryDepth = 0;
    int m_fontEntryCharset = 0;
    QString m_fontName;
    // An empty optional is an entry without components, the automatic colour.
    std::vector<std::optional<QColor>> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;

    std::optional<Picture> m_picture;
    qint64 m_picturePixels = 0;
    // One instruction text for each open field, innermost last, so nested fields do not mix their
    // instructions.
    std::vector<QString> m_fieldInstructions;

    // The root is element 0 and stays for the whole run; open text boxes follow, outer before
    // inner.
    std::vector<Container> m_containers;
    // Starts at 1 because an empty QTextDocument already has one paragraph.
    int m_paragraphs = 1;
    int m_textBoxes = 0;

    // Buffered rather than decoded one at a time, because a character may take several bytes: in
    // Shift_JIS "\'82\'a0" is the single character U+3042.
    QByteArray m_bytes; // code-page bytes not yet decoded
    int m_bytesCodePage = 1252;
    QString m_run;
    // The style of m_run, taken when the run began. It is needed because the group may have closed
    // or changed before the run is inserted.
    CharState m_runState;
    QHash<int, std::shared_ptr<QStringDecoder>> m_decoders;
};

// Reads from the opening brace to its match and ignores whatever follows it. The input at start
// has to be a "{", since the functions below use the top of the group stack.
RtfStatus Reader::run(qsizetype start)
{
    m_pos = start;
    Container root;
    root.frame = m_document.rootFrame();
    m_containers.push_back(root);
    while (m_pos < m_data.size()) {
        const auto c = static_cast<unsigned char>(m_data[m_pos]);
        if (c == '{') {
            ++m_pos;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            if (closeGroup())
                return RtfStatus::Complete;
        } else if (c == '\\') {
            ++m_pos;
            readControl();
        } else {
            ++m_pos;
            // Raw line breaks only wrap the RTF source: they are no text and do not count as
            // fallback characters.
            if (c == '\r' || c == '\n')
                continue;
            m_starred = false;
            if (m_overflowDepth > 0)
                continue;
            if (m_fallbackToSkip > 0) {
                --m_fallbackToSkip;
                continue;
            }
            if (c == '\t')
                addChar(U'\t');
            else if (c >= 0x20)
                literalByte(c);
        }
    }
    // The text ended inside a group: keep what was read.
    flushBytes();
    // An open text run is saved here, but a picture still being read is lost, because pictures are
    // inserted only when their group closes.
    flushRun();
    return RtfStatus::Truncated;
}

void Reader::openGroup()
{
    // The bytes belong to the outer group and have to be decoded before the copy below becomes the
    // current state.
    flushBytes();
    m_starred = false;
    m_fallbackToSkip = 0;
    if (m_overflowDepth > 0 || static_cast<int>(m_groups.size()) >= RtfMaxGroupDepth) {
        ++m_overflowDepth;
        return;
    }
    Group next = m_groups.empty() ? Group{} : group();
    // The duties on closing stay with the group that took them on. If they were inherited, the
    // first group nested in a picture would end the picture when it closes.
    next.endsPicture = next.endsField = next.endsTextBox = false;
    m_groups.push_back(next);
}

bool Reader::closeGroup()
{
    flushBytes();
    m_starred = false;
    m_fallbackToSkip = 0;
    if (m_overflowDepth > 0) {
        --m_overflowDepth;
        return false;
    }
    if (m_groups.empty())
        return true;
    // The steps below still need the closing group on the stack, since flushing text and inserting
    // a picture read its state; it is popped after them.
    const Group closing = group();
    if (m_fontEntry && m_groups.size() == m_fontEntryDepth)
        endFontEntry();
    if (closing.endsPicture)
        endPicture();
    if (closing.endsField && !m_fieldInstructions.empty())
        m_fieldInstructions.pop_back();
    if (closing.endsTextBox)
        endTextBox();
    m_groups.pop_back();
    // The pending run is flushed only at the outer group. Elsewhere it stays open, so "{a}{b}"
    // with equal styles becomes one insertion.
    if (m_groups.empty()) {
        flushRun();
        return true;
    }
    return false;
}

void Reader::readControl()
{
    const int c = peek();
    if (c < 0)
        return;
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!isLetter) {
        ++m_pos;
        if (c == '\'') {
            auto hex = [](int h) {
                if (h >= '0' && h <= '9')
                    return h - '0';
                if (h >= 'a' && h <= 'f')
                    return h - 'a' + 10;
                if (h >= 'A' && h <= 'F')
                    return h - 'A' + 10;
                return -1;
            };
            // peek() gives -1 at the end of the data, which is no hex digit. When a digit is
            // missing only the "\'" is consumed and what follows is read as ordinary text.
            const int high = hex(peek());
            const int low = high >= 0 ? hex(peek(1)) : -1;
            if (high < 0 || low < 0)
                return;
            m_pos += 2;
            m_starred = false;
            if (m_overflowDepth > 0)
                return;
            if (m_fallbackToSkip > 0) {
                --m_fallbackToSkip;
                return;
            }
            // Unlike the other control symbols and words, an escaped byte does not flush the
            // buffer first, because it may be the second half of a multi-byte character.
            literalByte(static_cast<unsigned char>(high * 16 + low));
            return;
        }
        if (c == '*') {
            m_starred = true;
            return;
        }
        m_starred = false;
        if (m_overflowDepth > 0)
            return;
        m_fallbackToSkip = 0;
        flushBytes();
        switch (c) {
        case '\\':
        case '{':
        case '}':
            literalByte(static_cast<unsigned char>(c));
            break;
        case '~':
            addChar(U'\u00A0');
            break;
        case '_':
            addChar(U'\u2011');
            break;
        case '\r':
        case '\n':
            textWord("par", false, 0);
            break;
        default:
            break; // "\-", "\:", "\|" and unknown symbols
        }
        return;
    }

    QByteArray word;
    while (true) {
        const int l = peek();
        if (!((l >= 'a' && l <= 'z') || (l >= 'A' && l <= 'Z')))
            break;
        // Keeps up to one letter more than the limit, so that an overlong word can be told from
        // one of exactly the maximum length.
        if (word.size() <= MaxWordLength)
            word.append(static_cast<char>(l));
        ++m_pos;
    }
    bool hasParam = false;
    qint64 value = 0;
    bool negative = false;
    // The minus sign belongs to the parameter only when a digit follows; otherwise it stays in the
    // input as text.
    if (peek() == '-' && peek(1) >= '0' && peek(1) <= '9') {
        negative = true;
        ++m_pos;
    }
    while (peek() >= '0' && peek() <= '9') {
        hasParam = true;
        // Digits past this point are read but not added, so the 64-bit value cannot overflow.
        // "99999999999" stops growing at 9999999999 and is then cut to 2147483647, whose negative
        // also fits an int.
        if (value < 0x80000000LL)
            value = value * 10 + (peek() - '0');
        ++m_pos;
    }
    // One space ends a control word and is part of it; a second one is text.
    if (peek() == ' ')
        ++m_pos;
    value = std::min<qint64>(value, 0x7FFFFFFF);
    const int param = static_cast<int>(negative ? -value : value);
    if (word.size() > MaxWordLength)
        word.clear(); // longer than any control word: read past it and ignore it
    // Bytes read so far belong to the state before this word (its font, its
    // destination).
    flushBytes();
    controlWord(word, hasParam, param);
}

void Reader::skipBinary(int count)
{
    // Limits the count to the bytes that are left, and treats a negative one as 0, so the position
    // never passes the end or moves back.
    const qsizetype n = std::min<qsizetype>(std::max(count, 0), m_data.size() - m_pos);
    if (m_overflowDepth == 0 && m_picture && group().destination == Destination::Picture) {
        if (!m_picture->tooLarge) {
            if (m_picture->bytes.size() + n > RtfMaxPictureBytes)
                m_picture->tooLarge = true;
            else
                m_picture->bytes.append(m_data.constData() + m_pos, n);
        }
    }
    m_pos += n;
}

void Reader::controlWord(const QByteArray &word, bool hasParam, int param)
{
    const bool starred = m_starred;
    m_starred = false;
    // Handled before the checks for skipped groups: the raw bytes may contain braces and
    // backslashes, which would upset the nesting if they were parsed, so they have to be stepped
    // over everywhere.
    if (word == "bin") {
        skipBinary(hasParam ? param : 0);
        return;
    }
    if (m_overflowDepth > 0 || word.isEmpty())
        return;
    if (m_fallbackToSkip > 0)
        m_fallbackToSkip = 0; // a control word ends a "\uN" fallback

    Group &g = group();
    if (g.destination == Destination::Skip) {
        if (word == "ud" && g.inUpr)
            g.destination = Destination::Text;
        return;
    }
    if (destinationWord(word, starred))
        return;

    switch (g.destination) {
    case Destination::FontTable:
        if (word == "f") {
            // Stores the entry before this one, in case its name was not ended by a semicolon.
            endFontEntry();
            m_fontEntry = param;
            m_fontEntryDepth = m_groups.size();
            m_fontEntryCharset = 0;
            m_fontName.clear();
        } else if (word == "fcharset") {
            m_fontEntryCharset = param;
        } else if (word == "u" || word == "uc") {
            textWord(word, hasParam, param);
        }
        return;
    case Destination::ColorTable:
        if (word == "red")
            m_red = std::clamp(param, 0, 255);
        else if (word == "green")
            m_green = std::clamp(param, 0, 255);
        else if (word == "blue")
            m_blue = std::clamp(param, 0, 255);
        return;
    case Destination::Picture:
        if (!m_picture)
            return;
        if (word == "pngblip")
            m_picture->type = Picture::Type::Png;
        else if (word == "jpegblip")
            m_picture->type = Picture::Type::Jpeg;
        else if (word == "emfblip" || word == "wmetafile" || word == "macpict" ||
                 word == "dibitmap" || word == "wbitmap" || word == "pmmetafile")
            m_picture->type = Picture::Type::Unsupported;
        else if (word == "picwgoal")
            m_picture->goalWidth = std::max(param, 0);
        else if (word == "pichgoal")
            m_picture->goalHeight = std::max(param, 0);
        else if (word == "picscalex")
            m_picture->scaleX = std::clamp(param, 1, 1000);
        else if (word == "picscaley")
            m_picture->scaleY = std::clamp(param, 1, 1000);
        return;
    case Destination::TextBox: {
        // The innermost open box. Its geometry may still change after its text has begun, since
        // endTextBox() sets the frame format again.
        Container &box = container();
        const int px = std::clamp(param, 0, 10000);
        if (word == "plexonwidth")
            box.geometry.width = px;
        else if (word == "plexonheight")
            box.geometry.height = px;
        else if (word == "plexonpadding")
            box.geometry.padding = px;
        else if (word == "plexonmargin")
            box.geometry.margin = px;
        else if (word == "plexonborder")
            box.geometry.border = px;
        else
            textWord(word, hasParam, param);
        return;
    }
    case Destination::FieldInstruction:
        if (word == "u" || word == "uc")
            textWord(word, hasParam, param);
        return;
    case Destination::Text:
        textWord(word, hasParam, param);
        return;
    case Destination::Skip:
        return;
    }
}

// Control words that start a destination. True when the word was one.
bool Reader::destinationWord(const QByteArray &word, bool starred)
{
    Group &g = group();
    // Word processors star the result of a field too ("{\*\fldrslt ...}"):
    // its text is what the reader sees, so it is read either way.
    if (starred && word == "fldrslt")
        return destinationWord(word, false);
    if (starred) {
        if (word == "fldinst") {
            // Without an open field there is no string to collect the instruction in, so it is
            // skipped.
            g.destination =
                m_fieldInstructions.empty() ? Destination::Skip : Destination::FieldInstruction;
        } else if (word == "shppict") {
            // the picture inside is read; its "\nonshppict" twin is skipped
        } else if (word == "ud" && g.inUpr) {
            g.destination = Destination::Text;
        } else if (word == "plexontextbox" &&
                   (g.destination == Destination::Text || g.destination == Destination::TextBox) &&
                   m_textBoxes < RtfMaxTextBoxes) {
            // Text before the box has to be inserted while the outer container is still the
            // current one; afterwards beginContent() would make the box first.
            flushBytes();
            flushRun();
            ++m_textBoxes;
            g.destination = Destination::TextBox;
            g.endsTextBox = true;
            m_containers.push_back(Container{});
        } else if (word == "plexontextbox") {
            // past the cap: its text joins the flow
        } else {
            // A starred destination that is not known here may be ignored as a whole, which is
            // what the star means in RTF.
            g.destination = Destination::Skip;
        }
        return true;
    }
    static const QByteArray skipped[] = {
        "stylesheet", "info",    "header",      "headerl", "headerr",   "headerf",
        "footer",     "footerl", "footerr",     "footerf", "footnote",  "annotation",
        "nonshppict", "xe",      "tc",          "txe",     "rxe",       "atnid",
        "atnauthor",  "author",  "title",       "subject", "operator",  "keywords",
        "comment",    "doccomm", "revtbl",      "filetbl", "listtable", "listoverridetable",
        "pntxta",     "pntxtb",  "themedata",   "objdata", "objclass",  "datastore",
        "fldtype",    "private", "latentstyles"};
    for (const QByteArray &name : skipped) {
        if (word == name) {
            g.destination = Destination::Skip;
            return true;
        }
    }
    if (word == "upr") {
        g.destination = Destination::Skip;
        g.inUpr = true;
        return true;
    }
    if (word == "fonttbl") {
        g.destination = Destination::FontTable;
        return true;
    }
    if (word == "colortbl") {
        g.destination = Destination::ColorTable;
        // A new table replaces the old one instead of adding to it, so the indexes start again at
        // 0.
        m_colors.clear();
        m_red = m_green = m_blue = -1;
        return true;
    }
    if (word == "pict") {
        // The picture is inserted when its group closes, so the text in front of it has to be in
        // the document by then.
        flushBytes();
        flushRun();
        // A picture inside another picture is skipped, since there is room for one at a time.
        if (m_picture) {
            g.destination = Destination::Skip;
        } else {
            m_picture.emplace();
            g.destination = Destination::Picture;
            g.endsPicture = true;
        }
        return true;
    }
    if (word == "field") {
        m_fieldInstructions.emplace_back();
        g.endsField = true;
        return true;
    }
    if (word == "fldrslt") {
        if (!m_fieldInstructions.empty()) {
            const QString instruction = m_fieldInstructions.back().trimmed();
            if (instruction.startsWith(QLatin1String("HYPERLINK"), Qt::CaseInsensitive)) {
                // Splits the instruction into quoted or plain tokens. HYPERLINK "a.htm" \l "part2"
                // gives the target a.htm, then "\l" sets the bookmark to "#", which the next token
                // completes to "#part2", so the address passed on is a.htm#part2.
                QString rest = instruction.mid(9).trimmed();
                QString target;
                QString bookmark;
                while (!rest.isEmpty()) {
                    QString token;
                    if (rest.startsWith(QLatin1Char('"'))) {
                        const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                        token = rest.mid(1, end < 0 ? -1 : end - 1);
                        rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                    } else {
                        const qsizetype end = rest.indexOf(QLatin1Char(' '));
                        // With no space left, end is -1 and left(-1) returns the whole rest.
                        token = rest.left(end);
                        rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                    }
                    if (token == QLatin1String("\\l")) {
                        bookmark = QStringLiteral("#");
                    } else if (token.startsWith(QLatin1Char('\\'))) {
                        // other switches (\o "tip", \t "target") take an argument
                        if (rest.startsWith(QLatin1Char('"'))) {
                            const qsizetype end = rest.indexOf(QLatin1Char('"'), 1);
                            rest = end < 0 ? QString() : rest.mid(end + 1).trimmed();
                        }
                    } else if (bookmark == QLatin1String("#")) {
                        bookmark += token;
                    } else if (target.isEmpty()) {
                        target = token;
                    }
                }
                // Set on the group of the result, so groups inside inherit the link and it ends
                // when this group closes. A field of another kind inside a link leaves the
                // inherited address alone.
                g.chr.href = cleanAddress(target + bookmark);
            }
        }
        // a field nested in another's instruction is part of that instruction
        if (g.destination != Destination::FieldInstruction)
            g.destination = Destination::Text;
        return true;
    }
    return false;
}

// Control words that stand for one character.
char32_t symbolOf(const QByteArray &word)
{
    static const std::map<QByteArray, char32_t> symbols = {
        {"line", U'\u2028'},      {"tab", U'\t'},           {"cell", U'\t'},
        {"nestcell", U'\t'},      {"emdash", U'\u2014'},    {"endash", U'\u2013'},
        {"bullet", U'\u2022'},    {"lquote", U'\u2018'},    {"rquote", U'\u2019'},
        {"ldblquote", U'\u201C'}, {"rdblquote", U'\u201D'}, {"emspace", U'\u2003'},
        {"enspace", U'\u2002'},   {"qmspace", U'\u2005'},   {"zwj", U'\u200D'},
        {"zwnj", U'\u200C'},      {"zwbo", U'\u200B'}};
    const auto found = symbols.find(word);
    // 0 means that the word is no symbol; textWord() tests for just that.
    return found == symbols.end() ? 0 : found->second;
}

bool isUnderlineWord(const QByteArray &word)
{
    // "\ul" and its dotted, dashed, double, thick, word and wave kinds
    return word == "ul" || (word.startsWith("ul") && word != "ulnone" && word != "ulc");
}

void Reader::textWord(const QByteArray &word, bool hasParam, int param)
{
    Group &g = group();
    CharState &chr = g.chr;
    // A switch without a parameter turns the property on, and so does any number but 0: "\b" and
    // "\b1" are bold, "\b0" is not.
    const bool on = !hasParam || param != 0;
    if (const char32_t symbol = symbolOf(word)) {
        addChar(symbol);
    } else if (word == "par" || word == "sect" || word == "page" || word == "row") {
        // Rows end a paragraph and cells become tabs, so a table arrives as lines of tab-separated
        // text.
        paragraphEnd();
    } else if (word == "pard") {
        g.alignment = Qt::AlignLeft;
    } else if (word == "plain") {
        // The link comes from the field around the text and is no character property, so it
        // survives the reset.
        const QString href = chr.href;
        chr = CharState{};
        chr.href = href;
    } else if (word == "b") {
        chr.bold = on;
    } else if (word == "i") {
        chr.italic = on;
    } else if (isUnderlineWord(word)) {
        chr.underline = on;
    } else if (word == "ulnone") {
        chr.underline = false;
    } else if (word == "strike" || word == "striked") {
        chr.strikeOut = on;
    } else if (word == "v") {
        chr.hidden = on;
    } else if (word == "super") {
        chr.script = ScriptPosition::Superscript;
    } else if (word == "sub") {
        chr.script = ScriptPosition::Subscript;
    } else if (word == "nosupersub") {
        chr.script = ScriptPosition::Normal;
    } else if (word == "f") {
        chr.font = std::max(param, 0);
    } else if (word == "fs") {
        chr.halfPoints = hasParam ? std::clamp(param, 2, MaxHalfPoints) : 24;
    } else if (word == "cf") {
        chr.color = std::max(param, 0);
    } else if (word == "uc") {
        g.unicodeSkip = std::clamp(param, 0, MaxUnicodeSkip);
    } else if (word == "u" && hasParam) {
        const int code = param < 0 ? param + 65536 : param;
        if (code >= 0 && code <= 0x10FFFF)
            addChar(static_cast<char32_t>(code));
        m_fallbackToSkip = g.unicodeSkip;
    } else if (word == "deff") {
        m_defaultFont = std::max(param, 0);
    } else if (word == "ansicpg") {
        m_codePage = param > 0 ? param : 1252;
    } else if (word == "ansi" || word == "mac" || word == "pc" || word == "pca") {
        m_codePage = word == "ansi" ? 1252 : word == "mac" ? 10000 : word == "pc" ? 437 : 850;
    } else if (word == "ql" || word == "qc" || word == "qr" || word == "qj") {
        g.alignment = word == "ql"   ? Qt::AlignLeft
                      : word == "qc" ? Qt::AlignHCenter
                      : word == "qr" ? Qt::AlignRight
                                     : Qt::AlignJustify;
    }
}

int Reader::codePageOf(const CharState &state) const
{
    const int index = state.font >= 0 ? state.font : m_defaultFont;
    const auto font = m_fonts.find(index);
    // A font whose charset names a code page overrides that of the document; a missing font or a
    // code page of 0 does not.
    if (font != m_fonts.end() && font->second.codePage != 0)
        return font->second.codePage;
    return m_codePage;
}

QString Reader::decode(const QByteArray &bytes, int codePage)
{
    if (codePage == 1252)
        return decodeCp1252(bytes);
    auto decoder = m_decoders.value(codePage);
    if (!decoder) {
        decoder = std::make_shared<QStringDecoder>(decoderName(codePage).constData(),
                                                   QStringDecoder::Flag::ConvertInitialBom);
        m_decoders.insert(codePage, decoder);
    }
    if (!decoder->isValid())
        return decodeCp1252(bytes);
    QString text = decoder->decode(bytes);
    // Drops the state left by an incomplete character, so it cannot spoil the next text decoded
    // with this shared decoder.
    decoder->resetState();
    return text;
}

void Reader::literalByte(unsigned char byte)
{
    Group &g = group();
    switch (g.destination) {
    case Destination::Skip:
        return;
    case Destination::ColorTable:
        if (byte == ';') {
            if (static_cast<int>(m_colors.size()) < MaxColors) {
                // A semicolon with no component before it is the automatic colour. For
                // "{\colortbl;\red255\green0\blue0;}" entry 0 is empty and entry 1 is red;
                // components that are missing beside a given one count as 0.
                if (m_red < 0 && m_green < 0 && m_blue < 0)
                    m_colors.emplace_back();
                else
                    m_colors.emplace_back(
                        QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0)));
            }
            m_red = m_green = m_blue = -1;
        }
        return;
    case Destination::Picture: {
        if (!m_picture || m_picture->tooLarge)
            return;
        int nibble = -1;
        if (byte >= '0' && byte <= '9')
            nibble = byte - '0';
        else if (byte >= 'a' && byte <= 'f')
            nibble = byte - 'a' + 10;
        else if (byte >= 'A' && byte <= 'F')
            nibble = byte - 'A' + 10;
        // Spaces and other characters between the hex digits are ignored.
        if (nibble < 0)
            return;
        if (m_picture->pendingNibble < 0) {
            m_picture->pendingNibble = nibble;
            return;
        }
        if (m_picture->bytes.size() >= RtfMaxPictureBytes) {
            m_picture->tooLarge = true;
            // Gives the memory back at once; the flag makes the remaining digits be ignored.
            m_picture->bytes.clear();
            return;
        }
        m_picture->bytes.append(static_cast<char>(m_picture->pendingNibble * 16 + nibble));
        m_picture->pendingNibble = -1;
        return;
    }
    case Destination::FontTable:
        if (byte == ';') {
            // The last bytes of the name are still buffered and have to reach m_fontName before
            // the entry is stored.
            flushBytes();
            endFontEntry();
            return;
        }
        break;
    case Destination::Text:
    case Destination::TextBox:
    case Destination::FieldInstruction:
        break;
    }
    const int codePage =
        g.destination == Destination::FontTable
            ? (codePageOfCharset(m_fontEntryCharset) != 0 ? codePageOfCharset(m_fontEntryCharset)
                                                          : m_codePage)
            : codePageOf(g.chr);
    if (!m_bytes.isEmpty() && codePage != m_bytesCodePage)
        flushBytes();
    m_bytesCodePage = codePage;
    m_bytes.append(static_cast<char>(byte));
}

void Reader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    const QByteArray bytes = m_bytes;
    m_bytes.clear();
    addText(decode(bytes, m_bytesCodePage));
}

void Reader::addChar(char32_t c)
{
    // Keeps the order: bytes read earlier must come before this character.
    flushBytes();
    // Built by hand: QString::fromUcs4 would take U+FEFF for a byte-order mark.
    QString text;
    if (c > 0xFFFF) {
        text.append(QChar(QChar::highSurrogate(c)));
        text.append(QChar(QChar::lowSurrogate(c)));
    } else {
        text.append(QChar(char16_t(c)));
    }
    addText(text);
}

void Reader::addText(const QString &text)
{
    if (m_groups.empty() || text.isEmpty())
        return;
    Group &g = group();
    switch (g.destination) {
    case Destination::FontTable:
        if (m_fontEntry && m_fontName.size() < MaxFontNameLength)
            m_fontName += text.left(MaxFontNameLength - m_fontName.size());
        return;
    case Destination::FieldInstruction:
        if (!m_fieldInstructions.empty() && m_fieldInstructions.back().size() < MaxFieldInstruction)
            m_fieldInstructions.back() += text;
        return;
    case Destination::Text:
    case Destination::TextBox:
        if (g.chr.hidden)
            return;
        // A change of style ends the run. Comparing here, and not at each control word, means that
        // a property switched on and off again without text in between costs nothing.
        if (!m_run.isEmpty() && !(m_runState == g.chr))
            flushRun();
        if (m_run.isEmpty()) {
            // Called before the run starts, so a waiting paragraph or text box exists when the run
            // is inserted later at the cursor.
            beginContent();
            m_runState = g.chr;
        }
        m_run += text;
        return;
    case Destination::Skip:
    case Destination::ColorTable:
    case Destination::Picture:
        return;
    }
}

QTextCharFormat Reader::charFormat(const CharState &state) const
{
    QTextCharFormat format;
    const auto font = m_fonts.find(state.font >= 0 ? state.font : m_defaultFont);
    if (font != m_fonts.end() && !font->second.name.isEmpty())
        format.setFontFamilies(QStringList{font->second.name});
    // Half points to points: 24 gives 12, and 23 gives 11.5.
    format.setFontPointSize(state.halfPoints / 2.0);
    if (state.color > 0 && state.color < static_cast<int>(m_colors.size()) && m_colors[state.color])
        format.setForeground(*m_colors[state.color]);
    if (state.bold)
        format.setFontWeight(QFont::Bold);
    if (state.italic)
        format.setFontItalic(true);
    if (state.underline)
        format.setFontUnderline(true);
    if (state.strikeOut)
        format.setFontStrikeOut(true);
    if (state.script == ScriptPosition::Superscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    else if (state.script == ScriptPosition::Subscript)
        format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (!state.href.isEmpty()) {
        format.setAnchor(true);
        format.setAnchorHref(state.href);
    }
    return format;
}

void Reader::flushRun()
{
    if (m_run.isEmpty())
        return;
    sanitizeText(m_run);
    m_cursor.insertText(m_run, charFormat(m_runState));
    m_run.clear();
}

// Creates the text boxes whose first content has arrived. A text box stands
// after the paragraph that holds the cursor: the paragraph end read just
// before it is the end of that paragraph, so it makes no new one.
void Reader::makeContainers()
{
    // Starts at 1 since the root has its frame. Going from outer to inner matters: insertFrame()
    // moves the cursor into the new frame, so a nested box lands inside its parent.
    for (size_t i = 1; i < m_containers.size(); ++i) {
        Container &box = m_containers[i];
        if (box.frame)
            continue;
        m_containers[i - 1].pendingParagraph = false;
        box.frame = m_cursor.insertFrame(textBoxFormat(box.geometry));
    }
}

void Reader::beginContent()
{
    makeContainers();
    Container &current = container();
    if (current.pendingParagraph) {
        current.pendingParagraph = false;
        // At the cap the paragraph end is dropped and the text goes on in the current paragraph,
        // so no text is lost.
        if (m_paragraphs < RtfMaxParagraphs) {
            ++m_paragraphs;
            QTextBlockFormat block;
            block.setAlignment(group().alignment);
            m_cursor.insertBlock(block, charFormat(current.paragraphMark));
        }
    }
    if (m_cursor.blockFormat().alignment() != group().alignment) {
        QTextBlockFormat block = m_cursor.blockFormat();
        block.setAlignment(group().alignment);
        m_cursor.setBlockFormat(block);
    }
}

void Reader::paragraphEnd()
{
    flushBytes();
    flushRun();
    // Makes the paragraph that an earlier end left waiting, which is how empty paragraphs arise:
    // "a\par\par b" gives three paragraphs, the second one empty. It also applies an alignment
    // word that was read after the paragraph's text.
    beginContent();
    container().pendingParagraph = true;
    container().paragraphMark = group().chr;
    // Keeps the new paragraph's own format from being a link.
    container().paragraphMark.href.clear();
}

void Reader::endPicture()
{
    if (!m_picture)
        return;
    const Picture picture = std::move(*m_picture);
    // Cleared before the checks below, so a picture that is rejected does not block the next one.
    m_picture.reset();
    if (picture.type == Picture::Type::Unsupported || picture.tooLarge || picture.bytes.isEmpty())
        return;
    QByteArray bytes = picture.bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, picture.type == Picture::Type::Png ? "png" : "jpeg");
    // The size comes from the header, so the limits are checked before the pixels are decoded. A
    // picture whose size cannot be read is left out.
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return;
    const qint64 pixels = qint64(size.width()) * size.height();
    if (pixels > RtfMaxPicturePixels || m_picturePixels + pixels > MaxAllPicturePixels)
        return;
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return;
    m_picturePixels += pixels;

    // Twips at 96 pixels to the inch: 15 twips a pixel.
    const double width =
        (picture.goalWidth > 0 ? picture.goalWidth / 15.0 : image.width()) * picture.scaleX / 100.0;
    const double height = (picture.goalHeight > 0 ? picture.goalHeight / 15.0 : image.height()) *
                          picture.scaleY / 100.0;
    beginContent();
    QTextImageFormat format;
    format.setName(addImageResource(m_document, image));
    // A tiny goal or scale could round down to nothing, so a picture is at least one pixel in each
    // direction.
    format.setWidth(std::max(1.0, width));
    format.setHeight(std::max(1.0, height));
    m_cursor.insertImage(format);
}

void Reader::endTextBox()
{
    flushBytes();
    flushRun();
    // A box without any content has no frame yet; it is made here so that empty boxes are kept.
    makeContainers();
    Container box = container();
    // A paragraph end still waiting in the box goes with it, so the last "\par" adds no empty
    // paragraph at the bottom.
    m_containers.pop_back();
    if (!box.frame)
        return;
    box.frame->setFrameFormat(textBoxFormat(box.geometry));
    // Moves the cursor behind the frame, into the paragraph that follows it in the enclosing
    // frame, where the outer text goes on.
    m_cursor.setPosition(box.frame->lastPosition() + 1);
}

void Reader::endFontEntry()
{
    if (!m_fontEntry)
        return;
    // A full table still accepts a new definition of a number it already holds; the later one
    // wins.
    if (static_cast<int>(m_fonts.size()) < MaxFonts || m_fonts.count(*m_fontEntry)) {
        FontEntry entry;
        entry.name = cleanFontName(m_fontName);
        entry.codePage = codePageOfCharset(m_fontEntryCharset);
        m_fonts[*m_fontEntry] = entry;
    }
    m_fontEntry.reset();
    m_fontName.clear();
}

} // namespace

RtfReadResult readRtf(const QByteArray &rtf, QTextDocument &document)
{
    // This check and the one for the RTF header come before anything is changed, so on TooLarge
    // and NotRtf the document keeps its content.
    if (rtf.size() > RtfMaxInputBytes)
        return {RtfStatus::TooLarge};
    qsizetype start = 0;
    if (rtf.startsWith("\xEF\xBB\xBF"))
        start = 3;
    while (start < rtf.size() &&
           (rtf[start] == ' ' || rtf[start] == '\t' || rtf[start] == '\r' || rtf[start] == '\n'))
        ++start;
    if (!QByteArrayView(rtf).sliced(start).startsWith("{\\rtf"))
        return {RtfStatus::NotRtf};

    const bool undo = document.isUndoRedoEnabled();
    // Keeps the many small insertions out of the undo history; the earlier setting is put back at
    // the end.
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfStatus status;
    {
        Reader reader(rtf, document);
        status = reader.run(start);
    }
    document.setUndoRedoEnabled(undo);
    return {status};
}

} // namespace formkit
