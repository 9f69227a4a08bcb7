/*
 * Table-driven Qt tests for the preview decoder, fed with JPEGs built in memory by TestJpegWriter
 * or, in one row, a fixture file. Each row either writes its bytes to a fresh numbered folder
 * under one temporary directory or decodes them straight from memory. It calls DecodePreviewFile
 * or DecodePreviewBytes and checks kept size, palette limits and tile colours within a tolerance.
 * Other checks cover a pixel-exact match with a whole-picture reference decode, bounds on memory,
 * bytes read and decoding work, and the cleaned comment text. m_rows is shared by every test that
 * writes files, so no two rows reuse a path.
 */
#include "JpegGuards.h"
#include "PreviewDecoder.h"
#include "ReferenceDecode.h"
#include "TestJpegWriter.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testjpeg;

namespace {

// How n.jpg is made: written from content, left absent, made a directory, made a FIFO, or replaced
// by a fixture file named by content.
enum class Setup { WriteBytes, Missing, Directory, Fifo, Fixture };
// The pattern expected in pixel checks; None is used where no pixels are compared.
enum class Picture { None, Tiles, GreyTiles };

// Close applies this per channel, so expected 220 accepts anything from 204 to 236.
constexpr int kTolerance = 16;  // JPEG is lossy; tile centres stay close
// ru_maxrss is in kilobytes on Linux, so 300 * 1024 kB is the 300 MB named in the failure message.
constexpr long kMaxPeakGrowthKb = 300 * 1024;

QByteArray ToBytes(const std::vector<std::uint8_t>& jpeg)
{
    return QByteArray(reinterpret_cast<const char*>(jpeg.data()), qsizetype(jpeg.size()));
}

QByteArray Jpeg(int width, int height, WriteOptions options = {})
{
    return ToBytes(WriteJpeg(width, height, options));
}

// Only kind, progressive and arithmetic are set; every other WriteOptions field keeps its default.
WriteOptions With(Kind kind, bool progressive = false, bool arithmetic = false)
{
    WriteOptions options;
    options.kind = kind;
    options.progressive = progressive;
    options.arithmetic = arithmetic;
    return options;
}

QByteArray Truncated(const QByteArray& jpeg, double keptFractionOfScan)
{
    // Keeps the bytes before the first FF DA pair plus the given fraction of those from it to the
    // end. For example, a 10000-byte file with the pair at 600 and a fraction of 0.2 keeps 600 +
    // 1880 = 2480 bytes.
    const qsizetype scanStart = jpeg.indexOf("\xFF\xDA");
    // With 0.0 only the headers before the scan stay.
    return jpeg.left(scanStart + qsizetype((jpeg.size() - scanStart) * keptFractionOfScan));
}

QByteArray HugeFrame(WriteOptions options)
{
    // A valid 16x16 file whose frame header is then rewritten to claim 65000x65000, so its scan
    // data covers only a corner of the claimed picture.
    auto jpeg = WriteJpeg(16, 16, options);
    SetFrameSize(jpeg, 65000, 65000);
    return ToBytes(jpeg);
}

// A tiny file whose frame header claims a bigger picture: libjpeg fills in
// the missing data itself, at the full cost of the claimed size.
QByteArray Claiming(WriteOptions options, int width, int height)
{
    auto jpeg = WriteJpeg(16, 16, options);
    SetFrameSize(jpeg, width, height);
    return ToBytes(jpeg);
}

// Every coefficient matters: the costliest data an encoder writes.
Colour Noise(int x, int y)
{
    // Mixes x and y through multiplications and xor-shifts so neighbouring pixels get unrelated
    // values; the low three bytes become red, green and blue.
    unsigned bits = unsigned(x) * 2654435761u ^ unsigned(y) * 2246822519u;
    bits = (bits ^ (bits >> 15)) * 2654435761u;
    return {int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF)};
}

QByteArray TwelveBit()
{
    // A 16x16 grayscale file whose frame marker and precision byte are rewritten to declare 12-bit
    // samples while the coded data stays as written.
    auto jpeg = WriteJpeg(16, 16, With(Kind::Grayscale));
    SetFramePrecision(jpeg, 0xC1, 12);
    return ToBytes(jpeg);
}

QByteArray RandomBytes()
{
    // The fixed seed 7 keeps the 4096 bytes identical between runs, so a failure repeats.
    std::mt19937 generator(7);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes)
        byte = char(generator());
    return bytes;
}

long PeakRssKb()
{
    // ru_maxrss is the peak so far and never falls, so a difference taken across one call shows
    // how far that call raised the peak.
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

bool Close(int actual, int expected)
{
    return std::abs(actual - expected) <= kTolerance;
}

// Dithered pictures are right on average, not pixel by pixel.
preview::Rgb MeanAround(const preview::Bitmap& bitmap, int centreX, int centreY)
{
    // Averages the 9x9 window centred on the given point; the centre must lie inside the bitmap so
    // count is at least one before the divisions below.
    int sum[3] = {0, 0, 0};
    int count = 0;
    for (int y = centreY - 4; y <= centreY + 4; ++y) {
        for (int x = centreX - 4; x <= centreX + 4; ++x) {
            // Parts of the window past an edge are skipped, so a window at a corner averages fewer
            // than 81 pixels.
            if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height)
                continue;
            const preview::Rgb rgb = bitmap.pixel(x, y);
            sum[0] += rgb.red;
            sum[1] += rgb.green;
            sum[2] += rgb.blue;
            ++count;
        }
    }
    // Integer division truncates each channel's mean.
    return {std::uint8_t(sum[0] / count), std::uint8_t(sum[1] / count), std::uint8_t(sum[2] / count)};
}

// Bytes this process has read so far, by any means.
qint64 BytesReadSoFar()
{
    // The rchar line of Linux's per-process io file counts bytes returned by read-type calls,
    // cached or not; -1 when the file or the line is missing.
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

QString Describe(const preview::Rgb& rgb)
{
    return QStringLiteral("(%1,%2,%3)").arg(rgb.red).arg(rgb.green).arg(rgb.blue);
}

}  // namespace

// Lets the two enums be used as QTest data columns.
Q_DECLARE_METATYPE(Setup)
Q_DECLARE_METATYPE(Picture)

class PreviewDecoderTest : public QObject {
    Q_OBJECT

private slots:
    void decodesOrRefuses_data();
    void decodesOrRefuses();
    void shownPartMatchesWholeDecode_data();
    void shownPartMatchesWholeDecode();
    void stopsReadingAfterItsByteBudget_data();
    void stopsReadingAfterItsByteBudget();
    void boundsTheDecodingWork_data();
    void boundsTheDecodingWork();
    void keepsTheCommentAsPlainText_data();
    void keepsTheCommentAsPlainText();

private:
    // One temporary directory for the whole test object, removed when it is destroyed.
    QTemporaryDir m_folder;
    int m_rows = 0;  // each row gets its own folder for its n.jpg
};

void PreviewDecoderTest::decodesOrRefuses_data()
{
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QByteArray>("content");  // the bytes of n.jpg, or a fixture's name
    QTest::addColumn<bool>("lowColour");
    QTest::addColumn<bool>("decodes");
    QTest::addColumn<QSize>("size");       // kept part
    QTest::addColumn<QSize>("imageSize");  // the JPEG's own
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<bool>("indexed");
    QTest::addColumn<int>("rightRows");   // rows from the top whose pixels are checked
    QTest::addColumn<int>("filledFrom");  // first row libjpeg filled in (grey), or -1

    // area is the largest kept part; none, an invalid QSize, fills the size columns of refused
    // rows.
    const QSize area(200, 113);
    const QSize none;
    const Setup bytes = Setup::WriteBytes;
    const Picture tiles = Picture::Tiles;
    // decoded rows check pixels down the whole kept height and expect no filled-in rows.
    auto decoded = [&](const char* tag, const QByteArray& jpeg, bool lowColour, QSize size,
                       QSize imageSize, Picture picture, bool indexed) {
        QTest::newRow(tag) << bytes << jpeg << lowColour << true << size << imageSize << picture
                           << indexed << size.height() << -1;
    };
    // refused rows expect no bitmap, so their remaining columns are placeholders.
    auto refused = [&](const char* tag, Setup setup, const QByteArray& content,
                       bool lowColour = false) {
        QTest::newRow(tag) << setup << content << lowColour << false << none << none
                           << Picture::None << false << 0 << -1;
    };

    decoded("colour larger than the area keeps its top-left 200x113", Jpeg(320, 240), false, area,
            QSize(320, 240), tiles, false);
    decoded("colour smaller than the area keeps its own size", Jpeg(64, 48), false, QSize(64, 48),
            QSize(64, 48), tiles, false);
    decoded("grayscale becomes 236 grey levels", Jpeg(320, 240, With(Kind::Grayscale)), false, area,
            QSize(320, 240), Picture::GreyTiles, true);
    decoded("grayscale on a low-colour display", Jpeg(64, 48, With(Kind::Grayscale)), true,
            QSize(64, 48), QSize(64, 48), Picture::GreyTiles, true);
    decoded("progressive", Jpeg(320, 240, With(Kind::Colour, true)), false, area, QSize(320, 240),
            tiles, false);
    decoded("arithmetic-coded", Jpeg(320, 240, With(Kind::Colour, false, true)), false, area,
            QSize(320, 240), tiles, false);
    decoded("low-colour display reduces colour to 236", Jpeg(320, 240), true, area, QSize(320, 240),
            tiles, true);
    decoded("low-colour display, progressive", Jpeg(320, 240, With(Kind::Colour, true)), true, area,
            QSize(320, 240), tiles, true);
    decoded("CMYK with Adobe marker (inverted) in true colours", Jpeg(64, 48, With(Kind::CmykAdobe)),
            false, QSize(64, 48), QSize(64, 48), tiles, false);
    decoded("CMYK without Adobe marker in true colours", Jpeg(64, 48, With(Kind::CmykPlain)), false,
            QSize(64, 48), QSize(64, 48), tiles, false);
    decoded("YCCK in true colours", Jpeg(64, 48, With(Kind::Ycck)), false, QSize(64, 48),
            QSize(64, 48), tiles, false);
    decoded("CMYK on a low-colour display", Jpeg(64, 48, With(Kind::CmykAdobe)), true, QSize(64, 48),
            QSize(64, 48), tiles, true);
    // A fifth of the scan data leaves tile rows up to 32 checkable; row 100 must be libjpeg's grey
    // fill, with at least one warning recorded.
    QTest::newRow("cut short: top rows right, rest filled grey")
        << bytes << Truncated(Jpeg(320, 240), 0.2) << false << true << area << QSize(320, 240)
        << tiles << false << 32 << 100;
    // Decodes despite the 65000x65000 claim because only the visible rows are needed.
    // Picture::None skips the tile checks. filledFrom 0 expects grey on the first row from column
    // 50 on, beyond the 16 columns of real data.
    QTest::newRow("huge baseline header finishes after the visible rows")
        << bytes << HugeFrame({}) << false << true << area << QSize(65000, 65000) << Picture::None
        << false << 0 << 0;

    // The low-colour path decodes the whole claimed picture for its palette, so the same header is
    // refused here.
    refused("huge baseline header on a low-colour display needs the whole picture", bytes,
            HugeFrame({}), true);
    refused("huge progressive header needs the whole picture", bytes,
            HugeFrame(With(Kind::Colour, true)));
    // ManyScansScript yields 2090 scans for a 64x64 picture, which must be refused.
    WriteOptions manyScans;
    manyScans.scans = ManyScansScript();
    refused("progressive with thousands of scans", bytes, Jpeg(64, 64, manyScans));
    refused("12-bit data", bytes, TwelveBit());
    refused("12-bit data on a low-colour display", bytes, TwelveBit(), true);
    refused("missing file", Setup::Missing, {});
    // An empty QByteArray writes an empty file.
    refused("empty file", bytes, {});
    refused("random bytes", bytes, RandomBytes());
    refused("tables and frame header but no scan", bytes, Truncated(Jpeg(64, 48), 0.0));
    // For Fixture rows content is a file name, not bytes.
    refused("PNG named .jpg", Setup::Fixture, "png-named-jpg.jpg");
    refused("directory named n.jpg", Setup::Directory, {});
    // No writer ever opens the FIFO, so a blocking open or read would hang; the row expects a
    // prompt return with no bitmap.
    refused("FIFO named n.jpg returns at once", Setup::Fifo, {});
}

void PreviewDecoderTest::decodesOrRefuses()
{
    QFETCH(Setup, setup);
    QFETCH(QByteArray, content);
    QFETCH(bool, lowColour);
    QFETCH(bool, decodes);
    QFETCH(QSize, size);
    QFETCH(QSize, imageSize);
    QFETCH(Picture, picture);
    QFETCH(bool, indexed);
    QFETCH(int, rightRows);
    QFETCH(int, filledFrom);

    QVERIFY(m_folder.isValid());
    // Each row gets its own numbered folder, so every file can be named n.jpg without clashing.
    const QString folder = m_folder.filePath(QString::number(++m_rows));
    QVERIFY(QDir().mkpath(folder));
    QString path = folder + "/n.jpg";
    switch (setup) {
    case Setup::WriteBytes: {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ensures the whole content reached the file before it is decoded.
        QCOMPARE(file.write(content), content.size());
        break;
    }
    case Setup::Missing:
        break;
    case Setup::Directory:
        // mkpath on the file path leaves a directory where n.jpg would be.
        QVERIFY(QDir().mkpath(path));
        break;
    case Setup::Fifo:
        // Created with mode 0600 and never opened for writing.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Setup::Fixture:
        // Resolves the name against the fixtures directory fixed at build time.
        path = QStringLiteral(TOLVANE_PREVIEW_FIXTURES) + "/" + QString::fromUtf8(content);
        QVERIFY(QFile::exists(path));
        break;
    }

    preview::DecodeOptions options;
    options.lowColourDisplay = lowColour;
    // Only growth of the peak during this one decode counts; a decode that stays under an earlier
    // peak shows zero growth.
    const long peakBefore = PeakRssKb();
    const auto bitmap = preview::DecodePreviewFile(QFile::encodeName(path).toStdString(), options);
    QVERIFY2(PeakRssKb() - peakBefore < kMaxPeakGrowthKb, "decoding raised peak memory by 300 MB");

    // For written files, the in-memory decode must agree with the file decode on success and, when
    // both succeed, on every pixel byte.
    if (setup == Setup::WriteBytes) {
        const auto fromBytes = preview::DecodePreviewBytes(
            reinterpret_cast<const std::uint8_t*>(content.constData()), std::size_t(content.size()),
            options);
        QCOMPARE(fromBytes.has_value(), bitmap.has_value());
        if (bitmap)
            QVERIFY(fromBytes->pixels == bitmap->pixels);
    }

    QCOMPARE(bitmap.has_value(), decodes);
    if (!decodes)
        return;
    QCOMPARE(QSize(bitmap->width, bitmap->height), size);
    QCOMPARE(QSize(bitmap->imageWidth, bitmap->imageHeight), imageSize);
    QCOMPARE(bitmap->indexed(), indexed);
    // Kept width times height times bytesPerPixel; for 200x113 at 3 bytes per pixel that is 67800.
    QCOMPARE(bitmap->pixels.size(), std::size_t(size.width() * size.height() * bitmap->bytesPerPixel()));
    if (indexed) {
        QVERIFY(bitmap->palette.size() <= 236);
        for (std::uint8_t index : bitmap->pixels)
            QVERIFY(index < bitmap->palette.size());
    }
    // Grey pictures need palette entries with equal red, green and blue.
    if (picture == Picture::GreyTiles) {
        for (const preview::Rgb& entry : bitmap->palette)
            QVERIFY2(entry.red == entry.green && entry.green == entry.blue, qPrintable(Describe(entry)));
    }

    // Samples the centre of each 32x32 tile (16, 48, 80, ...) in rows above rightRows; rightRows
    // 32 checks only row 16, and 0 checks none.
    for (int y = 16; y < rightRows; y += 32) {
        for (int x = 16; x < size.width(); x += 32) {
            // Indexed output is dithered, so the 9x9 mean is compared rather than a single pixel.
            const preview::Rgb actual = indexed ? MeanAround(*bitmap, x, y) : bitmap->pixel(x, y);
            const Colour expected = picture == Picture::GreyTiles
                ? Colour {TileGrey(x, y), TileGrey(x, y), TileGrey(x, y)}
                : TileColour(x, y);
            QVERIFY2(Close(actual.red, expected.red) && Close(actual.green, expected.green)
                         && Close(actual.blue, expected.blue),
                     qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(Describe(actual))));
        }
    }
    // Along row filledFrom, every 50th column must be mid-grey within the tolerance, and libjpeg
    // must have reported at least one warning.
    if (filledFrom >= 0) {
        QVERIFY(bitmap->decodeWarnings > 0);
        for (int x = 50; x < size.width(); x += 50) {
            const preview::Rgb actual = bitmap->pixel(x, filledFrom);
            QVERIFY2(Close(actual.red, 128) && Close(actual.green, 128) && Close(actual.blue, 128),
                     qPrintable(Describe(actual)));
        }
    } else {
        // Rows with no filled-in part must decode without any warning.
        QCOMPARE(bitmap->decodeWarnings, 0);
    }
}

// Decoding stops after the visible rows and keeps the visible columns; what is
// shown must be exactly what a plain decode of the whole picture shows there,
// dithering included.
void PreviewDecoderTest::shownPartMatchesWholeDecode_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("lowColour");

    // PhotoColour changes from pixel to pixel, so any difference in dithering or smoothing shows
    // up in the exact comparison below.
    WriteOptions photo;
    photo.colourAt = PhotoColour;
    QTest::newRow("colour") << Jpeg(320, 240, photo) << false;
    QTest::newRow("grayscale, one-pass dithered") << Jpeg(320, 240, With(Kind::Grayscale)) << false;
    QTest::newRow("low-colour, two-pass dithered") << Jpeg(320, 240, photo) << true;
    // The same options become progressive for the last two rows.
    photo.progressive = true;
    QTest::newRow("progressive (block smoothing)") << Jpeg(320, 240, photo) << false;
    QTest::newRow("low-colour, progressive") << Jpeg(320, 240, photo) << true;
}

void PreviewDecoderTest::shownPartMatchesWholeDecode()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, lowColour);

    preview::DecodeOptions options;
    options.lowColourDisplay = lowColour;
    const auto shown = preview::DecodePreviewBytes(
        reinterpret_cast<const std::uint8_t*>(jpeg.constData()), std::size_t(jpeg.size()), options);
    // Decodes all 320x240 with the same low-colour choice; it throws if libjpeg reports an error.
    const ReferencePicture whole =
        ReferenceDecode(std::vector<std::uint8_t>(jpeg.begin(), jpeg.end()), lowColour);
    QVERIFY(shown);
    QCOMPARE(QSize(shown->width, shown->height), QSize(200, 113));
    QCOMPARE(QSize(whole.width, whole.height), QSize(320, 240));
    for (int y = 0; y < shown->height; ++y) {
        for (int x = 0; x < shown->width; ++x) {
            // Offset of pixel x,y in the reference's packed rows. For a one-component picture the
            // byte found there is an index, which is then turned into the start of an RGB triplet
            // in the palette.
            const std::uint8_t* sample = &whole.pixels[(std::size_t(y) * whole.width + x) * whole.components];
            if (whole.components == 1)
                sample = &whole.palette[std::size_t(*sample) * 3];
            const preview::Rgb a = shown->pixel(x, y);
            const preview::Rgb b {sample[0], sample[1], sample[2]};
            // An exact match is required here, with no tolerance.
            if (a.red != b.red || a.green != b.green || a.blue != b.blue)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2: %3 shown, %4 in the whole picture")
                                     .arg(x).arg(y).arg(Describe(a), Describe(b))));
        }
    }
}

void PreviewDecoderTest::stopsReadingAfterItsByteBudget_data()
{
    QTest::addColumn<bool>("lowColour");
    QTest::newRow("progressive") << false;
    QTest::newRow("progressive, low-colour two-pass") << true;
}

// A progressive file is read to its end before the first row comes out. One
// real picture followed by a gigabyte of zeros (sparse: no disk is used) once
// kept the chooser busy for over a second per gigabyte.
void PreviewDecoderTest::stopsReadingAfterItsByteBudget()
{
    QFETCH(bool, lowColour);
    QVERIFY(m_folder.isValid());
    const QString path = m_folder.filePath(QStringLiteral("sparse-%1.jpg").arg(++m_rows));
    // Progressive colour, so the decoder has to read to the end of the data before any row comes
    // out.
    QByteArray jpeg = Jpeg(320, 240, With(Kind::Colour, true));
    jpeg.chop(2);  // no end marker: the decoder has to look for one
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(jpeg), jpeg.size());
        // Extending the file to 1 GiB fills everything past the picture with zeros.
        QVERIFY(file.resize(qint64(1) << 30));
    }
    preview::DecodeOptions options;
    options.lowColourDisplay = lowColour;
    // Reading rchar just before and just after brackets the bytes read by this decode alone.
    const qint64 before = BytesReadSoFar();
    QVERIFY(before >= 0);
    const auto bitmap = preview::DecodePreviewFile(QFile::encodeName(path).toStdString(), options);
    const qint64 read = BytesReadSoFar() - before;
    QFile::remove(path);
    // Allows kMaxInputBytes plus 1 MiB of slack for other reads in the process.
    QVERIFY2(read <= qint64(preview::kMaxInputBytes) + (1 << 20),
             qPrintable(QStringLiteral("read %1 bytes").arg(read)));
    // What was read is shown, as for any file cut short.
    QVERIFY(bitmap.has_value());
    QCOMPARE(QSize(bitmap->width, bitmap->height), QSize(200, 113));
    // The input ended with no end marker, so a warning must have been recorded.
    QVERIFY(bitmap->decodeWarnings > 0);
}

void PreviewDecoderTest::boundsTheDecodingWork_data()
{
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<bool>("lowColour");
    QTest::addColumn<bool>("decodes");

    // Progressive arithmetic coding at quality 100 over noise gives the largest scan data a
    // 200x113 picture can have, and it must still decode.
    WriteOptions costliest = With(Kind::Colour, true, true);
    costliest.quality = 100;
    costliest.colourAt = Noise;
    const QByteArray preview = Jpeg(200, 113, costliest);
    QTest::newRow("200x113 noise, progressive arithmetic, quality 100") << preview << false << true;
    QTest::newRow("the same on a low-colour display") << preview << true << true;

    // Each scan of a progressive file is decoded whole before the first row.
    QTest::newRow("progressive arithmetic 1000x1000")
        << Jpeg(1000, 1000, With(Kind::Colour, true, true)) << false << false;
    // 400x400 is accepted where 1000x1000 is refused, bracketing the size at which refusal begins.
    QTest::newRow("progressive arithmetic 400x400") << Jpeg(400, 400, With(Kind::Colour, true, true))
                                                    << false << true;
    // The claimed size counts, not the 16x16 data behind it: 3000x3000 is refused, 1000x1000
    // accepted.
    QTest::newRow("progressive, claims 3000x3000") << Claiming(With(Kind::Colour, true), 3000, 3000)
                                                   << false << false;
    QTest::newRow("progressive, claims 1000x1000") << Claiming(With(Kind::Colour, true), 1000, 1000)
                                                   << false << true;
    // A single scan is decoded down to the visible rows only, but all across.
    QTest::newRow("arithmetic 16000x160") << Jpeg(16000, 160, With(Kind::Colour, false, true)) << false
                                          << false;
    // For a single scan the width matters: 16000 arithmetic-coded columns are refused, 2000 are
    // accepted, and 16000 Huffman-coded columns are accepted.
    QTest::newRow("arithmetic 2000x160") << Jpeg(2000, 160, With(Kind::Colour, false, true)) << false
                                         << true;
    QTest::newRow("Huffman 16000x160") << Jpeg(16000, 160) << false << true;
    // The two-pass quantizer decodes the whole picture for its palette.
    QTest::newRow("low-colour display, claims 4600x4600") << Claiming({}, 4600, 4600) << true << false;
    // The same 4600x4600 claim decodes in full colour, where only the visible rows are needed.
    QTest::newRow("full colour, claims 4600x4600") << Claiming({}, 4600, 4600) << false << true;
    QTest::newRow("low-colour display, claims 1000x1000") << Claiming({}, 1000, 1000) << true << true;
}

// What a selection costs is bounded by the picture's geometry and coding, read
// from its headers, whatever its byte count: the costly kinds are refused,
// their smaller sizes and every real preview decode.
void PreviewDecoderTest::boundsTheDecodingWork()
{
    QFETCH(QByteArray, jpeg);
    QFETCH(bool, lowColour);
    QFETCH(bool, decodes);

    preview::DecodeOptions options;
    options.lowColourDisplay = lowColour;
    const auto bitmap = preview::DecodePreviewBytes(reinterpret_cast<const std::uint8_t*>(jpeg.constData()),
                                                    std::size_t(jpeg.size()), options);
    // Only success or refusal is checked here.
    QCOMPARE(bitmap.has_value(), decodes);
}

void PreviewDecoderTest::keepsTheCommentAsPlainText_data()
{
    QTest::addColumn<QByteArrayList>("comments");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QByteArray>("expected");  // UTF-8

    // A realistic comment that must come back byte for byte.
    const QByteArray described = "Template #7: a photographer's portfolio with a gallery, prices and a "
                                 "booking form; light sea-green colours";
    QTest::newRow("none") << QByteArrayList{} << false << QByteArray();
    QTest::newRow("plain text, as written") << QByteArrayList{described} << false << described;
    QTest::newRow("progressive picture") << QByteArrayList{described} << true << described;
    QTest::newRow("the first of two") << QByteArrayList{"first", "second"} << false << QByteArray("first");
    // An empty comment yields an empty string, the same as having none.
    QTest::newRow("empty") << QByteArrayList{""} << false << QByteArray();
    const QByteArray words = QByteArray("lorem ipsum ").repeated(1000);
    // Repeated words longer than MaxCommentBytes are cut at that many bytes, then trimmed.
    QTest::newRow("oversized: cut at the limit")
        << QByteArrayList{words} << false << words.left(qsizetype(preview::MaxCommentBytes)).trimmed();
    // A two-byte character starts at byte MaxCommentBytes - 1 and crosses the limit, so it is
    // dropped and only the run of a remains.
    QTest::newRow("oversized: a character cut in two is dropped")
        << QByteArrayList{QByteArray(int(preview::MaxCommentBytes) - 1, 'a') + "\xC3\xA9 more"} << false
        << QByteArray(int(preview::MaxCommentBytes) - 1, 'a');
    // The explicit length 17 keeps the embedded NUL. NUL, bell, escape, DEL and the two invalid
    // bytes go, while the printable "[31m" after the escape stays.
    QTest::newRow("binary bytes dropped")
        << QByteArrayList{QByteArray("a\0b\7c\33[31md\177 e\377\376f", 17)} << false
        << QByteArray("abc[31md ef");
    QTest::newRow("all binary: nothing") << QByteArrayList{QByteArray("\x00\x01\xFF\x80", 4)} << false
                                          << QByteArray();
    // Valid two-byte sequences stay. A lone lead byte and a three-byte sequence cut short at the
    // end are dropped, and the doubled space left behind becomes one.
    QTest::newRow("UTF-8 kept, broken sequences dropped")
        << QByteArrayList{"caf\xC3\xA9 \xC3 na\xC3\xAFve \xE2\x82"} << false << QByteArray("caf\xC3\xA9 na\xC3\xAFve");
    // Each malformed form is dropped whole, leaving only x, y and z.
    QTest::newRow("overlong, surrogate and C1 forms dropped")
        << QByteArrayList{"\xC0\xAFx\xED\xA0\x80y\xC2\x85z\xF4\x90\x80\x80"} << false << QByteArray("xyz");
    // Leading and trailing whitespace is removed and each run of CR, LF, tab and spaces becomes
    // one space.
    QTest::newRow("line breaks and tabs become single spaces")
        << QByteArrayList{"  two\r\nlines\t\there  "} << false << QByteArray("two lines here");
}

// The comment is read beside the picture and changes nothing of it.
void PreviewDecoderTest::keepsTheCommentAsPlainText()
{
    QFETCH(QByteArrayList, comments);
    QFETCH(bool, progressive);
    QFETCH(QByteArray, expected);

    WriteOptions options = With(Kind::Colour, progressive);
    // plain is written before the comments are added, so both files share every other option.
    const auto plain = WriteJpeg(96, 64, options);
    for (const QByteArray& comment : comments)
        options.comments.push_back(comment.toStdString());
    const auto commented = WriteJpeg(96, 64, options);

    // The options argument is left out, so both decodes use its default.
    const auto withComment = preview::DecodePreviewBytes(commented.data(), commented.size());
    const auto without = preview::DecodePreviewBytes(plain.data(), plain.size());
    QVERIFY(withComment && without);
    QCOMPARE(QByteArray::fromStdString(withComment->comment), expected);
    QVERIFY(without->comment.empty());
    QCOMPARE(withComment->decodeWarnings, 0);
    QCOMPARE(QSize(withComment->width, withComment->height), QSize(without->width, without->height));
    // Identical pixels show the comment has no effect on decoding.
    QVERIFY(withComment->pixels == without->pixels);
}

QTEST_APPLESS_MAIN(PreviewDecoderTest)
#include "PreviewDecoderTest.moc"
