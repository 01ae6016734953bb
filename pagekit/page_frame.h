#pragma once
// The frame every activity page is written in, held once so that no two
// types write the same piece twice: the web fonts (their @font-face rules and
// the copy of their files), audio elements and media addresses, colours, the
// statement, the author line and the stylesheet rules all activity pages share.

#include "shell/publish_mode.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace formkit {
class Form;
}
namespace shell {
class TKMemoFrame;
}
namespace pagekit {
struct PageContext;
}

namespace pagekit {

// ---- Web fonts. A font setting is either a CSS font-family list or "[woff]_"
// followed by the name of a font of the store, ProgramFolder + "Arquivos/woff/",
// which holds one folder per font with its files Name.eot, .woff, .ttf, .svg.

bool IsWebFont(const QString &font);
// The store folder's name of a web-font setting ("[woff]_Name" gives "Name").
// Empty for any other setting and for a name refused by the rule of page names
// (empty, starting with ".", holding a path separator), which would reach
// outside the store.
QString WebFontName(const QString &font);
// The font-family a page writes for a setting: webFamily for a web font (the
// family its @font-face rule declares), else the setting itself.
QString FontFamily(const QString &font, const QString &webFamily);

// A font setting and the family the page declares it as, e.g. "fontEnun".
struct FontFace
{
    QString font;
    QString family;
};
// The @font-face rule declaring family for a web-font setting, with a source
// for each file of the font the store holds; no lines for any other setting
// or a refused name.
QStringList FontFaceRule(const QString &font, const QString &family);
// The faces of a store font's further letters: for each file Name.<subset>.woff
// beside Name.<subset>.range, which holds the characters it covers as a CSS
// unicode-range, one rule declaring family for those characters only, its
// address under fontsFolder. The browser then fetches a subset only for a text
// that uses its letters (Latin Extended, Cyrillic). FontFaceRule ends with them.
QStringList FontSubsetRules(const QString &font, const QString &family, const QString &fontsFolder);
// The rules of the faces in their order.
QStringList FontFaceRules(const QList<FontFace> &faces);
// Copies the store folder of each web font among the settings into
// cssFolder + "fonts/" (cssFolder ends in "/"), which is made when there is one.
void CopyWebFonts(const QString &cssFolder, const QStringList &fonts);

// ---- Media. A page finds its media in pageName + "_resources/media/".

// The file's name (the part after the last separator) as it stands in an
// address: percent-encoded, so that "#", "?", "%", blanks and letters beyond
// ASCII reach the file instead of ending the address, starting its query or
// being read as an escape.
QString MediaName(const QString &file);
// The media folder's address from the page: pageName + "_resources/media/".
QString MediaFolderAddress(const QString &pageName);
// MediaFolderAddress(pageName) + MediaName(file).
QString MediaAddress(const QString &pageName, const QString &file);
// A stylesheet's url() of a media file in the folder at folderAddress (an
// address relative to the stylesheet that ends in "/" and needs no escaping):
// url("folderAddress" + MediaName(file) + ""). Quoted, since the parentheses
// and apostrophes MediaName keeps would end an unquoted url(); blanks, double
// quotes and backslashes are percent-encoded, so they end nothing either.
QString MediaUrl(const QString &folderAddress, const QString &file);
// An audio element: <audio id="id">, a <source> line for each file that is
// set, in the order given, with its type ("audio/mp3", "audio/ogg"), and
// </audio>. No lines when no file is set.
QStringList AudioElement(const QString &pageName, const QString &id,
                         const QList<std::pair<QString, QString>> &sources);
// The audio elements of the statement's sound ("audioEnu") and of the
// feedback messages named by their element ids ("audioFelicitacion",
// "audioTempo", "audioIntentos", "audioErro"), from the sound fields every
// activity editor has.
// Without a list, all four messages in that order.
QStringList
StatementAndMessageSounds(const formkit::Form &form, const QString &pageName,
                          const QStringList &messages = {
                              QStringLiteral("audioFelicitacion"), QStringLiteral("audioTempo"),
                              QStringLiteral("audioIntentos"), QStringLiteral("audioErro")});

// ---- Colours.

// "#RRGGBB" of a colour button / of a shape's outline (black when the form has
// no such component).
QString ButtonColor(const formkit::Form &form, const QString &name);
QString PenColor(const formkit::Form &form, const QString &name);
// The red, green and blue of "#RRGGBB" (either case) in decimal, joined by ",":
// "#FF8000" gives "255,128,0". A pair that is no hexadecimal number counts 0.
QString RgbText(const QString &color);

// ---- The statement, from the editor's statement frame.

// The editor's statement frame, or null when it has none.
const shell::TKMemoFrame *StatementFrame(const formkit::Form &form);
// The statement's font setting (its hidden copy when the form has no frame),
// its letter size (withoutFrame when it has none) and its text as HTML.
QString StatementFont(const formkit::Form &form);
QString StatementSize(const formkit::Form &form,
                      const QString &withoutFrame = QStringLiteral("16"));
QString StatementHtml(const formkit::Form &form);
// True when the statement has a sound (mp3 or ogg).
bool HasStatementSound(const formkit::Form &form);
// The height the statement's block (#plexonEnu with its margins) takes on a
// page width pixels wide, its text laid out by Qt in the statement's size:
// an estimate for a type that declares its page's height.
int StatementBlockHeight(const formkit::Form &form, int width);

// ---- Page pieces.

// True when the page shows the author line: an author is named or the
// separating line is chosen.
bool HasAuthorLine(const formkit::Form &form);
// The author line's block of the page, one line; empty when there is none.
QString AuthorHtml(const formkit::Form &form);
// The menu button of a page played in Moodle, one line; empty in other modes.
QString MoodleMenuHtml(shell::PublishMode mode);
// The keyboard cross "s_pointer" a learner steers with the arrow keys over a
// picture of width x height pixels: its lines "vertical" and "horizontal"
// span the picture and the faint circle "c_point" marks the spot. Two lines,
// joined by LF.
QString KeyboardCross(int width, int height);

// The page's head as PageHead writes it, for the type's stem and marker.
struct PageHeadOptions
{
    QString stem;
    QString marker;
    bool bodyHandlers = true;
    bool licenceLines = false;
};
// The fields of a page template that most types fill alike, added to the
// type's own fields: "HEAD" (titled by the editor's title), "MOODLE_MENU",
// "SOUNDS" (the audio elements given, one a line), "STATEMENT" and "AUTHOR".
QHash<QString, QString> PageBodyFields(const PageContext &context, const PageHeadOptions &head,
                                       const QStringList &sounds,
                                       QHash<QString, QString> typeFields);

// The settings script lines every timed activity writes from the shared
// controls: the time limit and what ends it, the start button and its
// caption, and the scoreboard panels. timeOutField is the choice of what
// ends the time (a type may have its own in the shared one's place);
// typeGame the game's starting mode.
QString TimingSettings(const formkit::Form &form,
                       const QString &timeOutField = QStringLiteral("PanelOpcionTempo"),
                       int typeGame = 0);

// The opening of every activity page's stylesheet, as lines joined by LF: the
// credit comment, the faces of the web fonts, normalize.css, the corner and
// body rules, the page's font (the statement's) and text colour, the
// statement box and the learner's name box of SCORM. radius is the corner
// radius in px, statementSize the statement's letter size. A page without
// normalize.css passes normalize false.
QString PageCssOpening(const formkit::Form &form, const QList<FontFace> &faces,
                       const QString &radius, const QString &statementSize, bool normalize = true);
// The closing of every activity page's stylesheet, as lines joined by LF: the
// author line's rule when the page shows one and the Moodle menu button's rules.
QString PageCssClosing(const formkit::Form &form);

// ---- The enlarged picture and its information text.

// The rules of the information button (#ifbut) and text (.infoText) over an
// enlarged picture, from the information box's shared fields: FondoInfoCor and
// TransparenciaInfo (opacity in tenths, above 9 opaque), FonteInfoCor, the
// raised one of aliInfoXus, aliInfoLeft, aliInfoCenter, aliInfoRight, the
// family the page declares for FonteInfo, and tamaFonteInfo. Lines joined by LF.
QString InfoBoxCss(const formkit::Form &form, const QString &family);
// The script function showBigPicture(src, alt, info, background) that shows a
// picture over the whole window with its information text.
QStringList BigPictureScript();

// ---- Keys and speech.

// The script function isAnswerKey(event): whether a key pressed on an item
// answers it (any key but Tab, a modifier alone or a key held with Control,
// Alt or Meta).
QStringList AnswerKeyScript();
// The script functions touchHandler(event), which turns a touch into the
// mouse event of its kind on the touched element, and listenToTouches(),
// which routes every touch of the document through it.
QStringList TouchHandlerScript();
// The script function plexonRecognition(lang): a speech recogniser in that
// language where the browser has one, else null.
QStringList SpeechScript();

// ---- Moodle. The report of a page played in Moodle: startMoodle() (the
// start time, the report menu "infoMenu" near the right edge, the first
// report) and sendMoodle(typeMessage), for the package and publication.
QStringList MoodleReportScript(const QString &packagePath, const QString &moodleActivityId);

} // namespace pagekit
