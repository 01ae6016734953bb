#include "sopa_media.h"

#include "formkit/guard.h"
#include "shell/globals.h"
#include "shell/language.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace activities::sopa {

QString NumberedName(const QString &name, int number)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString suffix = QLatin1Char('-') + QString::number(number);
    return dot <= 0 ? name + suffix : name.left(dot) + suffix + name.mid(dot);
}

bool SameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) ||
        !second.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 chunk = 1 << 16;
    while (!first.atEnd())
        if (first.read(chunk) != second.read(chunk))
            return false;
    return true;
}

QString CopyUnderFreeName(const QString &source, const QString &folder, const QString &name)
{
    auto failure = [&source] {
        return formkit::Error(shell::UiText(QStringLiteral("MErroCopia")) + shell::LineBreak +
                              source);
    };
    if (!QFileInfo(source).isFile() || !QDir().mkpath(folder))
        throw failure();
    for (int number = 0;; ++number) {
        const QString candidate =
            folder + shell::PathSeparator + (number == 0 ? name : NumberedName(name, number));
        const QFileInfo info(candidate);
        if (!info.exists()) {
            if (!QFile::copy(source, candidate)) {
                QFile::remove(candidate);
                throw failure();
            }
            return candidate;
        }
        if (info.isFile() && (info.canonicalFilePath() == QFileInfo(source).canonicalFilePath() ||
                              SameBytes(source, candidate)))
            return candidate;
    }
}

} // namespace activities::sopa
