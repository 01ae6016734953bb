// Feeds arbitrary bytes to the RTF reader. Whatever the reader makes of them
// must be a document that the writer can write and the reader read back in
// full, giving the same RTF again.

#include "formkit/rtf_reader.h"
#include "formkit/rtf_writer.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Documents use fonts, which need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    if (!formkit::readRtf(input, document).usable())
        return 0;

    const QByteArray written = formkit::writeRtf(document);
    QTextDocument again;
    if (formkit::readRtf(written, again).status != formkit::RtfStatus::Complete)
        std::abort();
    if (formkit::writeRtf(again) != written)
        std::abort();
    return 0;
}
