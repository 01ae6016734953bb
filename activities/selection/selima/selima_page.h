#pragma once
// Publishing images and sounds: its part of the shared generation flow and
// its page writers. Every writer numbers questions and cards alike, from one
// plan made once per generation: the played questions (rows with content
// that offer a used card) and the used cards are numbered 1, 2, ... in row
// order, so that a card deleted between others or an empty row never shifts
// what the page shows or plays.

#include "pagekit/publish.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace activities::selima {

struct PagePlan
{
    struct Link
    {
        int question = 0; // the page's numbers
        int card = 0;
        bool right = false;
        bool picture = false;
        bool text = false;
        bool sound = false;
    };
    QList<int> cardRows;     // the grid row of card 1, 2, ...
    QList<int> questionRows; // the grid row of question 1, 2, ...
    QList<Link> links;       // in "datos" order
    // The media folder's name of each file the page uses: a file's own name,
    // unless another file of that name came first.
    QHash<QString, QString> mediaNames;
    QString soundButtonName;
};

// The plan of the editor's content as it stands.
PagePlan MakePlan(const formkit::Form &form);
// The first question row with content (columns 1 to 6) that offers no used
// card; 0 when there is none.
int FirstQuestionWithoutCard(const formkit::Form &form);

pagekit::PageType PageType();
// Publishes in the mode. An activity without a used card or a playable
// question, or with a question offering no card, is refused with a message
// and the warning frame on the grid concerned.
bool GeneratePages(formkit::Form &form, pagekit::PublishMode mode);

QStringList PageHtmlLines(const pagekit::PageContext &context, const PagePlan &plan);
QStringList PageCssLines(const pagekit::PageContext &context);
QStringList SettingsScriptLines(const pagekit::PageContext &context, const PagePlan &plan);
QStringList GameScriptLines(const pagekit::PageContext &context, const PagePlan &plan,
                            const QString &packagePath);

} // namespace activities::selima
