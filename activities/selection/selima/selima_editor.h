#pragma once
// The images-and-sounds editor: up to 12 answer cards (a word, a picture, an
// mp3 and an ogg sound, an alternative text) in "PanelPalabras" rows 1-12,
// up to 25 questions in "Preguntas" rows 1-25 (text, the offered and the
// right cards as "k - " lists, sounds, picture, alternative text,
// information), and the hidden links "datos" (question, card, right, show
// picture, show text, play sound; one row per card offered by a question,
// packed from row 0). A card keeps its row number for life; the questions
// stay packed from row 1. The two dialogs write straight into the grids.

#include "formkit/form.h"

#include <QString>

class QShowEvent;

namespace formkit {
class StringGrid;
class ImageView;
} // namespace formkit

namespace activities {

namespace selima {

inline constexpr int AnswerSlots = 12;
inline constexpr int QuestionSlots = 25;
inline constexpr int LinkRows = AnswerSlots * QuestionSlots;

enum AnswerColumn { AnsNumber = 0, AnsText, AnsPicture, AnsMp3, AnsOgg, AnsAlt, AnswerColumns };
enum QuestionColumn {
    QNumber = 0,
    QText,
    QOffered,
    QRight,
    QMp3,
    QOgg,
    QPicture,
    QAlt,
    QInfo,
    QuestionColumns
};
enum LinkColumn { LQuestion = 0, LAnswer, LRight, LPicture, LText, LSound, LinkColumns };

// Whether any of columns first..last of row holds a character (a blank counts).
bool AnyCell(const formkit::StringGrid &grid, int row, int first, int last);
// A card is used when its word, picture or a sound is set (its alternative
// text alone does not count).
bool AnswerUsed(const formkit::StringGrid &answers, int row);
bool AnyAnswerUsed(const formkit::StringGrid &answers);
// The list form of the question grid: "k - " for each number, in order.
QString NumberList(const QList<int> &numbers);

void SaveProjectMedia(formkit::Form &form, const QString &saveAs);

} // namespace selima

class TPonSelImaPreguntasW;

class TASelImaW : public formkit::Form
{
    Q_OBJECT
public:
    explicit TASelImaW(QWidget *parent = nullptr);

    formkit::StringGrid *PanelPalabras() const { return m_answers; }
    formkit::StringGrid *Preguntas() const { return m_questions; }
    formkit::StringGrid *datos() const { return m_links; }
    formkit::ImageView *ImaMostra() const { return m_preview; }

    void FormShow();
    void PanelPalabrasClick();
    void PanelPalabrasDblClick();
    void PalabraBorrar1Click();
    void PreguntasDblClick();
    void PalabraBorrarClick();
    void arribaClick();
    void abaixoClick();
    void aliInfoClick(const QString &chosen);
    // Drops every link to a free card from "datos" and from the questions' lists.
    void UnlinkEmptyAnswers();
    // Shows the question grid and its buttons when any card is used (hides
    // them first when hideFirst).
    void ShowQuestionsWhenAnswers(bool hideFirst);

    // The question dialog's controls of card k, found by name.
    static void SetDialogControlVisible(TPonSelImaPreguntasW &dialog, const QString &prefix, int k,
                                        bool visible);
    void SetDialogAnswerText(TPonSelImaPreguntasW &dialog, int k) const;
    void SetDialogAnswerImage(TPonSelImaPreguntasW &dialog, int k) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildContent();
    // The headings and the numbers of both grids' rows.
    void numberRows();
    void moveQuestion(int from, int to);

    formkit::StringGrid *m_answers = nullptr;
    formkit::StringGrid *m_questions = nullptr;
    formkit::StringGrid *m_links = nullptr;
    formkit::ImageView *m_preview = nullptr;
};

} // namespace activities
