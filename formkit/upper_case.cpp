#include "upper_case.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace formkit {

QString UpperCase(const QString &text)
{
    return text.toUpper();
}

void KeepUpperCase(QLineEdit *edit)
{
    // textEdited comes from the author's typing, pasting and dropping only.
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit](const QString &text) {
        const QString upper = UpperCase(text);
        if (upper == text)
            return;
        // A letter may turn into two ("ß"), so the cursor is placed after the
        // capitals of what stood before it.
        const int cursor = UpperCase(text.left(edit->cursorPosition())).size();
        edit->setText(upper);
        edit->setCursorPosition(cursor);
    });
}

void KeepUpperCase(QPlainTextEdit *memo)
{
    QPointer<QPlainTextEdit> guard(memo);
    auto busy = std::make_shared<bool>(false);
    QObject::connect(
        memo->document(), &QTextDocument::contentsChange, memo,
        [guard, busy](int position, int, int added) {
            if (!guard || *busy || added <= 0 || guard->isReadOnly())
                return;
            QTextDocument *document = guard->document();
            QTextCursor cursor(document);
            cursor.setPosition(position);
            cursor.setPosition(std::min(position + added, document->characterCount() - 1),
                               QTextCursor::KeepAnchor);
            // The paragraph separators a selection hands out stand for line breaks.
            const QString text = cursor.selectedText().replace(QChar::ParagraphSeparator,
                                                                QLatin1Char('\n'));
            const QString upper = UpperCase(text);
            if (upper == text)
                return;
            *busy = true;
            cursor.joinPreviousEditBlock();
            cursor.insertText(upper);
            cursor.endEditBlock();
            *busy = false;
        });
}

} // namespace formkit
