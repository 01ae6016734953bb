// Renders the main window's pictures from their SVG files into a C++ source
// of premultiplied ARGB pixels, so that the program shows them at start
// without parsing and rendering SVG.
//
//     window_pictures OUTPUT.cpp DATA_FOLDER PATH=WIDTHxHEIGHT|PATH=natural ...
//
// PATH is relative to the data folder, as the program asks for it; "natural"
// is the picture's own size.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: window_pictures OUTPUT.cpp DATA_FOLDER PATH=WxH|PATH=natural ...\n");
        return 2;
    }
    QString source;
    QTextStream out(&source);
    out << "// Made by window_pictures from the SVG files named below: do not edit.\n"
           "#include \"shell/window_pictures.h\"\n\nnamespace shell {\n\nnamespace {\n";
    QStringList entries;
    for (int i = 3; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString path = argument.left(equals);
        const QString sizeText = argument.mid(equals + 1);
        QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]) + QLatin1Char('/') + path);
        if (equals < 0 || !renderer.isValid()) {
            std::fprintf(stderr, "window_pictures: cannot render %s\n", argv[i]);
            return 1;
        }
        const bool natural = sizeText == QLatin1String("natural");
        QSize size = renderer.defaultSize();
        if (!natural) {
            const QStringList sides = sizeText.split(QLatin1Char('x'));
            size = QSize(sides.value(0).toInt(), sides.value(1).toInt());
        }
        // As the program drew it: onto a transparent picture of that size.
        QImage picture(size, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::transparent);
        {
            QPainter painter(&picture);
            renderer.render(&painter);
        }
        out << "const unsigned int picture" << i << "[] = {";
        for (int y = 0; y < picture.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                out << ((x + y * picture.width()) % 8 ? " " : "\n    ") << "0x"
                    << QString::number(line[x], 16) << "u,";
        }
        out << "\n};\n";
        entries << QStringLiteral("    {\"%1\", %2, %3, %4, picture%5},\n")
                       .arg(path)
                       .arg(natural ? "true" : "false")
                       .arg(size.width())
                       .arg(size.height())
                       .arg(i);
    }
    out << "\n} // namespace\n\nconst RenderedPicture RenderedPictures[] = {\n"
        << entries.join(QString()) << "};\nconst int RenderedPictureCount = " << entries.size()
        << ";\n\n} // namespace shell\n";
    out.flush();
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(source.toUtf8()) < 0) {
        std::fprintf(stderr, "window_pictures: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
