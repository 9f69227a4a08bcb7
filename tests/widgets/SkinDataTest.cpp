#include "SkinData.h"

#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace {

// Whether a widget carried a style sheet when it first painted.
class FirstPaint : public QObject {
public:
    bool painted = false;
    bool skinned = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            skinned = !static_cast<QWidget*>(watched)->styleSheet().isEmpty();
        }
        return false;
    }
};

}  // namespace

class SkinDataTest : public QObject {
    Q_OBJECT
private slots:
    void shouldSkinAScrollBarBeforeItFirstPaints_data();
    void shouldSkinAScrollBarBeforeItFirstPaints();
};

void SkinDataTest::shouldSkinAScrollBarBeforeItFirstPaints_data()
{
    QTest::addColumn<int>("itemsBeforeShow");
    QTest::newRow("bar shown with the window") << 100;
    QTest::newRow("bar shown after the window was skinned") << 0;
}

// Scroll bars are skinned as they show, not with their window: a bar that
// shows later must still never paint in the plain style.
void SkinDataTest::shouldSkinAScrollBarBeforeItFirstPaints()
{
    QFETCH(int, itemsBeforeShow);
    QWidget window;
    window.resize(200, 100);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 0, 200, 100);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int i = 0; i < itemsBeforeShow; ++i)
        list->addItem(QString::number(i));
    new SkinData(&window);
    FirstPaint paint;
    list->verticalScrollBar()->installEventFilter(&paint);

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (int i = itemsBeforeShow; i < 100; ++i)
        list->addItem(QString::number(i));
    QTRY_VERIFY(paint.painted);
    QVERIFY(paint.skinned);
    // The bar that never shows is never skinned.
    QVERIFY(list->horizontalScrollBar()->styleSheet().isEmpty());
}

QTEST_MAIN(SkinDataTest)
#include "SkinDataTest.moc"
