#pragma once

// Readable GoogleTest output for Qt values: a failed comparison shows the
// texts, not their UTF-16 code units as bytes. Found by argument-dependent
// lookup, so it only has to be included.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QUrl>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << "bytes \"" << bytes.toPercentEncoding(" !#$&'()*+,/:;=?@[]{}<>|~^`\\\"").toStdString()
         << '"';
}

inline void PrintTo(const QUrl &url, std::ostream *out)
{
    *out << url.toString().toStdString();
}

inline void PrintTo(const QSize &size, std::ostream *out)
{
    *out << size.width() << 'x' << size.height();
}
