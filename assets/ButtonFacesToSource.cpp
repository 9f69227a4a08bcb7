// Build-time tool: draws the skin's push-button faces with Qt's own
// style-sheet engine, once, for every button of the windows' tables that
// stands on a plain colour, where it stands, in every state, and writes them
// out as C++.
//   button-faces-to-source <output.cpp> <button.qss>
// The faces' gradient runs top to bottom, so a face is kept as its few edge
// columns and one middle column; the tool checks that faces rebuilt from them
// at the buttons' own widths equal the engine's, and fails the build if not.
// Runs on the offscreen platform; faces are drawn at a scale factor of 1.
#include "ButtonFaces.h"
#include "ChooserLayout.h"
#include "WelcomeLayout.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

QStyle::State StateOf(int index)
{
    QStyle::State state = QStyle::State_None;
    if (index & ButtonFaceSet::Enabled)
        state |= QStyle::State_Enabled;
    if (index & ButtonFaceSet::Hovered)
        state |= QStyle::State_MouseOver;
    if (index & ButtonFaceSet::Focused)
        state |= QStyle::State_HasFocus;
    if (index & ButtonFaceSet::Pressed)
        state |= QStyle::State_Sunken;
    return state;
}

QStyleOptionButton OptionFor(const QPushButton& button, int index, QSize size)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = QRect(QPoint(), size);
    option.state = StateOf(index);
    option.features = QStyleOptionButton::None;
    return option;
}

// The face alone, what the engine draws under the label, drawn where the
// button stands in its window: the gradient's rounding depends on the row.
QImage Face(const QPushButton& button, int index, QPoint at, QSize size, QRgb backdrop)
{
    QImage window(at.x() + size.width(), at.y() + size.height(), QImage::Format_RGB32);
    window.fill(backdrop);
    QPainter painter(&window);
    painter.translate(at);
    const QStyleOptionButton option = OptionFor(button, index, size);
    button.style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, &button);
    painter.end();
    return window.copy(QRect(at, size));
}

// Columns [edge, width - edge) all equal column `edge`.
bool MiddleRepeats(const QImage& face, int edge)
{
    for (int y = 0; y < face.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(face.constScanLine(y));
        for (int x = edge + 1; x < face.width() - edge; ++x) {
            if (row[x] != row[edge])
                return false;
        }
    }
    return true;
}

QImage Kept(const QImage& face, int edge)
{
    QImage kept(2 * edge + 1, face.height(), QImage::Format_RGB32);
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x <= edge; ++x)
            kept.setPixel(x, y, face.pixel(x, y));
        for (int x = 0; x < edge; ++x)
            kept.setPixel(edge + 1 + x, y, face.pixel(face.width() - edge + x, y));
    }
    return kept;
}

QImage Rebuilt(const QImage& kept, int edge, int width)
{
    QImage face(width, kept.height(), QImage::Format_RGB32);
    for (int y = 0; y < kept.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const int from = x < edge ? x : x >= width - edge ? x - (width - edge) + edge + 1 : edge;
            face.setPixel(x, y, kept.pixel(from, y));
        }
    }
    return face;
}

ButtonFaceSet::Margins MarginsOf(QRect inner, QSize outer)
{
    return {inner.left(), inner.top(), outer.width() - 1 - inner.right(), outer.height() - 1 - inner.bottom()};
}

bool operator==(const ButtonFaceSet::Margins& a, const ButtonFaceSet::Margins& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

QString MarginsText(const ButtonFaceSet::Margins& m)
{
    return QStringLiteral("{%1, %2, %3, %4}").arg(m.left).arg(m.top).arg(m.right).arg(m.bottom);
}

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "button-faces-to-source: %s\n", qPrintable(why));
    std::exit(1);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: button-faces-to-source <output.cpp> <button.qss>\n");
        return 2;
    }
    QFile sheet(QString::fromLocal8Bit(argv[2]));
    if (!sheet.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("cannot read %1").arg(argv[2]));
    QWidget host;
    QPushButton button(&host);
    button.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    button.ensurePolished();

    // Every place (left, top, height, colour behind) of the tables' buttons, with the widths they come in.
    using Place = std::tuple<int, int, int, std::uint32_t>;
    std::vector<std::pair<Place, std::set<int>>> kinds;
    for (const layout::Window* window : {&layout::WelcomeWindow, &layout::ChooserWindow}) {
        for (std::size_t i = 0; i < window->controlCount; ++i) {
            const layout::Control& control = window->controls[i];
            const layout::Colour behind = window->fillBehind(control);
            if (control.kind != layout::ControlKind::Button || behind.source != layout::Colour::Source::Rgb)
                continue;
            const Place kind{control.left, control.top, control.height, behind.rgb};
            auto found = std::find_if(kinds.begin(), kinds.end(), [&](const auto& k) { return k.first == kind; });
            if (found == kinds.end())
                kinds.push_back({kind, {}}), found = kinds.end() - 1;
            found->second.insert(control.width);
        }
    }

    QString text;
    QTextStream out(&text);
    out << "// Generated by button-faces-to-source from skin/button.qss; do not edit.\n"
           "#include \"ButtonFaces.h\"\n\nnamespace {\n\n";
    QStringList sets;
    int faceNumber = 0;
    for (const auto& [kind, widths] : kinds) {
        const auto [left, top, height, rgb] = kind;
        const QPoint at(left, top);
        const QRgb backdrop = 0xff000000u | rgb;
        const QSize probe(64, height);
        std::vector<QImage> faces;
        int edge = 0;
        for (int index = 0; index < ButtonFaceSet::StateCount; ++index) {
            faces.push_back(Face(button, index, at, probe, backdrop));
            while (edge < probe.width() / 2 && !MiddleRepeats(faces.back(), edge))
                ++edge;
        }
        if (edge >= probe.width() / 2 - 1)
            Fail(QStringLiteral("the faces %1 pixels tall do not repeat across").arg(height));

        QStringList entries;
        QSize extra;
        for (int index = 0; index < ButtonFaceSet::StateCount; ++index) {
            const QImage kept = Kept(faces[index], edge);
            for (const int width : widths) {
                if (width < 2 * edge + 1 || Rebuilt(kept, edge, width) != Face(button, index, at, {width, height}, backdrop))
                    Fail(QStringLiteral("a face %1 x %2 does not rebuild exactly").arg(width).arg(height));
            }
            // Label and focus frame keep their distance from the edges at any width.
            ButtonFaceSet::Margins contents{}, focus{};
            for (const int width : {64, 200}) {
                const QStyleOptionButton option = OptionFor(button, index, {width, height});
                const auto c = MarginsOf(
                    button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button), option.rect.size());
                const auto f = MarginsOf(
                    button.style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, &button), option.rect.size());
                if (width != 64 && (!(c == contents) || !(f == focus)))
                    Fail(QStringLiteral("label margins change with the width"));
                contents = c;
                focus = f;
                for (const QSize label : {QSize(100, 20), QSize(230, 31)}) {
                    const QSize size =
                        button.style()->sizeFromContents(QStyle::CT_PushButton, &option, label, &button) - label;
                    if (!extra.isEmpty() && size != extra)
                        Fail(QStringLiteral("a button's size is not its label's plus a constant"));
                    extra = size;
                }
            }
            const QString array = QStringLiteral("face%1").arg(faceNumber++);
            out << "const std::uint32_t " << array << "[] = {";
            for (int y = 0; y < kept.height(); ++y) {
                for (int x = 0; x < kept.width(); ++x)
                    out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(kept.pixel(x, y), 16) << "u,";
            }
            out << "\n};\n\n";
            entries << QStringLiteral("{%1, %2, %3}").arg(array, MarginsText(contents), MarginsText(focus));
        }
        sets << QStringLiteral("    {%1, %2, %3, 0x%4u, %5, %6, %7,\n     {%8}},\n")
                    .arg(left)
                    .arg(top)
                    .arg(height)
                    .arg(rgb, 6, 16, QLatin1Char('0'))
                    .arg(edge)
                    .arg(extra.width())
                    .arg(extra.height())
                    .arg(entries.join(QStringLiteral(",\n      ")));
    }
    out << "const ButtonFaceSet sets[] = {\n" << sets.join(QString()) << "};\n\n}  // namespace\n\n"
        << "const ButtonFaceSet* FindButtonFaces(int left, int top, int height, std::uint32_t backdrop)\n{\n"
           "    for (const ButtonFaceSet& set : sets) {\n"
           "        if (set.left == left && set.top == top && set.height == height && set.backdrop == backdrop)\n"
           "            return &set;\n"
           "    }\n"
           "    return nullptr;\n}\n";
    out.flush();

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        Fail(QStringLiteral("cannot write %1").arg(argv[1]));
    return 0;
}
