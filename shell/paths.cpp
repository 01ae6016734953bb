#include "paths.h"

#include "formkit/bytes.h"

namespace shell {

namespace {

qsizetype lastSeparator(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path[i] == QLatin1Char('\\') || path[i] == QLatin1Char('/'))
            return i;
    }
    return -1;
}

bool isSafeFileNameByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
           c == '-';
}

} // namespace

QString FileNamePart(const QString &path)
{
    return path.mid(lastSeparator(path) + 1);
}

QString FolderPart(const QString &path)
{
    const qsizetype separator = lastSeparator(path);
    return separator < 0 ? QString() : path.left(separator);
}

QString LastTwoPathParts(const QString &path)
{
    const qsizetype last = path.lastIndexOf(QLatin1Char('/'));
    if (last < 0)
        return path;
    const qsizetype previous = last > 0 ? path.lastIndexOf(QLatin1Char('/'), last - 1) : -1;
    return path.mid(previous + 1, last - previous - 1) + QLatin1Char('/') + path.mid(last + 1);
}

QString NameWithoutExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString FileExtension(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString SanitizeFileName(const QString &text)
{
    // Per UTF-8 byte: an accented letter becomes as many "_" as it has bytes.
    QByteArray bytes = formkit::trimControl(text).toUtf8();
    for (char &c : bytes) {
        if (!isSafeFileNameByte(c))
            c = '_';
    }
    return QString::fromLatin1(bytes);
}

void SplitToList(QChar delimiter, const QString &text, QStringList &list)
{
    list.clear();
    if (text.isEmpty())
        return;
    const QChar quote = QLatin1Char('"');
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (true) {
        QString part;
        if (i < n && text[i] == quote) {
            ++i;
            while (i < n) {
                if (text[i] == quote) {
                    if (i + 1 < n && text[i + 1] == quote) {
                        part += quote;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                part += text[i++];
            }
        }
        // Unquoted text, or what follows a closing quote, runs to the delimiter.
        const qsizetype end = text.indexOf(delimiter, i);
        part += text.mid(i, (end < 0 ? n : end) - i);
        list.append(part);
        if (end < 0)
            break;
        i = end + 1;
    }
}

} // namespace shell
