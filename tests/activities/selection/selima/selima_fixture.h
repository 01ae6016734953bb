#pragma once
// An images-and-sounds editor made through the type registry, with helpers
// that author cards and questions through the editor's two dialogs.

#include "activities/selection/selima/selima_answer_dialog.h"
#include "activities/selection/selima/selima_editor.h"
#include "activities/selection/selima/selima_question_dialog.h"
#include "formkit/widgets.h"
#include "support/dialog_commands.h"
#include "support/editor_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace selimatest {

namespace si = activities::selima;
using activities::TASelImaW;
using activities::TPonSelImaPreguntasW;
using activities::TPonSelImaW;

struct Card
{
    QString text = {};
    QString picture = {};
    QString mp3 = {};
    QString ogg = {};
    QString alt = {};
};

// What a question shows with each card it offers: its text, picture, sound,
// and whether the card is right.
struct Offer
{
    int card = 0;
    bool text = false, picture = false, sound = false, right = false;
};

struct Question
{
    QString text = {};
    QList<Offer> offers = {};
    QString picture = {};
    QString mp3 = {};
    QString ogg = {};
    QString alt = {};
    QString info = {};
};

class SelImaFixture : public testsupport::EditorFixture
{
protected:
    SelImaFixture()
        : EditorFixture(QStringLiteral("SELIMA"))
    {}

    TASelImaW &editor() { return editorAs<TASelImaW>(); }
    formkit::StringGrid &cards() { return *editor().PanelPalabras(); }
    formkit::StringGrid &questions() { return *editor().Preguntas(); }
    formkit::StringGrid &links() { return *editor().datos(); }

    // Writes card row as the answer dialog's accept does.
    bool addCard(int row, const Card &card)
    {
        return testsupport::RunDialog<TPonSelImaW>(
            [&] { testsupport::DoubleClickCell(cards(), row, 0); },
            [&](TPonSelImaW &dialog) {
                dialog.DPal1()->setText(card.text);
                dialog.DIma1()->setText(card.picture);
                dialog.Dmp1()->setText(card.mp3);
                dialog.Dogg1()->setText(card.ogg);
                dialog.TxtAlt1()->setPlainText(card.alt);
                dialog.PalabraAceptarClick();
            });
    }

    // Opens the question dialog on row and enters the question; the number
    // the dialog showed, or 0 when it did not open.
    int addQuestion(int row, const Question &question,
                    const std::function<void(TPonSelImaPreguntasW &)> &more = {})
    {
        int number = 0;
        testsupport::RunDialog<TPonSelImaPreguntasW>(
            [&] { testsupport::DoubleClickCell(questions(), row, 0); },
            [&](TPonSelImaPreguntasW &dialog) {
                number = dialog.numero()->text().toInt();
                dialog.Frase1()->setText(question.text);
                dialog.DIma1()->setText(question.picture);
                dialog.Dmp1()->setText(question.mp3);
                dialog.Dogg1()->setText(question.ogg);
                dialog.TxtAlt1()->setPlainText(question.alt);
                dialog.Info()->setPlainText(question.info);
                for (int k = 1; k <= si::AnswerSlots; ++k)
                    for (QCheckBox *box : {dialog.cTxt(k), dialog.cIma(k), dialog.cAudio(k)})
                        box->setChecked(false);
                for (const Offer &offer : question.offers) {
                    dialog.cTxt(offer.card)->setChecked(offer.text);
                    dialog.cIma(offer.card)->setChecked(offer.picture);
                    dialog.cAudio(offer.card)->setChecked(offer.sound);
                    if (offer.right != dialog.isRight(offer.card))
                        dialog.correctoClick(offer.card);
                }
                if (more)
                    more(dialog);
                dialog.PalabraAceptarClick();
            });
        return number;
    }

    QStringList linkRow(int row)
    {
        QStringList cells;
        for (int column = 0; column < si::LinkColumns; ++column)
            cells << links().cell(column, row);
        return cells;
    }
    // The used rows of "datos", as "question card right picture text sound".
    QStringList usedLinks()
    {
        QStringList rows;
        for (int row = 0; row < links().rowCount() && !links().cell(0, row).isEmpty(); ++row)
            rows << linkRow(row).join(QLatin1Char(' '));
        return rows;
    }
};

} // namespace selimatest
