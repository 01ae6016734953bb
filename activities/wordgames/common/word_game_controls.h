#pragma once
// The controls and handlers the three word-game editors (word search, hangman,
// crossword) share besides their content: the feedback messages, time limit,
// attempts and colours of "Contorno", the statement and page options of
// "PWeb", the SCORM course data, the output group, the corner and gradient
// buttons, the progress display and the blinking warning frame. The shared
// code finds them by name, so their names are part of every such editor.
//
// Not shared, so left to each editor: its content controls, among them
// FonteActividade, tamaTexto, the points group GroupPun and the hangman's
// FontePista or the crossword's FonteDefs. The font buttons of those fields
// are shared (they find their field by name when clicked); like the corner
// and gradient buttons and SombraIma they are created on the content tab, and
// an editor may move them into its own groups (adding a widget to a layout
// moves it there). A font button the editor leaves where it is gets placed
// beside its field when the editor is shown.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace formkit {
class Form;
class ImageView;
} // namespace formkit

namespace activities::wordgames {

// What one word game's editor has of the shared controls.
struct WordGameOptions
{
    const char *typeCode;         // its type, whose descriptor gives the shared controls
    const char *titleLabel;       // the top panel's hidden title label
    const char *descriptionLabel; // and its description label
    // All four feedback messages, or only success and time-out.
    bool fourMessages = true;
    // The time bonus of the time group.
    bool timeBonus = true;
    // The group of the statement sounds, named apart where the content tab
    // already has a "Sons".
    const char *statementSoundsGroup = "Sons";
    // A font field of the editor's own, which font button "SpeedButton26" serves.
    const char *ownFontField = nullptr;
    // The gradient buttons after the corner buttons, and the one chosen at first.
    QStringList gradients = {};
    QString chosenGradient = {};
    // The disabled decoration button at the end of the style buttons.
    const char *decoration = "esquinaRecta2";
};

// The object name of the row of shared buttons (style buttons, the shadow, the
// font buttons of the editor's own fields) that waits on the content tab until
// the editor moves its buttons into its own groups.
inline const char *const StyleButtonsName = "wordGameSharedButtons";

// Creates every shared control of a word-game editor on form (which must not
// have them yet), with the design values of that game, and connects the
// shared handlers. The editor creates its own content controls around them.
void BuildWordGameControls(formkit::Form &form, const WordGameOptions &game);

// The shared steps of the editor's showing (captions of the SCORM tab,
// border colours from their hidden fields, the statement font).
void ShowWordGameEditor(formkit::Form &form, const WordGameOptions &game);

// The widget that holds the controls of the tab page named tabName (inside
// the page's scroll area); null when the form has no such page.
QWidget *TabContent(formkit::Form &form, const QString &tabName);

// Makes view the strip along the top of a word dialog, by which the author
// drags it: the product's name on its colour, as high as that name needs.
void MakeDialogBanner(formkit::ImageView *view);

// The shared handlers of a word-game editor, a child of the form made by
// BuildWordGameControls. Each runs guarded when its control fires; they can
// also be called directly (tests, an editor's own handlers).
class WordGameHandlers : public QObject
{
    Q_OBJECT
public:
    WordGameHandlers(formkit::Form &form, const WordGameOptions &options);

    const WordGameOptions &options() const { return m_options; }

    // Border colour choice of each feedback message.
    void bordeFeliMouseUp();
    void bordeTempoMouseUp();
    void bordeIntentosMouseUp();
    void bordeErroMouseUp();
    void bordeTempoChangeBounds();

    // A sound button: picks a sound of kind ("mp3", "ogg") into the field,
    // or empties the field when kind is empty.
    void soundButtonClick(const QString &field, const QString &kind);
    // A font button: the font picker for the field.
    void fontButtonClick(const QString &field);

    void enunciadoMP3Change();
    void esquinaRectaClick();
    void esquinaCurvaClick();
    void Ima_degradadoNonClick();
    void Ima_degradadoLinealClick();
    void Ima_degradadoRadialClick();
    void FacerSiErroClick();
    void DirectorioGardarChange();
    void b_gardaDestinoClick();
    // The form is closing: the working folders are reset and the form is
    // released once its close has been handled.
    void FormClose();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseBorderColour(const QString &message);
    void raiseOnly(const QString &chosen, std::initializer_list<const char *> group);

    formkit::Form &m_form;
    WordGameOptions m_options;
};

// The handlers of a form built by BuildWordGameControls; null otherwise.
WordGameHandlers *HandlersOf(formkit::Form &form);

} // namespace activities::wordgames
