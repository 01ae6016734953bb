// How long publishing a large word search takes, beside copying the result:
// 40 words, each with a 1600 x 1200 picture and two sounds, published as a
// folder three times; then "cp -r" of the published folder. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/tests/activities/activities_sopa_benchmark
#include "shell/language.h"
#include "sopa_page_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace sopapagetest {
namespace {

constexpr int Words = 40;
constexpr int Runs = 3;

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class SopaBenchmark : public SopaPageFixture
{
};

TEST_F(SopaBenchmark, PublishFortyWordsWithMedia)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    auto *grid = field<formkit::StringGrid>("PanelPuntos");
    grid->setRowCount(Words + 1);
    QList<Word> words;
    QByteArray sound(256 * 1024, '\0');
    for (int k = 0; k < Words; ++k) {
        for (char &byte : sound)
            byte = char(QRandomGenerator::global()->bounded(256));
        const QString stem = QStringLiteral("w%1").arg(k);
        QImage picture(1600, 1200, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv((k * 9) % 360, 180, 220));
        const QString picturePath = m_program.path() + "Temp/tmpFiM/" + stem + ".jpg";
        ASSERT_TRUE(QDir().mkpath(m_program.path() + "Temp/tmpFiM"));
        ASSERT_TRUE(picture.save(picturePath, "JPG", 90));
        words << Word{QStringLiteral("PALABRA%1").arg(k),
                      QStringLiteral("Definition %1").arg(k),
                      mediaFile(stem + ".mp3", sound),
                      mediaFile(stem + ".ogg", sound),
                      picturePath,
                      QStringLiteral("Picture %1").arg(k)};
    }
    setWords(words);
    setNumber("filas", 50);
    setNumber("columnas", 50);
    setDirections({"H_D", "H_I", "V_D", "V_I", "X1_D", "X1_I", "X2_D", "X2_I"});
    setChecked("Sons", true);
    setChecked("imaxes", true);
    setText("DirectorioGardar", out.path());
    setText("Iniciais", QStringLiteral("big"));

    bool first = true;
    auto publishRuns = [&] {
        QList<qint64> times;
        for (int run = 0; run < Runs; ++run) {
            if (!first)
                testsupport::scriptedDialogs().answerYes(); // replace the previous folder
            first = false;
            QElapsedTimer timer;
            timer.start();
            activities::sopa::GeneratePages(form(), shell::PublishMode::Folder);
            times << timer.elapsed();
            EXPECT_TRUE(testsupport::scriptedDialogs().texts(testsupport::Ask::Error).isEmpty());
        }
        return times;
    };
    // Without the pictures first: what the scaling of 40 photographs adds.
    setChecked("imaxes", false);
    const QList<qint64> withoutPictures = publishRuns();
    setChecked("imaxes", true);
    const QList<qint64> publish = publishRuns();

    QList<qint64> copy;
    for (int run = 0; run < Runs; ++run) {
        const QString target = out.path() + QStringLiteral("/copy%1").arg(run);
        QElapsedTimer timer;
        timer.start();
        QProcess cp;
        cp.start(QStringLiteral("cp"), {QStringLiteral("-r"), out.path() + "/big", target});
        ASSERT_TRUE(cp.waitForFinished(120000));
        copy << timer.elapsed();
        ASSERT_EQ(cp.exitCode(), 0);
    }
    std::printf("publish (publica, %d words, picture + 2 sounds each): median %lld ms of %d runs "
                "(%s)\n",
                Words, median(publish), Runs, qPrintable([&] {
                    QStringList all;
                    for (qint64 ms : publish)
                        all << QString::number(ms);
                    return all.join(QStringLiteral(", "));
                }()));
    std::printf("the same without the pictures: median %lld ms\n", median(withoutPictures));
    std::printf("cp -r of the published folder: median %lld ms\n", median(copy));
}

} // namespace
} // namespace sopapagetest
