#include "one_line_text.h"

#include "escaping.h"

namespace shell {

QString LinesToOneLine(const QString &text)
{
    return ReplaceAll(text, QStringLiteral("\n"), LineBreakMark);
}

QString OneLineToLines(const QString &text)
{
    return ReplaceAll(text, LineBreakMark, QStringLiteral("\n"));
}

} // namespace shell
