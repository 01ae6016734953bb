#pragma once

// The interface-language layer. Every text the program shows is looked up at
// run time: the key list "BaseConfig/parametro.idi" holds one key per line
// (component names and message keys), and each language file holds the text
// of the key on the same line. UiKeys and UiTexts (globals.h) keep them.
//
// A key "_00".."_14" + name is looked up as name, so that several components
// of one form can share a text. The text of a radio group or combo box is a
// list of pieces, each ended by "#".
//
// Failures: a language letter outside the table is not an error (the texts
// stay empty and every form keeps its design captions); a key or language
// file that cannot be read throws formkit::Error after clearing its list, so
// that the window event that asked for it reports it through formkit::guarded.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace formkit {
class Form;
class StringGrid;
}

namespace shell {

struct Language
{
    QChar letter;         // in the settings file and the project file
    const char *file;     // in BaseConfig
    const char *menuItem; // component name of its item in the language menu
    const char *designCaption;
    int dialogIndex; // option of the configuration dialog's language choice
    const char *dialogCaption;
};

// The 13 languages in the order of the configuration dialog (G C A E P I F S B R U T L).
const std::array<Language, 13> &Languages();
// The order of the items in the main window's language menu.
inline constexpr std::array<const char *, 13> LanguageMenuOrder = {
    "Galego1",  "Castellano1", "Catal1", "Euskera1",  "Portugus1", "PortugusBR1", "English1",
    "Aragones", "Russian1",    "Rumano", "Asturianu", "Frances1",  "Italiano"};
// The order in which a project file's language line tests the languages.
inline constexpr std::array<char, 13> ProjectLanguageOrder = {'S', 'I', 'G', 'C', 'A', 'E', 'P',
                                                              'B', 'R', 'U', 'T', 'F', 'L'};

// The language of a letter (exact case) or dialog index; null when none.
const Language *FindLanguage(const QString &letter);
const Language *LanguageAt(int dialogIndex);
// ProgramFolder + "BaseConfig/" + the language's file.
QString LanguageFilePath(const Language &language);

// Loads UiKeys from ProgramFolder + "BaseConfig/parametro.idi".
void LoadUiKeys();
// Clears UiTexts and loads the language's file into it.
void LoadLanguageFile(const Language &language);
// Clears UiTexts and loads the language of the letter; false (texts left
// empty) when the letter is not in the table.
bool LoadLanguage(const QString &letter);
// The same by configuration-dialog index (0 to 12).
bool LoadLanguageAt(int dialogIndex);

// The line of key in UiKeys after the prefix rule, comparing with the ASCII
// letters folded to capitals; the first match wins; -1 when absent.
int FindUiKey(const QString &key);
// The text of key in the current language; empty when the key is unknown or
// the language file has no line for it.
QString UiText(const QString &key);
// The pieces of a "#"-ended list: "a#b#" and "a#b" give a, b; "a##b" gives
// a, "", b; the empty text gives none.
QStringList CutPieces(const QString &text);

// Captions that are no components of their own: the caption of a field's
// line, a bold or italic button, the hint of a field without one. The widget
// keeps the key, takes its text now and again on every change of language:
// a label's or button's text, a group box's title, a tab's caption, or
// (SetHintKey) the tool tip of any widget. piece >= 0 takes that piece of a "#"-ended list. While
// the key has no text the widget keeps the caption it was given.
void SetTextKey(QWidget *widget, const QString &key, int piece = -1);
void SetHintKey(QWidget *widget, const QString &key, int piece = -1);
// A list of values (formkit::SetValueItems: border styles, background
// repeats...) shows each value in the interface language's word for it, now
// and on every change of language; a value without a word shows as itself.
// The chosen item, and so what the project and the pages keep, never change.
void ShowValueWords(QComboBox *combo);
// The same for values that are no stylesheet values: wordKeys holds each item's key, in order.
void ShowValueWords(QComboBox *combo, const QStringList &wordKeys);
// Fills combo with values shown in words (SetValueItems, ShowValueWords).
void OfferValues(QComboBox *combo, const QStringList &values);
// Whether value is a stylesheet value that has a word of its own.
bool HasValueWord(const QString &value);
// The word for a stylesheet value in the interface language, as the lists of the editors show
// it (a published page's lists too); the value itself while no word is loaded for it.
QString ValueWord(const QString &value);
// A caption composed of texts ("Right + Wrong >", a piece of a text) of a
// label, button, group box or tab: compose gives it now and again on every
// change of language.
void SetComposedText(QWidget *widget, std::function<QString()> compose);
// A grid's heading cell (row 0 unless told) from a key: it takes the key's
// text now and again on every change of language while the cell is one of
// the grid's fixed cells. piece >= 0 takes that piece of a "#"-ended list.
void SetHeadingKey(formkit::StringGrid &grid, int column, const QString &key, int piece = -1,
                   int row = 0);
// The same for a heading composed of texts ("Right 1"): compose gives it now and again on
// every change of language.
void SetComposedHeading(formkit::StringGrid &grid, int column, std::function<QString()> compose,
                        int row = 0);
// A grid whose rows are all data (none is a heading row) heads its columns in the view's header,
// above the rows: column's head takes the key's text now and on every change of language.
void SetColumnHeadKey(formkit::StringGrid &grid, int column, const QString &key);
// An action's caption and hint from a key, following the interface language
// as the keyed captions do (through the widget the action was added to).
void SetActionKey(QAction *action, const QString &key);
// A label whose keyed caption is a link to address; a click on it opens the
// address in the browser.
void SetLinkKey(QLabel *label, const QString &key, const QString &address);
// A label with a keyed caption; designCaption shows while no text is loaded.
QLabel *KeyedLabel(const QString &key, const QString &designCaption, QWidget *parent = nullptr,
                   int piece = -1);
// A text field whose initial value is an interface text (the start button's
// text): it takes the key's text now and, on every change of language, the
// new language's text as long as it still holds the text it was given (a
// value the author typed or a project restored stays). The change runs no
// change handler: the author changed nothing. A mnemonic "&" is left out.
void SetDefaultTextKey(QLineEdit *edit, const QString &key);
// Applies the keyed captions of root and of every widget inside it (a dialog
// that is no form calls it once built; TranslateForms does it for the forms).
void ApplyTextKeys(QWidget *root);

// While it lives, UiText gives the texts of language, read from its file;
// the texts before it come back when it ends. Qt's own texts, the current
// language and every other form keep theirs: for a window that speaks a
// language chosen in it before the choice is saved.
class BorrowedLanguageTexts
{
public:
    explicit BorrowedLanguageTexts(const Language &language);
    ~BorrowedLanguageTexts();
    BorrowedLanguageTexts(const BorrowedLanguageTexts &) = delete;
    BorrowedLanguageTexts &operator=(const BorrowedLanguageTexts &) = delete;

private:
    QStringList m_interfaceTexts;
};

// Applies the current texts to every form, in creation order, and to every
// component on each form's list (controls inside frames belong to the frame),
// then the keyed captions inside each form.
void TranslateForms();
// The same for one form alone.
void TranslateForm(formkit::Form &form);

// The current language: the checked item of the language menu. Empty when
// none is checked (the settings named no known letter).
QString CurrentLanguageLetter();
const Language *CurrentLanguage();
// Checks the letter's item (and unchecks the others) in the language menu of
// the main window when there is one; an unknown letter leaves none checked.
void SetCurrentLanguage(const QString &letter);
// Start-up's language step: checks the letter's item and loads its texts.
// False when the letter is not in the table (nothing checked, no texts).
bool SelectLanguage(const QString &letter);
// The language menu's behaviour: SelectLanguage, then TranslateForms. The
// settings file is not written; the choice lasts until the program ends.
void ChooseLanguage(const QString &letter);

} // namespace shell
