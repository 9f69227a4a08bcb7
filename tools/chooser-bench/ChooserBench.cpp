// Prints how long the chooser takes per selection change, decode and repaint
// included, over the real template library:
//   chooser-bench <program folder> [rounds]
// Runs on the Qt platform set in QT_QPA_PLATFORM, else on the display (xcb or
// wayland), else offscreen; the first line printed names it.
#include "Launcher.h"
#include "TemplateFrm.h"
#include "TemplateLibrary.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

// The library in the given folder; nothing is started.
class FolderPlatform : public launch::LauncherPlatform {
public:
    explicit FolderPlatform(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() override { return folder_; }
    void startEditor(const launch::EditorStart&) override {}

private:
    std::string folder_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Without a display Qt's default platform would abort; offscreen still
    // decodes and paints every preview.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: chooser-bench <program folder> [rounds]\n");
        return 2;
    }
    const std::string folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString() + "/";
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    FolderPlatform platform(folder);
    launch::Launcher launcher(platform, false);
    launcher.openChooser(0);
    TSelectTemplateForm chooser(launcher, nullptr);
    launcher.fillChooser(chooser);
    chooser.show();
    if (!QTest::qWaitForWindowExposed(&chooser))
        return 1;
    chooser.Templates->setFocus();

    std::vector<double> perChange;
    std::vector<double> perSweep;
    for (int round = 0; round < rounds; ++round) {
        QTest::keyClick(chooser.Templates, Qt::Key_Home);
        QElapsedTimer sweep;
        sweep.start();
        for (int step = 1; step < launch::TemplateCount; ++step) {
            QElapsedTimer change;
            change.start();
            QTest::keyClick(chooser.Templates, Qt::Key_Down);
            chooser.Img->repaint();  // paint now, as the screen would
            perChange.push_back(change.nsecsElapsed() / 1e6);
        }
        perSweep.push_back(sweep.nsecsElapsed() / 1e6);
    }

    const double p95 = Percentile(perChange, 0.95);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("one selection change (decode + repaint): median %.3f ms, 95th percentile %.3f ms, worst %.3f ms"
                " over %zu changes\n",
                Percentile(perChange, 0.5), p95, Percentile(perChange, 1.0), perChange.size());
    std::printf("107 consecutive changes (Down through the list): median %.1f ms per sweep\n",
                Percentile(perSweep, 0.5));
    std::printf("key repeat at 30/s leaves 33.3 ms per change; 95th percentile %s\n",
                p95 < 33.3 ? "keeps up" : "falls behind");
    return 0;
}
