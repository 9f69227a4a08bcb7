/*
 * Runs the preview decoder over every file in a JPEG corpus directory, in both colour modes. The
 * directory comes from an environment variable, or from a build-time default when the variable is
 * unset. Files that fail to decode are only counted. Each bitmap that does come back is checked:
 * its size must be within 200x113 and its pixel buffer must match its dimensions. When indexed,
 * its palette must have at most 236 entries and every pixel index must stay inside it.
 */
#include "PreviewDecoder.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

// Mostly malformed files from fuzzing libjpeg: each must decode or fail
// cleanly in both colour modes (run under ASan+UBSan in CI).
class PreviewCorpusTest : public QObject {
    Q_OBJECT

private slots:
    void everyFileDecodesOrFailsCleanly();
};

void PreviewCorpusTest::everyFileDecodesOrFailsCleanly()
{
    QString corpus = qEnvironmentVariable("TOLVANE_JPEG_CORPUS", QStringLiteral(TOLVANE_JPEG_CORPUS));
    if (!QFileInfo(corpus).isDir())
        QSKIP(qPrintable("no JPEG corpus at " + corpus));

    int files = 0;
    int decoded = 0;
    QDirIterator it(corpus, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // LICENSE files in the tree are not pictures, so they are left out of the count.
        if (it.fileName() == QLatin1String("LICENSE"))
            continue;
        ++files;
        for (bool lowColour : {false, true}) {
            preview::DecodeOptions options;
            options.lowColourDisplay = lowColour;
            const auto bitmap = preview::DecodePreviewFile(QFile::encodeName(path).toStdString(), options);
            if (!bitmap)
                continue;
            ++decoded;
            // A bitmap handed to the chooser must be self-consistent.
            QVERIFY2(bitmap->width > 0 && bitmap->width <= 200 && bitmap->height > 0
                         && bitmap->height <= 113,
                     qPrintable(path));
            QVERIFY2(bitmap->pixels.size()
                         == std::size_t(bitmap->width) * bitmap->height * bitmap->bytesPerPixel(),
                     qPrintable(path));
            if (bitmap->indexed()) {
                QVERIFY2(bitmap->palette.size() <= 236, qPrintable(path));
                for (std::uint8_t index : bitmap->pixels)
                    QVERIFY2(index < bitmap->palette.size(), qPrintable(path));
            }
        }
    }
    // decoded counts successes across both modes, so its ceiling is twice the file count.
    qInfo("%d files, %d decodes of %d succeeded", files, decoded, files * 2);
    // Without this, an empty corpus directory would pass with nothing checked.
    QVERIFY(files > 0);
}

QTEST_APPLESS_MAIN(PreviewCorpusTest)
#include "PreviewCorpusTest.moc"
