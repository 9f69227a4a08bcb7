// The site template library as shipped in the source tree: 108 small sites,
// each with a 200 x 113 preview the chooser's own decoder reads and one short
// comment in that preview describing it, all self-contained.
#include <QTest>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "TemplateReferences.h"
#include "preview/PreviewDecoder.h"

namespace fs = std::filesystem;

namespace {

// One template per number from 1 to 108. templateRows and previewsPairwiseDistinct both count up
// to this.
constexpr int kTemplateCount = 108;
// Every preview must have exactly this size, both as the image declares it and as the decoded
// bitmap, with three bytes per pixel.
constexpr int kPreviewWidth = 200;
constexpr int kPreviewHeight = 113;
// Mean absolute difference per colour channel (0..255) below which two previews
// count as the same picture. Rendering a page twice gives the same file, a
// different 48 px logo moves the mean by about 0.3, and the closest two
// templates (same structure family, same theme) differ by about 10.
constexpr double kSamePictureBelow = 6.0;

// The template root comes from the build. u8path reads it as UTF-8, so a non-ASCII folder name is
// read the same on every platform.
const fs::path kTemplates = fs::u8path(TOLVANE_TEMPLATES_DIR);

// Reads the whole file as bytes. A missing file gives an empty string rather than an error, and
// the later checks then reject that.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates any missing parent folders first, so one call can write images/ok.svg.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// One data row per template number, named "template N" so that a failure names its template.
void templateRows() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= kTemplateCount; ++n) QTest::newRow(qPrintable(QString("template %1").arg(n))) << n;
}

// Baseline DCT frames only (SOF0/SOF1): the chooser's 200 x 113 previews are
// never progressive, lossless or arithmetic-coded.
QString jpegFrameProblem(const std::string& bytes) {
    // Walks the segments after the start marker FF D8. Each segment is FF, a marker byte and a
    // big-endian length that counts itself but not the marker, so the next one starts at at + 2 +
    // length. Fill bytes FF FF are skipped one at a time.
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF || static_cast<unsigned char>(bytes[1]) != 0xD8)
        return "not a JPEG";
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return "broken marker chain";
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) { ++at; continue; }
        const std::size_t length = (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning). The first frame header found decides the result.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (marker != 0xC0 && marker != 0xC1) return QString("frame type 0x%1 is not baseline").arg(marker, 2, 16, QChar('0'));
            // The component count sits 9 bytes past the FF: marker, 2-byte length, precision,
            // 2-byte height, 2-byte width, then the count. Only 3 passes, so greyscale (1) and
            // four-component images fail.
            const int components = at + 9 < bytes.size() ? static_cast<unsigned char>(bytes[at + 9]) : 0;
            return components == 3 ? QString() : QString("%1 colour components, expected 3").arg(components);
        }
        at += 2 + length;
    }
    // Reached when the chain runs out before any frame header, for example in a file holding only
    // the start marker and comments.
    return "no frame header";
}

// The COM segments before the first scan, as the chooser's decoder would see them.
std::vector<std::string> jpegComments(const std::string& bytes) {
    std::vector<std::string> comments;
    std::size_t at = 2;
    // Stops at the first start-of-scan (DA), at a byte that is not FF, or at a length below 2,
    // which would otherwise never move past the segment.
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        const std::size_t length = (static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]);
        if (marker == 0xDA || length < 2) break;
        // A comment's text is its length minus the two length bytes. substr clips it if the file
        // ends early.
        if (marker == 0xFE) comments.push_back(bytes.substr(at + 4, length - 2));
        at += 2 + length;
    }
    return comments;
}

// Lists only the .htm files directly in one template's folder. They are sorted because directory
// order is unspecified, which keeps failures in a stable order.
std::vector<fs::path> pagesOf(int number) {
    std::vector<fs::path> pages;
    for (const auto& entry : fs::directory_iterator(kTemplates / std::to_string(number)))
        if (entry.is_regular_file() && entry.path().extension() == ".htm") pages.push_back(entry.path());
    std::sort(pages.begin(), pages.end());
    return pages;
}

// Judges every reference in one file, resolving relative paths from that file's own folder. Each
// problem reads as the path relative to the template folder, the quoted reference and the reason,
// e.g. css/s.css: "../x.png" leaves the template folder.
QStringList referenceProblems(const fs::path& folder, const fs::path& file) {
    QStringList problems;
    for (const auto& reference : library::FindReferences(readFile(file))) {
        const std::string problem = library::ReferenceProblem(reference, folder.string(), file.parent_path().string());
        if (!problem.empty())
            problems << QString::fromStdString(fs::relative(file, folder).string() + ": \"" + reference.value + "\" " + problem);
    }
    return problems;
}

}  // namespace

class ShippedTemplatesTest : public QObject {
    Q_OBJECT

private slots:
    void pageAndPreviewPresent_data() { templateRows(); }
    // The home page is N/N.htm and the preview N.jpg sits beside the N folder. The page must open
    // with the HTML5 doctype and declare UTF-8.
    void pageAndPreviewPresent() {
        QFETCH(int, number);
        const auto page = kTemplates / std::to_string(number) / (std::to_string(number) + ".htm");
        const auto preview = kTemplates / (std::to_string(number) + ".jpg");
        QVERIFY2(fs::is_regular_file(page), page.c_str());
        QVERIFY2(fs::is_regular_file(preview), preview.c_str());
        const std::string html = readFile(page);
        QVERIFY2(html.rfind("<!DOCTYPE html>", 0) == 0, "page must start with the HTML5 doctype");
        QVERIFY(html.find("<meta charset=\"utf-8\">") != std::string::npos);
    }

    // Every page of a site, not only the home page the editor opens: same
    // language, the shared style sheet and icon, and a way back home.
    void everyPageBelongsToItsSite_data() { templateRows(); }
    void everyPageBelongsToItsSite() {
        QFETCH(int, number);
        const auto pages = pagesOf(number);
        // the home page, at least two more, and the page forms land on
        QVERIFY2(pages.size() >= 4, qPrintable(QString("only %1 pages").arg(pages.size())));
        // Searched as href="N.htm" on every page, the home page included, so each page must link
        // to it.
        const std::string home = "href=\"" + std::to_string(number) + ".htm\"";
        for (const auto& page : pages) {
            const std::string html = readFile(page);
            const QString where = QString::fromStdString(page.filename().string());
            // The doctype must be followed directly by a newline and the en-GB html tag, so the
            // language check is part of the prefix.
            QVERIFY2(html.rfind("<!DOCTYPE html>\n<html lang=\"en-GB\">", 0) == 0, qPrintable(where));
            QVERIFY2(html.find("<link rel=\"stylesheet\" href=\"style.css\">") != std::string::npos, qPrintable(where));
            QVERIFY2(html.find("<link rel=\"icon\" href=\"images/logo.svg\"") != std::string::npos, qPrintable(where));
            QVERIFY2(html.find(home) != std::string::npos, qPrintable(where + ": no link to the home page"));
            // Every form lands on a thank-you page of its own site, with the note telling the user to replace it.
            for (auto at = html.find("<form"); at != std::string::npos; at = html.find("<form", at + 1)) {
                const auto end = html.find('>', at);
                const std::string tag = html.substr(at, end - at);
                const auto action = tag.find("action=\"");
                QVERIFY2(action != std::string::npos, qPrintable(where + ": a form without an action"));
                // The tag runs to the first '>' after "<form". The target is the action's text up
                // to its closing quote, and it must start with "thanks" and name a file beside the
                // page.
                const std::string target = tag.substr(action + 8, tag.find('"', action + 8) - action - 8);
                QVERIFY2(target.rfind("thanks", 0) == 0 && fs::is_regular_file(page.parent_path() / target),
                         qPrintable(where + ": form action " + QString::fromStdString(target) + " is not a thank-you page here"));
                // The page must also carry the placeholder note naming that same action.
                QVERIFY2(html.find("<!-- Form: action=\"" + target + "\" is a placeholder") != std::string::npos, qPrintable(where));
            }
            // An href of just "#" counts as a link to nowhere.
            QVERIFY2(html.find("href=\"#\"") == std::string::npos, qPrintable(where + ": a link to nowhere"));
        }
    }

    void previewCarriesOneShortDescription_data() { templateRows(); }
    void previewCarriesOneShortDescription() {
        QFETCH(int, number);
        const auto comments = jpegComments(readFile(kTemplates / (std::to_string(number) + ".jpg")));
        QCOMPARE(comments.size(), std::size_t(1));
        const std::string& text = comments.front();
        // Up to 200 characters, led by the label of its own number and printable ASCII only. Any
        // byte from 0x80 up fails the range test whether char is signed or not.
        QVERIFY2(text.size() <= 200, text.c_str());
        QVERIFY2(text.rfind("Template #" + std::to_string(number) + ": ", 0) == 0, text.c_str());
        for (const char c : text) QVERIFY2(c >= 0x20 && c < 0x7F, text.c_str());
    }

    void previewDecodesAt200x113_data() { templateRows(); }
    void previewDecodesAt200x113() {
        QFETCH(int, number);
        const auto path = kTemplates / (std::to_string(number) + ".jpg");
        // The byte-level frame check runs first, so a non-baseline or non-colour file is reported
        // with its reason rather than only as a decode failure.
        const QString frame = jpegFrameProblem(readFile(path));
        QVERIFY2(frame.isEmpty(), qPrintable(frame));
        const auto bitmap = preview::DecodePreviewFile(path.string());
        QVERIFY2(bitmap.has_value(), "the chooser's decoder rejects this preview");
        QCOMPARE(bitmap->imageWidth, kPreviewWidth);
        QCOMPARE(bitmap->imageHeight, kPreviewHeight);
        QCOMPARE(bitmap->width, kPreviewWidth);
        QCOMPARE(bitmap->height, kPreviewHeight);
        // A non-indexed bitmap holds three bytes per pixel: 200 * 113 * 3 = 67800.
        QVERIFY(!bitmap->indexed());
        QCOMPARE(bitmap->pixels.size(), std::size_t(kPreviewWidth * kPreviewHeight * 3));
    }

    void referencesStayInsideFolder_data() { templateRows(); }
    void referencesStayInsideFolder() {
        QFETCH(int, number);
        const auto folder = kTemplates / std::to_string(number);
        const auto page = folder / (std::to_string(number) + ".htm");
        QVERIFY(fs::is_regular_file(page));
        // Every HTML, CSS and SVG file under the folder is checked, not only the home page. The
        // home page must hold at least one reference for the check to test anything.
        QVERIFY2(!library::FindReferences(readFile(page)).empty(), "a page without a style sheet or picture");
        QStringList problems;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const auto ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".htm" || ext == ".html" || ext == ".css" || ext == ".svg"))
                problems << referenceProblems(folder, entry.path());
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
    }

    // The rule above, on small pages that each break it one way (or keep it).
    void referenceRule_data() {
        // Each row is a file inside template folder 7, its whole text, and whether its references
        // must pass. images/ok.svg exists in the folder and outside.svg one level above it, so the
        // missing and above rows fail for different reasons.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("picture in the folder") << "p.htm" << "<img src=\"images/ok.svg\" alt=\"\">" << true;
        QTest::newRow("missing picture") << "p.htm" << "<img src=\"images/gone.svg\" alt=\"\">" << false;
        QTest::newRow("https picture") << "p.htm" << "<img src=\"https://example.com/a.png\" alt=\"\">" << false;
        QTest::newRow("protocol-relative style sheet") << "p.htm" << "<link rel=\"stylesheet\" href=\"//cdn.example.com/a.css\">" << false;
        QTest::newRow("absolute path") << "p.htm" << "<img src=\"/usr/share/pixmaps/debian-logo.png\" alt=\"\">" << false;
        QTest::newRow("file in the folder above") << "p.htm" << "<img src=\"../outside.svg\" alt=\"\">" << false;
        QTest::newRow("script from a web address") << "p.htm" << "<script src='http://example.com/a.js'></script>" << false;
        QTest::newRow("srcset second candidate online") << "p.htm"
            << "<img src=\"images/ok.svg\" srcset=\"images/ok.svg 1x, https://example.com/b.png 2x\" alt=\"\">" << false;
        QTest::newRow("unquoted attribute online") << "p.htm" << "<img src=http://example.com/a.png alt=\"\">" << false;
        QTest::newRow("inline data picture") << "p.htm" << "<img src=\"data:image/png;base64,AAAA\" alt=\"\">" << false;
        QTest::newRow("in-page anchor") << "p.htm" << "<a href=\"#contact\">Contact</a>" << true;
        QTest::newRow("mail link to an example domain") << "p.htm" << "<a href=\"mailto:hi@example.org\">hi</a>" << true;
        QTest::newRow("mail link to a real domain") << "p.htm" << "<a href=\"mailto:hi@gmail.com\">hi</a>" << false;
        QTest::newRow("phone link") << "p.htm" << "<a href=\"tel:+15555550100\">call</a>" << true;
        QTest::newRow("link to a web site") << "p.htm" << "<a href=\"https://example.com/\">site</a>" << false;
        // The query is dropped and &amp; decoded before the lookup, so this row still names
        // images/ok.svg.
        QTest::newRow("query and entity on a local file") << "p.htm" << "<img src=\"images/ok.svg?v=1&amp;w=2\" alt=\"\">" << true;
        QTest::newRow("css picture in the folder") << "s.css" << "body { background: url('images/ok.svg'); }" << true;
        QTest::newRow("css web font import") << "s.css" << "@import \"https://fonts.example.com/css\";" << false;
        QTest::newRow("css font url online") << "s.css" << "@font-face { src: url(https://example.com/f.woff2); }" << false;
        QTest::newRow("css inline data") << "s.css" << "b { background: url(\"data:image/png;base64,AA\"); }" << false;
        // url(#sky) is a fragment and passes. The file lies in images/, so its relative paths
        // would resolve from there.
        QTest::newRow("svg gradient fragment") << "images/p.svg" << "<rect fill=\"url(#sky)\"/>" << true;
        QTest::newRow("svg picture online") << "images/p.svg" << "<image xlink:href=\"http://example.com/a.png\"/>" << false;
    }
    void referenceRule() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, allowed);
        // A fresh temporary folder per row keeps rows from seeing each other's files, and it is
        // removed when scratch goes out of scope.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const fs::path root = fs::u8path(scratch.path().toStdString());
        const fs::path folder = root / "7";
        writeFile(folder / "images" / "ok.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        writeFile(root / "outside.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
        writeFile(folder / file.toStdString(), text.toStdString());
        // Guards against a row that would pass only because nothing was extracted.
        QVERIFY2(!library::FindReferences(text.toStdString()).empty(), "no reference found at all");
        const QStringList problems = referenceProblems(folder, folder / file.toStdString());
        // Passes when problems are absent exactly for allowed rows. The message lists the problems
        // found, or says none were found when one was expected.
        QVERIFY2(problems.isEmpty() == allowed, qPrintable(problems.isEmpty() ? QString("no problem found") : problems.join("\n")));
    }

    // Decodes all 108 previews, then compares each of the 5778 pairs by the mean absolute
    // difference over all 67800 channel bytes. It fails if even the closest pair does not exceed
    // kSamePictureBelow.
    void previewsPairwiseDistinct() {
        std::vector<preview::Bitmap> previews;
        for (int n = 1; n <= kTemplateCount; ++n) {
            auto bitmap = preview::DecodePreviewFile((kTemplates / (std::to_string(n) + ".jpg")).string());
            QVERIFY2(bitmap && !bitmap->indexed() && bitmap->pixels.size() == std::size_t(kPreviewWidth * kPreviewHeight * 3),
                     qPrintable(QString("preview %1 does not decode at 200 x 113").arg(n)));
            // Only reached after the check above passes, since QVERIFY2 returns from the test on
            // failure.
            previews.push_back(std::move(*bitmap));
        }
        // Starts far above any possible mean, which is at most 255, so the first pair always
        // replaces it.
        double closest = 1e9;
        int closestA = 0, closestB = 0;
        for (std::size_t a = 0; a < previews.size(); ++a) {
            for (std::size_t b = a + 1; b < previews.size(); ++b) {
                const auto& pa = previews[a].pixels;
                const auto& pb = previews[b].pixels;
                long long sum = 0;
                for (std::size_t i = 0; i < pa.size(); ++i) sum += std::abs(int(pa[i]) - int(pb[i]));
                const double mean = double(sum) / double(pa.size());
                // Indices are stored 1-based so they match template numbers.
                if (mean < closest) { closest = mean; closestA = int(a) + 1; closestB = int(b) + 1; }
            }
        }
        // Logged even on success, showing how much margin the closest pair leaves.
        qInfo("closest previews: %d and %d, mean difference %.2f", closestA, closestB, closest);
        QVERIFY2(closest > kSamePictureBelow,
                 qPrintable(QString("previews %1 and %2 look the same (%3)").arg(closestA).arg(closestB).arg(closest)));
    }
};

QTEST_APPLESS_MAIN(ShippedTemplatesTest)
#include "ShippedTemplatesTest.moc"
